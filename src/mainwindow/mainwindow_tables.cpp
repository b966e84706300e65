/*
 * Lays out the main window's tables and redraws them after a change of settings. setColumns gives
 * a table its headers, designed widths and a one-line row height, and setupTableHeaders applies it
 * to each table, widening columns to fit sample texts in the chosen date and hour formats.
 * refreshTables runs setupTableHeaders first, then refills only the tables that already hold rows,
 * so an empty table stays empty.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/catalogue.h"
#include "audit/eventrows.h"
#include "audit/identitypanel.h"
#include "audit/timelockrows.h"
#include "base/settingspath.h"
#include "widgets/textfit.h"

#include <QDateTime>
#include <QHeaderView>
#include <QSet>

namespace {
void setColumns(QTableWidget *table, const QStringList &headers, const QList<int> &widths,
                bool stretchLast)
{
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i, widths[i]);
    table->horizontalHeader()->setStretchLastSection(stretchLast);
    // Rows as tall as one line of the table's font needs, no taller.
    const int rowHeight = TextFit::compactRowHeight(table);
    // The minimum is capped at 10 so that it never stands above a row height smaller than 10.
    table->verticalHeader()->setMinimumSectionSize(qMin(rowHeight, 10));
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
}

} // namespace

void MainWindow::setupTableHeaders()
{
    const int dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    const int hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    QStringList devices;
    // The device column is measured against the names of these six device codes.
    for (int device : {126, 1, 2, 3, 4, 5})
        devices << Catalogue::deviceName(device);

    setColumns(ui->tableWidget, eventTableHeaders(), {40, 150, 150, 150, 545}, true);
    // One list of sample texts per leading column: none for the first, device names for the
    // second, the widest event times for the third.
    TextFit::fitColumns(ui->tableWidget, {40, 150, 150, 150, 545},
                        {{}, devices, widestEventTimes(dateFormat, hourFormat)});
    setColumns(ui->tableWidget_2, userTableHeaders(), {120, 120}, false);
    TextFit::fitColumns(ui->tableWidget_2, {120, 120});
    setColumns(ui->tableWidgetCl, TimeLockRows::closingTableHeaders(), {145, 145}, false);
    setColumns(ui->tableWidgetOp, TimeLockRows::openingTableHeaders(), {145, 145}, false);
    setColumns(ui->tableWidgetDst, TimeLockRows::daylightSavingHeaders(), {145, 145}, false);
    for (QTableWidget *table : {ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        TextFit::fitColumns(table, {145, 145});
    for (QTableWidget *table : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3}) {
        setColumns(table, TimeLockRows::dayTableHeaders(), {100, 95, 95}, false);
        TextFit::fitColumns(table, {100, 95, 95});
    }
}

void MainWindow::refreshTables()
{
    // Headers come first because their widths follow the current date and hour settings.
    setupTableHeaders();

    // Only tables that show something are redrawn; the identity panel follows
    // the events table.
    if (ui->tableWidget->rowCount() > 0)
        showEvents();
    if (ui->tableWidget->rowCount() > 0)
        showIdentity();
    if (ui->tableWidgetT1->rowCount() > 0)
        fillTimeLockTable(1);
    if (ui->tableWidgetT2->rowCount() > 0)
        fillTimeLockTable(2);
    if (ui->tableWidgetT3->rowCount() > 0)
        fillTimeLockTable(3);
    // No row check here, because fillPeriodTables returns on its own when both period tables are
    // empty.
    fillPeriodTables();
    if (ui->tableWidgetDst->rowCount() > 0)
        fillDaylightSaving();

    buildFilterRow();
    retranslateActivityPane();
}
