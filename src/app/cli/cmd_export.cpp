// vkl-audit-cli export: the spreadsheet and the PDF report of a file, made by
// the very functions the window's Export menu uses.
#include "clicommand.h"

#include "audit/eventrows.h"
#include "documents/pdfexport.h"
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
    AuditDocument document;
    if (!loadDocument(args.positional.first(), document, io))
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
    if (!xlsx.isEmpty() && !SpreadsheetExport::write(headers, rows, xlsx)) {
        io.err << failed << ": " << xlsx << "\n";
        status = Failed;
    }
    if (!pdf.isEmpty() && !PdfExport::write(headers, rows, pdf, downloadDate)) {
        io.err << failed << ": " << pdf << "\n";
        status = Failed;
    }
    return status;
}

} // namespace Cli
