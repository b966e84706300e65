#include "mainwindow.h"
#include "screenstate.h"
#include "ui_mainwindow.h"

#include "dialogs/devicedialogs.h"
#include "dialogs/selectlockdialog.h"
#include "dialogs/userslogdialog.h"
#include "widgets/messageboxes.h"

#include <cstring>

void MainWindow::onMiniAudit()
{
    createDallasKey(0x01);
}
void MainWindow::onDigiAudit()
{
    createDallasKey(0x21);
}
void MainWindow::onDigi2AuditDl()
{
    runAuditDownload(3);
}
void MainWindow::onDigiAuditDl()
{
    runAuditDownload(2);
}
void MainWindow::onMiniAuditDl()
{
    runAuditDownload(1);
}
void MainWindow::onTechAuditDl()
{
    runAuditDownload(0);
}

QString MainWindow::currentInterfaceName() const
{
    return m_interfaceList.value(ui->comboBox->currentIndex());
}

void MainWindow::createDallasKey(quint8 familyMarker)
{
    if (!requireInterface())
        return;
    if (MessageBoxes::question(this, tr("Warning: this operation will delete all data in Dallas "
                                        "key. Do you want to proceed?")) != QMessageBox::Yes)
        return;
    // The empty key is built apart from the held key image: that one belongs
    // to the audit on screen and is what Save stores for a key audit.
    quint8 emptyKey[HeldAudit::DallasKeyImageSize];
    const int blocks = buildEmptyKeyImage(familyMarker, emptyKey);
    WriteDallasDialog dialog(this, currentInterfaceName(), emptyKey, blocks);
    presentDialog(&dialog);
    dialog.exec();
}

void MainWindow::on_toolButton_2_clicked()
{
    if (!requireInterface() || !confirmDiscardUnsaved())
        return;
    const std::unique_ptr<ScreenState> before = captureScreen();
    std::memset(m_held->auditImage, 0, HeldAudit::AuditImageSize);
    m_held->auditSource = 0;
    clearAuditData();

    bool success = false;
    {
        ReadDallasDialog dialog(this, currentInterfaceName(), m_held->dallasKeyImage, 256,
                                &success);
        presentDialog(&dialog);
        dialog.exec();
    }
    if (!success) {
        restoreScreen(*before); // a cancelled or failed read costs nothing on screen
        return;
    }
    parseDallasKeyImage();
    mergeEventLists();
    resolveDynamicUsers();
    showEvents();
    m_unsavedDeviceAudit = true;
    m_deviceAudit = true;
    archiveAfterDevice();
}

void MainWindow::runAuditDownload(int lockFamily)
{
    if (!requireInterface() || !confirmDiscardUnsaved())
        return;

    int eventCount = 0;
    int device = 0;
    {
        SelectLockDialog select(this, &eventCount, &device, lockFamily);
        presentDialog(&select);
        if (select.exec() != QDialog::Accepted)
            return; // the audit on screen stays
    }
    // A lock is chosen: the held audit makes room for the download, and comes
    // back if the download brings nothing.
    const std::unique_ptr<ScreenState> before = captureScreen();
    std::memset(m_held->dallasKeyImage, 0, HeldAudit::DallasKeyImageSize);
    clearAuditData();
    m_held->auditSource = 1;

    m_downloadNotes.clear();
    DownloadAuditDialog dialog(this, currentInterfaceName(), m_held->auditImage,
                               m_held->identityImage, device, eventCount, lockFamily,
                               &m_downloadNotes);
    presentDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        restoreScreen(*before);
        return;
    }
    decodeIdentityImage();
    decodeAuditImage(device);
    mergeEventLists();
    resolveDynamicUsers();
    showEvents();
    m_unsavedDeviceAudit = true;
    m_deviceAudit = true;
    archiveAfterDevice();
}

void MainWindow::onTimeLock()
{
    if (!requireInterface())
        return;
    // A programme joins a downloaded audit; the events of a key go, so an
    // unsaved key audit is asked about first.
    const bool replacesKeyAudit = m_held->auditSource == 0;
    if (replacesKeyAudit && !confirmDiscardUnsaved())
        return;

    // The session fills a scratch copy; the held programme changes only when
    // the download completes, so a failed or cancelled one never mixes two
    // programmes. Areas a family does not send keep their earlier bytes.
    quint8 scratch[TimeLockImage::Size];
    std::memcpy(scratch, m_held->timeLockImage, sizeof scratch);
    bool combined = false;
    DownloadTlDialog dialog(this, currentInterfaceName(), scratch + TimeLockImage::DayTable1,
                            scratch + TimeLockImage::DayTable2, scratch + TimeLockImage::DayTable3,
                            scratch + TimeLockImage::ClosingPeriods,
                            scratch + TimeLockImage::OpeningPeriods,
                            scratch + TimeLockImage::DaylightSaving, &combined);
    presentDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return; // nothing on screen changes

    if (replacesKeyAudit) {
        m_held->auditSource = 1;
        ui->tableWidget->setRowCount(0);
        std::memset(m_held->dallasKeyImage, 0, HeldAudit::DallasKeyImageSize);
        m_unsavedDeviceAudit = false; // the key audit was saved or given up
    }
    std::memcpy(m_held->timeLockImage, scratch, sizeof scratch);
    m_held->combinedPeriods = combined;
    m_openedFileBytes.clear(); // the screen no longer shows the opened file alone
    fillTimeLockTable(1);
    fillTimeLockTable(2);
    fillTimeLockTable(3);
    if (combined) {
        fillCombinedPeriods();
    } else {
        fillOpeningPeriods();
        fillClosingPeriods();
    }
    fillDaylightSaving();
    // The programme is saved with the events of a downloaded audit.
    if (ui->tableWidget->rowCount() > 0)
        m_unsavedDeviceAudit = true;
}

void MainWindow::onLogDl()
{
    if (!requireInterface())
        return;
    std::memset(m_held->usersLogImage, 0, HeldAudit::UsersLogImageSize);
    int lock = -1;
    {
        SelectLockDialog2 select(this, &lock);
        if (select.exec() != QDialog::Accepted)
            return;
    }
    const int index = ui->comboBox->currentIndex();
    UsersLogDialog dialog(this, index, m_interfaceList.value(index), m_held->usersLogImage, &lock);
    presentDialog(&dialog);
    dialog.exec();
}
