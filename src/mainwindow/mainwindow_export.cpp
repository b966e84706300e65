/*
 * Exports the events table to a spreadsheet or a PDF. Each command asks for a file name and stops
 * if none is given. It then collects the header texts and each row's cell texts under a wait
 * cursor, and shows an error box if writing fails. The PDF also gets the report subject lines and,
 * while the activity pane is shown, a callback that paints the chart onto its page.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "base/settingspath.h"
#include "documents/pdfexport.h"
#include "documents/reportsubject.h"
#include "documents/spreadsheetexport.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"

#include <QApplication>

namespace {
// The wait cursor for the rest of a command.
class WaitCursor
{
public:
    // The constructor pushes the override cursor and the destructor pops it, so the cursor is
    // restored on every way out of the scope, exceptions included. Copying is deleted so that one
    // push can never be popped twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
} // namespace

QStringList MainWindow::eventTableHeaderTexts() const
{
    QStringList headers;
    const QTableWidget *table = ui->tableWidget;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        headers.append(item ? item->text() : QString());
    }
    return headers;
}

QVector<QStringList> MainWindow::eventTableTexts() const
{
    // Every row as displayed, rows hidden by the filter included.
    const QTableWidget *table = ui->tableWidget;
    QVector<QStringList> rows;
    rows.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        // Only the first five columns are taken, whatever columnCount reports.
        for (int column = 0; column < 5; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

QStringList MainWindow::reportSubject() const
{
    // The identity values outlive a New (only their labels are cleared): an
    // empty window names no safe.
    if (m_held->eventList.isEmpty())
        return {};
    // An audit file keeps whether it came from the keypad, not which lock.
    const bool fromFile = !m_openedFileBytes.isEmpty();
    // For example, an audit opened from a file with device 126 keeps 126, while any other device
    // from a file becomes UnknownLock. A device download always keeps its own value.
    const int device =
        fromFile && m_held->device != 126 ? ReportSubject::UnknownLock : m_held->device;
    return ReportSubject::lines(m_held->identity, device, m_held->auditSource == 0,
                                readIntSetting(QStringLiteral("DateFormat"), 0),
                                readIntSetting(QStringLiteral("HourFormat"), 0));
}

void MainWindow::onExportXlsx()
{
    const QString fileName = FileDialogs::getSaveFileName(
        this, tr("Excel Files (*.xlsx)"), suggestedFileName(QStringLiteral("xlsx")));
    if (fileName.isEmpty())
        return;
    bool written = false;
    {
        // The scope closes before the error box, so the normal cursor is back while the box is
        // shown.
        const WaitCursor wait;
        written = SpreadsheetExport::write(eventTableHeaderTexts(), eventTableTexts(), fileName);
    }
    if (!written)
        MessageBoxes::critical(this, tr("Unable to export file"));
}

void MainWindow::onExportPdf()
{
    const QString fileName = FileDialogs::getSaveFileName(this, tr("Pdf Files (*.pdf)"),
                                                          suggestedFileName(QStringLiteral("pdf")));
    if (fileName.isEmpty())
        return;
    bool written = false;
    {
        const WaitCursor wait;
        // The report gains the activity chart only while its pane is shown.
        std::function<void(QPainter *, const QRectF &)> chart;
        // While the pane is hidden, the function stays empty and PdfExport receives it that way.
        if (activityPaneShown())
            chart = [this](QPainter *painter, const QRectF &page) {
                paintActivityChart(painter, page);
            };
        written = PdfExport::write(eventTableHeaderTexts(), eventTableTexts(), fileName,
                                   ui->labelDlDate->text(), chart, reportSubject());
    }
    if (!written)
        MessageBoxes::critical(this, tr("Unable to export file"));
}
