#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/eventrows.h"
#include "audit/identitypanel.h"
#include "audit/timelockrows.h"

#include <QHeaderView>

namespace {
void setColumns(QTableWidget *table, const QStringList &headers, const QList<int> &widths,
                bool stretchLast)
{
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i, widths[i]);
    table->horizontalHeader()->setStretchLastSection(stretchLast);
}
} // namespace

void MainWindow::setupTableHeaders()
{
    setColumns(ui->tableWidget, eventTableHeaders(), {40, 150, 150, 150, 545}, true);
    setColumns(ui->tableWidget_2, userTableHeaders(), {120, 120}, false);
    setColumns(ui->tableWidgetCl, TimeLockRows::closingTableHeaders(), {145, 145}, false);
    setColumns(ui->tableWidgetOp, TimeLockRows::openingTableHeaders(), {145, 145}, false);
    setColumns(ui->tableWidgetDst, TimeLockRows::daylightSavingHeaders(), {145, 145}, false);
    for (QTableWidget *table : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3})
        setColumns(table, TimeLockRows::dayTableHeaders(), {100, 95, 95}, false);
}

void MainWindow::refreshTables()
{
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
    fillPeriodTables();
    if (ui->tableWidgetDst->rowCount() > 0)
        fillDaylightSaving();

    buildFilterRow();
    retranslateActivityPane();
}
