#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/auditdecoder.h"
#include "audit/eventrows.h"
#include "base/appinfo.h"
#include "base/settingspath.h"
#include "widgets/textfit.h"

#include <QSet>

void MainWindow::clearAuditData()
{
    showTitle(QString());

    for (QTableWidget *table :
         {ui->tableWidget, ui->tableWidget_2, ui->tableWidgetT1, ui->tableWidgetT2,
          ui->tableWidgetT3, ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        table->setRowCount(0);
    ui->tabWidget->setCurrentIndex(0);
    if (m_shownCount)
        showShownCount(0);
    showTimeLockHint();

    // The identity values stay; only their labels are cleared.
    for (QLabel *label : {ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate,
                          ui->labelKeypadDescription, ui->labelLockName, ui->labelLockSN,
                          ui->labelLockVersion, ui->labelTD, ui->labelOW, ui->labelDlDate})
        label->clear();

    m_held->resetImages();
    m_held->combinedPeriods = false;

    m_held->keypadList.clear();
    m_held->lockList.clear();
    m_held->eventList.clear();
    m_unsavedDeviceAudit = false;
    m_openedFileBytes.clear();
    resetActivityFilter();
    clearArchiveNote();
    clearSignature();
}

void MainWindow::decodeAuditImage(int device)
{
    m_held->device = quint8(device);
    AuditDecoder::decodeAuditImage(m_held->auditImage, HeldAudit::AuditImageSize, quint8(device),
                                   m_held->keypadList, m_held->lockList);
}

void MainWindow::mergeEventLists()
{
    m_held->eventList = AuditDecoder::mergeEventLists(m_held->lockList, m_held->keypadList);
}

void MainWindow::resolveDynamicUsers()
{
    AuditDecoder::resolveDynamicUsers(m_held->eventList);
}

namespace {
// The designed widths of the five columns of the events table, added up.
constexpr int EventColumnsTotal = 40 + 150 + 150 + 150 + 545;
} // namespace

void MainWindow::showEvents()
{
    const int dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    const int hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    QTableWidget *table = ui->tableWidget;
    table->setRowCount(0);

    const AuditEventList &events = m_held->eventList;
    table->setUpdatesEnabled(false);
    table->setRowCount(events.size());
    // One change notice for the whole fill instead of one per cell: the
    // per-cell notices cost more than the cells themselves on a full table.
    QAbstractItemModel *model = table->model();
    const bool wasBlocked = model->blockSignals(true);
    QSet<QString> users;
    for (int row = 0; row < events.size(); ++row) {
        const QStringList cells = eventRowTexts(events[row], row + 1, dateFormat, hourFormat);
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        users.insert(cells.value(3));
    }
    model->blockSignals(wasBlocked);
    if (!events.isEmpty())
        emit model->dataChanged(model->index(0, 0),
                                model->index(events.size() - 1, model->columnCount() - 1));
    // The "#" column holds the largest row number, the User column every
    // user name whole; the other columns were fitted with the headers.
    TextFit::fitColumns(table, {}, {{QString::number(events.size())}, {}, {}, users.values()},
                        true);
    TextFit::giveBackToLastColumn(table, EventColumnsTotal, 200);
    markNewRows();
    table->setUpdatesEnabled(true);

    fillFilterLists();
    resetActivityFilter();
    showShownCount(table->rowCount());
}

void MainWindow::showEventList(const AuditEventList &events)
{
    m_held->eventList = events;
    showEvents();
}
