/*
 * Saves and opens audit files for the main window. A save asks for a file name, suggesting one
 * built from the lock serial number and the download date. It then writes the held audit, updates
 * the title, clears the unsaved-device flag, signs the file and adds it to the recent files. An
 * open first offers to save an unsaved device audit and clears the screen. It then reads the file
 * into the held audit, runs the decode and fill steps that match the audit's source, shows the
 * events and checks the file's signature last.
 */
#include "mainwindow.h"
#include "recentfiles.h"
#include "ui_mainwindow.h"

#include "base/appinfo.h"
#include "documents/auditfile.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"

#include <QFileInfo>
#include <QRegularExpression>

void MainWindow::on_buttonSave_clicked()
{
    saveWithDialog();
}

bool MainWindow::saveWithDialog()
{
    // An empty event list returns false before any dialog is shown, and callers read false as "not
    // saved".
    if (m_held->eventList.isEmpty())
        return false; // nothing to save, nothing to ask
    const QString fileName = FileDialogs::getSaveFileName(this, AuditFile::fileFilter(),
                                                          suggestedFileName(QStringLiteral("aud")));
    // An empty name is taken as a cancel, and nothing is written.
    if (fileName.isEmpty())
        return false;
    return saveAuditFile(fileName);
}

QString MainWindow::suggestedFileName(const QString &suffix) const
{
    // "K24030117_2026-12-13.aud": the lock's serial number and the download
    // date tell a technician's files apart without opening them.
    if (m_held->eventList.isEmpty())
        return QString();
    QString serial = m_held->identity.lockSerialNumber;
    // Null characters are removed and the text is trimmed. Every character other than a letter,
    // digit, dot, underscore or hyphen then becomes an underscore, so "K24 03/01" turns into
    // "K24_03_01".
    serial.remove(QChar(0));
    serial = serial.trimmed();
    serial.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QDateTime downloaded = m_held->identity.downloadTime;
    QStringList parts;
    if (!serial.isEmpty())
        parts << serial;
    if (downloaded.isValid())
        parts << downloaded.date().toString(QStringLiteral("yyyy-MM-dd"));
    // With only a serial number "K1" the result is "K1.aud", and with only a valid time it is the
    // date alone plus the suffix. With neither, the result is empty.
    if (parts.isEmpty())
        return QString();
    return parts.join(QLatin1Char('_')) + QLatin1Char('.') + suffix;
}

void MainWindow::showTitle(const QString &fileName)
{
    // The name is kept so that a language change can rebuild the title through
    // showTitle(m_titleFileName).
    m_titleFileName = fileName;
    setWindowTitle(fileName.isEmpty() ? AppInfo::windowTitle()
                                      : AppInfo::windowTitle() + QStringLiteral(" - ") + fileName);
}

// Returns true when the caller may replace the held audit. A cancelled save dialog makes
// saveWithDialog return false, so the audit stays. The default branch covers Cancel and closing
// the box.
bool MainWindow::confirmDiscardUnsaved()
{
    // Only what came from a device and exists nowhere else is asked about.
    if (!m_unsavedDeviceAudit || m_held->eventList.isEmpty())
        return true;
    switch (MessageBoxes::askToSave(this, tr("The audit on screen was read from a device and "
                                             "has not been saved. Do you want to save it?"))) {
    case QMessageBox::Save:
        return saveWithDialog();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::saveAuditFile(const QString &fileName)
{
    if (m_held->eventList.isEmpty())
        return false;
    AuditFileWriter writer;
    // The download-date label's text goes into the file as its caption, and openAuditFile writes
    // that caption back into the same label.
    const AuditFileData data = AuditFile::fromHeld(*m_held, ui->labelDlDate->text());
    // A failed write leaves the title, the unsaved flag and the recent list as they were.
    if (!writer.writeFile(fileName, data)) {
        MessageBoxes::critical(this, writer.errorString());
        return false;
    }
    showTitle(QFileInfo(fileName).fileName());
    m_unsavedDeviceAudit = false;
    // The signature covers the bytes made from the same data that was just written. signSavedFile
    // also reads m_openedFileBytes to decide whether an opened file's signature carries over.
    signSavedFile(fileName, AuditFileWriter::toBytes(data));
    RecentFiles::add(fileName);
    return true;
}

void MainWindow::on_buttonOpen_clicked()
{
    // The held audit stays until a file is chosen: Cancel loses nothing.
    if (!confirmDiscardUnsaved())
        return;
    const QString fileName = FileDialogs::getOpenFileName(this, AuditFile::fileFilter());
    if (fileName.isEmpty())
        return;
    openAuditFile(fileName);
}

bool MainWindow::openAuditFile(const QString &fileName)
{
    // The screen is cleared before reading, so a failed read leaves an empty screen rather than
    // the previous audit.
    clearAuditData();
    AuditFileReader reader;
    if (!reader.readFile(fileName)) {
        MessageBoxes::critical(this, reader.errorString());
        return false;
    }
    const AuditFileData &file = reader.data();
    // The bytes are kept so that a later save of identical bytes can reuse the opened file's
    // signature.
    m_openedFileBytes = reader.bytes();
    ui->labelDlDate->setText(file.caption);
    AuditFile::restoreHeld(file, *m_held);

    // Source 0 takes the key-image path. Any other source decodes the audit image and fills the
    // three time-lock tables, either the combined periods or the opening and closing periods,
    // daylight saving and identity.
    if (m_held->auditSource == 0) {
        parseDallasKeyImage();
    } else {
        decodeAuditImage(m_held->device);
        for (int n = 1; n <= 3; ++n)
            fillTimeLockTable(n);
        if (m_held->combinedPeriods) {
            fillCombinedPeriods();
        } else {
            fillClosingPeriods();
            fillOpeningPeriods();
        }
        fillDaylightSaving();
        decodeIdentityImage();
    }
    mergeEventLists();
    resolveDynamicUsers();
    showEvents();
    showTitle(QFileInfo(fileName).fileName());
    RecentFiles::add(fileName);
    // The missing-extension warning comes after the audit is fully shown.
    if (reader.extension() == AuditFileReader::Extension::Missing)
        MessageBoxes::warning(this, AuditFile::missingExtensionText());
    // The signature is checked last, against the exact bytes that were read.
    checkOpenedSignature(fileName, reader.bytes());
    return true;
}
