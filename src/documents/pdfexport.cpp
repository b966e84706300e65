#include "pdfexport.h"

#include "audit/catalogue.h"
#include "pagedtable.h"
#include "textprinter.h"

#include "files/stagedfile.h"

namespace PdfExport {

QString headerHtml(const QStringList &subject)
{
    QString html = QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: "
                                  "Tahoma,Arial,Calibri; font-size: 10pt;\">"
                                  "<tr style=\"vertical-align: top;\"><td><b>") +
                   Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Audit")).toHtmlEscaped() +
                   QStringLiteral("</b></td></tr>");
    // One line per item of the subject where the page is wide enough; a long
    // one wraps between items, never inside a serial number or a date.
    if (!subject.isEmpty()) {
        QStringList items;
        for (const QString &line : subject)
            items << QStringLiteral("<span style=\"white-space: nowrap;\">") +
                         line.toHtmlEscaped() + QStringLiteral("</span>");
        html += QStringLiteral("<tr><td style=\"font-size: 8pt;\">") +
                items.join(QStringLiteral(" &nbsp;&middot;&nbsp; ")) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

namespace {
// The download label escaped for HTML, with its date and time (what follows
// the caption's colon) kept on one line: a long caption may wrap, the time
// is never split from its date or its AM/PM.
QString unbrokenDateTime(const QString &label)
{
    const int colon = label.lastIndexOf(QLatin1Char(':'), label.indexOf(QLatin1Char('/')));
    const int start = colon < 0 ? 0 : colon + 1;
    return label.left(start).toHtmlEscaped() +
           QStringLiteral("<span style=\"white-space: nowrap;\">") +
           label.mid(start).toHtmlEscaped() + QStringLiteral("</span>");
}
} // namespace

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
           unbrokenDateTime(downloadDate) + QStringLiteral("</td></tr></table>");
}

QString tableTag()
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; padding: 50px; font-family: "
                          "Tahoma,Arial,Calibri; font-size: 8pt;\">");
}

QString headingRow(const QStringList &headers)
{
    // The Date column holds a 12-hour date with its AM/PM on one line and the
    // User column a dynamic user's name; the Event column has room to spare.
    static const char *const widths[] = {"4%", "10%", "22%", "16%", "48%"};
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

void setUp(TextPrinter &printer, const QString &fileName, const QString &downloadDate,
           const QStringList &subject)
{
    printer.setMargins(12);
    printer.setTopMargin(11);
    printer.setHeaderText(headerHtml(subject));
    // 7 mm hold the title; the lines that name the safe get the room they
    // need in the language shown.
    printer.setHeaderSize(qMax(7.0, printer.headerTextHeight()));
    printer.setFooterText(footerHtml(fileName, downloadDate));
    // 7 mm hold one line of each cell; a caption that wraps in the language
    // shown gets the room of its second line.
    printer.setFooterSize(qMax(7.0, printer.footerTextHeight()));
}

bool write(const QStringList &headers, const QVector<QStringList> &rows, const QString &fileName,
           const QString &downloadDate,
           const std::function<void(QPainter *, const QRectF &)> &chart, const QStringList &subject)
{
    // The printer cannot tell whether its bytes reached the disk; a report
    // cut short by a full disk lacks its closing "%%EOF", written last.
    StagedFile staged(fileName);
    if (!staged.open())
        return false;
    TextPrinter printer;
    setUp(printer, fileName, downloadDate, subject);
    printer.setCoverPainter(chart);
    PagedTable table(tableTag(), headingRow(headers), rowTemplate(), rows);
    return printer.exportPdf(table, staged.temporaryPath()) &&
           staged.endsWith(QByteArrayLiteral("%%EOF"), 16) && staged.commit();
}

} // namespace PdfExport
