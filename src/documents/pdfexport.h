#pragma once

#include <QRectF>
#include <QStringList>
#include <QVector>
#include <functional>

class QPainter;

class TextPrinter;

// The events table as a PDF report: "Audit" and the safe it covers in a
// header band, the table, and a footer band with the file name, "Page n of N"
// and the download date on every page. Every text is inserted HTML-escaped, so it shows as written.
namespace PdfExport {

// headers: the five column titles as shown; rows: the five display texts of
// each event in table order; downloadDate: the text of the download-date
// label. With `chart`, the first page holds what it paints (the activity
// chart) and the table follows from the second page. `subject`: the lines
// that name the safe (ReportSubject), in the header band of every page.
// Needs a QGuiApplication.
// The report replaces an older file only when it is complete. Returns false
// when the file could not be written (the older file is then untouched) or
// the target is no regular file.
bool write(const QStringList &headers, const QVector<QStringList> &rows, const QString &fileName,
           const QString &downloadDate,
           const std::function<void(QPainter *, const QRectF &)> &chart = {},
           const QStringList &subject = {});

// The parts of the report's HTML.
QString headerHtml(const QStringList &subject = {});
QString footerHtml(const QString &fileName, const QString &downloadDate);
QString tableTag();
QString headingRow(const QStringList &headers);
QString rowTemplate();
// The whole body as one HTML document, for printing through a rich-text
// document (the same look as write(), which lays the rows out a page at a time).
QString bodyHtml(const QStringList &headers, const QVector<QStringList> &rows);

// Margins, bands and texts of the report on a printer.
void setUp(TextPrinter &printer, const QString &fileName, const QString &downloadDate,
           const QStringList &subject = {});

} // namespace PdfExport
