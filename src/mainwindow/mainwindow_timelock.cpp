/*
 * Turns the held time-lock programme into table rows and shows which parts hold anything. Each
 * fill reads its area of m_held->timeLockImage at a TimeLockImage offset and has TimeLockRows
 * format it in the date and hour formats set at that moment. setRows then replaces the table's
 * contents and fits its columns. fillDaylightSaving ends by updating a hint that shows only while
 * all six tables are empty.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/timelockrows.h"
#include "base/settingspath.h"
#include "widgets/textfit.h"

namespace {
// Dropping to zero rows first discards every old item, so a cell the new rows leave out shows
// nothing stale.
void setRows(QTableWidget *table, const TableRows &rows)
{
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    // Columns follow their widest cell (a 12-hour date with AM/PM is wider
    // than the designed column); the table keeps every column in view.
    TextFit::fitColumnsToCells(table);
    // The table is never narrower than 310 pixels, and is wider when its fitted columns need it.
    table->setMinimumWidth(qMax(310, TextFit::tableWidthForColumns(table)));
}

// Read afresh on each fill, so a changed setting shows at the next redraw.
int dateFormat()
{
    return readIntSetting(QStringLiteral("DateFormat"), 0);
}
int hourFormat()
{
    return readIntSetting(QStringLiteral("HourFormat"), 0);
}
} // namespace

void MainWindow::fillTimeLockTable(int n)
{
    if (n < 1 || n > 3)
        return;
    QTableWidget *const tables[3] = {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3};
    QLabel *const labels[3] = {ui->label_11, ui->label_13, ui->label_15};
    // Day tables sit one after another: table 2 starts one DayTableSize past DayTable1, and table
    // 3 starts two past it.
    const quint8 *area =
        m_held->timeLockImage + TimeLockImage::DayTable1 + (n - 1) * TimeLockImage::DayTableSize;
    QTableWidget *table = tables[n - 1];
    setRows(table, TimeLockRows::dayTableRows(area, hourFormat()));
    // Time Lock 1 always shows; 2 and 3 only when they hold something.
    if (n > 1) {
        const bool used = table->rowCount() > 0;
        labels[n - 1]->setVisible(used);
        table->setVisible(used);
    }
}

void MainWindow::fillClosingPeriods()
{
    setRows(ui->tableWidgetCl,
            TimeLockRows::periodRows(m_held->timeLockImage + TimeLockImage::ClosingPeriods,
                                     dateFormat(), hourFormat()));
}

void MainWindow::fillOpeningPeriods()
{
    setRows(ui->tableWidgetOp,
            TimeLockRows::periodRows(m_held->timeLockImage + TimeLockImage::OpeningPeriods,
                                     dateFormat(), hourFormat()));
}

// One call splits both areas into rows for the two tables, so closing and opening are refilled
// together.
void MainWindow::fillCombinedPeriods()
{
    TableRows closing, opening;
    TimeLockRows::combinedPeriodRows(m_held->timeLockImage + TimeLockImage::ClosingPeriods,
                                     m_held->timeLockImage + TimeLockImage::OpeningPeriods,
                                     dateFormat(), hourFormat(), closing, opening);
    setRows(ui->tableWidgetCl, closing);
    setRows(ui->tableWidgetOp, opening);
}

void MainWindow::fillDaylightSaving()
{
    setRows(ui->tableWidgetDst,
            TimeLockRows::daylightSavingRows(m_held->timeLockImage + TimeLockImage::DaylightSaving,
                                             dateFormat()));
    showTimeLockHint();
}

void MainWindow::showTimeLockHint()
{
    // An audit download brings no programme: an empty tab says which
    // command fetches it.
    if (!m_timeLockHint) {
        // Built once, on first need, and placed above everything else in the tab's layout.
        m_timeLockHint = new QLabel(ui->tab_3);
        m_timeLockHint->setObjectName(QStringLiteral("labelTimeLockHint"));
        m_timeLockHint->setWordWrap(true);
        ui->verticalLayout_tl->insertWidget(0, m_timeLockHint);
    }
    // Named as the tool row and its menu show them.
    m_timeLockHint->setText(tr("No time-lock programme is shown. Download it from the keypad "
                               "with %1, \"%2\".")
                                .arg(ui->btnDownlad->text().simplified(), tr("Time Lock - DST")));
    // The hint shows only if all six tables have no rows; any filled table hides it.
    bool empty = true;
    for (const QTableWidget *table : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3,
                                      ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        empty = empty && table->rowCount() == 0;
    m_timeLockHint->setVisible(empty);
}

void MainWindow::fillPeriodTables()
{
    // Redraw of the period tables that show something, in the layout the
    // held programme was recorded in.
    const bool closing = ui->tableWidgetCl->rowCount() > 0;
    const bool opening = ui->tableWidgetOp->rowCount() > 0;
    if (!closing && !opening)
        return;
    // In the combined layout both tables are refilled, even if only one of them had rows.
    if (m_held->combinedPeriods) {
        fillCombinedPeriods();
        return;
    }
    if (closing)
        fillClosingPeriods();
    if (opening)
        fillOpeningPeriods();
}
