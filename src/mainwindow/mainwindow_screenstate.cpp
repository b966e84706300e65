/*
 * Copies everything the main window shows about the current audit into a ScreenState and puts it
 * back later. captureScreen takes the held audit, the panel label texts, the filter picks, the
 * chart slot, the archive marks, the signature state and the current tab. restoreScreen clears the
 * screen and rebuilds the tables from the held audit. It then reapplies the labels, the archive
 * marks and events, the filters, the file and signature state, and finally the tab.
 */
#include "mainwindow.h"
#include "screenstate.h"
#include "ui_mainwindow.h"

#include "widgets/qchecklist.h"

namespace {
// Capture and restore share this order, because the texts are stored and given back by position.
QList<QLabel *> panelLabels(Ui::MainWindow *ui)
{
    return {ui->labelDlDate,     ui->labelKeypadName,        ui->labelKeypadVersion,
            ui->labelKeypadDate, ui->labelKeypadDescription, ui->labelLockName,
            ui->labelLockSN,     ui->labelLockVersion,       ui->labelTD,
            ui->labelOW};
}
} // namespace

std::unique_ptr<ScreenState> MainWindow::captureScreen() const
{
    auto state = std::make_unique<ScreenState>();
    state->held = *m_held;
    state->titleFileName = m_titleFileName;
    for (const QLabel *label : panelLabels(ui))
        state->panelTexts << label->text();
    state->openedFileBytes = m_openedFileBytes;
    state->unsavedDeviceAudit = m_unsavedDeviceAudit;
    state->checkedDates = m_dateList->checkedTexts();
    state->checkedUsers = m_userList->checkedTexts();
    state->checkedEvents = m_eventList->checkedTexts();
    // Only whether a filter was set is kept, not the rows it let through. restoreScreen recomputes
    // them through onSetFilter.
    state->filterSet = !m_filterPass.empty();
    state->chartSlot = m_chartSlot;
    state->archiveError = m_archiveError;
    state->newSince = m_newSince;
    state->newEvents = m_newEvents;
    state->newerRows = m_newerRows;
    state->olderRows = m_olderRows;
    state->currentTab = ui->tabWidget->currentIndex();
    state->deviceAudit = m_deviceAudit;
    state->openedSignature = m_openedSignature;
    state->signature = m_signature;
    state->signatureShown = m_signatureShown;
    state->signatureFile = m_signatureFile;
    return state;
}

void MainWindow::restoreScreen(const ScreenState &state)
{
    clearAuditData();
    *m_held = state.held;

    for (int n = 1; n <= 3; ++n)
        fillTimeLockTable(n);
    if (m_held->combinedPeriods) {
        fillCombinedPeriods();
    } else {
        fillOpeningPeriods();
        fillClosingPeriods();
    }
    fillDaylightSaving();
    // The identity values may be older than what was shown (New clears the
    // labels, not the values): the labels come back as they were.
    showIdentity();
    const QList<QLabel *> labels = panelLabels(ui);
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(state.panelTexts.value(i));
    // When every label text was empty, the user table that showIdentity just filled is emptied as
    // well.
    if (state.panelTexts.join(QString()).isEmpty())
        ui->tableWidget_2->setRowCount(0);

    // The archive's note and its marks of new rows belong to this audit.
    m_archiveError = state.archiveError;
    m_newSince = state.newSince;
    m_newEvents = state.newEvents;
    m_newerRows = state.newerRows;
    m_olderRows = state.olderRows;
    showArchiveNote();
    showEvents();

    // The picks are checked only after showEvents has run. The list filter is applied only if one
    // was set at capture, and the chart slot narrows the rows after it.
    m_dateList->checkOnly(state.checkedDates);
    m_userList->checkOnly(state.checkedUsers);
    m_eventList->checkOnly(state.checkedEvents);
    if (state.filterSet)
        onSetFilter();
    if (state.chartSlot.isSet())
        filterToChartSlot(state.chartSlot);

    m_openedFileBytes = state.openedFileBytes;
    m_unsavedDeviceAudit = state.unsavedDeviceAudit;
    // showTitle sets the plain title. showSignature, called once the signature fields are back,
    // may replace it with a title that shows the signature state.
    showTitle(state.titleFileName);
    m_deviceAudit = state.deviceAudit;
    m_openedSignature = state.openedSignature;
    m_signature = state.signature;
    m_signatureShown = state.signatureShown;
    m_signatureFile = state.signatureFile;
    showSignature();
    ui->tabWidget->setCurrentIndex(state.currentTab);
}
