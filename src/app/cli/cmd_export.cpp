// vkl-audit-cli export: the spreadsheet and the PDF report of a file, made by
// the very functions the window's Export menu uses.
#include "clicommand.h"

#include "audit/eventrows.h"
#include "documents/pdfexport.h"
#include "documents/reportsubject.h"
#include "documents/spreadsheetexport.h"

#include <QCoreApplication>

namespace Cli {

int runExport(const Arguments &args, Output &io)
{
    const QString xlsx = args.value(QStringLiteral("--xlsx"), QString());
    const QString pdf = args.value(QStringLiteral("--pdf"), QString());
    if (xlsx.isEmpty() && pdf.isEmpty()) {
        io.err << "vkl-audit-cli: export needs --xlsx OUT or --pdf OUT\n\n" << usage();
        return UsageError;
    }
    // An export never overwrites the file it reads, nor the other export.
    const QString input = args.positional.first();
    for (const QString &output : {xlsx, pdf})
        if (!output.isEmpty() && PathCheck::sameFile(output, input))
            return usageError(io, QStringLiteral("the output %1 is the input file").arg(output));
    if (!xlsx.isEmpty() && !pdf.isEmpty() && PathCheck::sameFile(xlsx, pdf))
        return usageError(io, QStringLiteral("--xlsx and --pdf name the same file %1").arg(pdf));
    AuditDocument document;
    if (!loadDocument(input, document, io))
        return Failed;
    const int df = dateFormat(args);
    const int hf = hourFormat(args);
    const QVector<QStringList> rows = document.eventRows(df, hf);
    const QStringList headers = eventTableHeaders();
    // The report's footer shows the download-date label as Open leaves it:
    // the identity's download time, or the file's caption without identity.
    QString downloadDate = document.identityPanel(df, hf).downloadLabel;
    if (downloadDate.isEmpty())
        downloadDate = document.file().caption;

    int status = documentStatus(document);
    const QString failed = QCoreApplication::translate("MainWindow", "Unable to export file");
    // Neither export starts when one of them has no place to go.
    bool placesUsable = true;
    for (const QString &output : {xlsx, pdf}) {
        const PathCheck::Problem problem =
            output.isEmpty() ? PathCheck::Problem::None : PathCheck::checkOutput(output);
        if (problem != PathCheck::Problem::None) {
            io.err << failed << ": " << output << "\n";
            printFileProblem(io, output, problem);
            placesUsable = false;
        }
    }
    if (!placesUsable)
        return Failed;
    if (!xlsx.isEmpty() && !SpreadsheetExport::write(headers, rows, xlsx)) {
        io.err << failed << ": " << xlsx << "\n";
        status = Failed;
    }
    // The file keeps whether the audit came from the keypad, not which lock.
    const int device = document.held().device == 126 ? 126 : int(ReportSubject::UnknownLock);
    const QStringList subject =
        ReportSubject::lines(document.held().identity, device, document.isKeyFile(), df, hf);
    if (!pdf.isEmpty() && !PdfExport::write(headers, rows, pdf, downloadDate, {}, subject)) {
        io.err << failed << ": " << pdf << "\n";
        status = Failed;
    }
    return status;
}

} // namespace Cli
