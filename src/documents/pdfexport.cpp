#include "pdfexport.h"

#include "audit/catalogue.h"
#include "pagedtable.h"
#include "textprinter.h"

namespace PdfExport {

QString headerHtml()
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: "
                          "Tahoma,Arial,Calibri; font-size: 10pt;\">"
                          "<tr style=\"vertical-align: top;\"><td width=\"50%\"><b>") +
           Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Audit")).toHtmlEscaped() +
           QStringLiteral("</b></td></tr></table>");
}

QString footerHtml(const QString &fileName, const QString &downloadDate)
{
    const QString cell = QStringLiteral("<td width=\"%1\" align=\"center\" valign=\"middle\" "
                                        "style=\"font-size: 9pt;\">");
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: "
                          "Tahoma,Arial,Calibri;\"><tr>") +
           cell.arg(QStringLiteral("40%")) + fileName.toHtmlEscaped() + QStringLiteral("</td>") +
           cell.arg(QStringLiteral("20%")) +
           Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Page")).toHtmlEscaped() +
           QStringLiteral(" &page; ") +
           Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "of")).toHtmlEscaped() +
           QStringLiteral(" &total;</td>") + cell.arg(QStringLiteral("40%")) +
           downloadDate.toHtmlEscaped() + QStringLiteral("</td></tr></table>");
}

QString tableTag()
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; padding: 50px; font-family: "
                          "Tahoma,Arial,Calibri; font-size: 8pt;\">");
}

QString headingRow(const QStringList &headers)
{
    static const char *const widths[] = {"4%", "10%", "18%", "14%", "54%"};
    QString row = QStringLiteral("<tr>");
    for (int i = 0; i < 5; ++i)
        row += QStringLiteral("<th align=\"left\" width=\"%1\">").arg(QLatin1String(widths[i])) +
               headers.value(i).toHtmlEscaped() + QStringLiteral("</th>");
    return row + QStringLiteral("</tr>");
}

QString rowTemplate()
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>");
}

QString bodyHtml(const QStringList &headers, const QVector<QStringList> &rows)
{
    return PagedTable(tableTag(), headingRow(headers), rowTemplate(), rows).html();
}

void setUp(TextPrinter &printer, const QString &fileName, const QString &downloadDate)
{
    printer.setMargins(12);
    printer.setTopMargin(11);
    printer.setHeaderText(headerHtml());
    printer.setHeaderSize(7);
    printer.setFooterText(footerHtml(fileName, downloadDate));
    printer.setFooterSize(7);
}

bool write(const QStringList &headers, const QVector<QStringList> &rows, const QString &fileName,
           const QString &downloadDate,
           const std::function<void(QPainter *, const QRectF &)> &chart)
{
    TextPrinter printer;
    setUp(printer, fileName, downloadDate);
    printer.setCoverPainter(chart);
    PagedTable table(tableTag(), headingRow(headers), rowTemplate(), rows);
    return printer.exportPdf(table, fileName);
}

} // namespace PdfExport
