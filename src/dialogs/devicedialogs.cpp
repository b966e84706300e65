/*
 * Builds the progress dialogs for the device commands. Each constructor creates a session worker
 * over the caller's buffers, gives the dialog a share of the worker's stop flag, routes the
 * worker's text and message signals to the dialog and starts its thread. workerFinished then ends
 * the dialog. The download dialogs report their outcome through the result of exec(), taken from a
 * done flag the worker sets; ReadDallasDialog reports through the caller's bool.
 */
#include "devicedialogs.h"
#include "ui_progressdialog.h"

#include "base/settingspath.h"
#include "sessions/downloadauditworker.h"
#include "sessions/downloadtlworker.h"
#include "sessions/readdallasworker.h"
#include "sessions/writedallasworker.h"
#include "widgets/messageboxes.h"
#include "workerthread.h"

#include <QIcon>

namespace {
} // namespace

bool fastDownloads()
{
    // The setting is read afresh on each call, so a change applies from the next dialog that is
    // built.
    return readIntSetting(QStringLiteral("FastDownloads"), 0) != 0;
}

namespace {
void useProductIcon(QWidget *dialog)
{
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Resources/LogoBrin.ico")));
}
} // namespace

DownloadAuditDialog::DownloadAuditDialog(QWidget *parent, const QString &interfaceName,
                                         quint8 *auditImage, quint8 *identityImage, int device,
                                         int eventCount, int lockFamily, QStringList *notes)
    : ProgressDialog(parent)
{
    auto *worker = new DownloadAuditWorker(interfaceName, auditImage, identityImage, device,
                                           eventCount, lockFamily, &m_done);
    worker->setFast(fastDownloads());
    worker->setNotes(notes);
    // The stop flag is taken before the thread starts, so Cancel and reject() work from the first
    // moment. ownThread keeps the thread so the destructor can wait on it.
    watchWorker(worker->stopFlag());
    connect(worker, &DownloadAuditWorker::SetText, this, &ProgressDialog::SetText);
    connect(worker, &DownloadAuditWorker::ErrorInformation, this,
            &ProgressDialog::ErrorInformation);
    ownThread(startWorkerThread(worker, this));
}

void DownloadAuditDialog::workerFinished()
{
    // The running mark is cleared first, so the reject() below reaches QDialog::reject instead of
    // only raising the stop flag. m_done, set by the worker, chooses between accept and reject.
    workerDone();
    if (m_done)
        accept();
    else
        reject();
    close();
}

DownloadTlDialog::DownloadTlDialog(QWidget *parent, const QString &interfaceName, quint8 *dayTable1,
                                   quint8 *dayTable2, quint8 *dayTable3, quint8 *closingPeriods,
                                   quint8 *openingPeriods, quint8 *daylightSaving,
                                   bool *combinedPeriods)
    : ProgressDialog(parent)
{
    useProductIcon(this);
    auto *worker =
        new DownloadTlWorker(interfaceName, dayTable1, dayTable2, dayTable3, closingPeriods,
                             openingPeriods, daylightSaving, &m_done, combinedPeriods);
    worker->setFast(fastDownloads());
    watchWorker(worker->stopFlag());
    connect(worker, &DownloadTlWorker::SetText, this, &ProgressDialog::SetText);
    connect(worker, &DownloadTlWorker::ErrorInformation, this, &ProgressDialog::ErrorInformation);
    ownThread(startWorkerThread(worker, this));
}

void DownloadTlDialog::workerFinished()
{
    workerDone();
    if (m_done)
        accept();
    else
        reject();
    close();
}

ReadDallasDialog::ReadDallasDialog(QWidget *parent, const QString &interfaceName, quint8 *keyImage,
                                   int blockCount, bool *success)
    : ProgressDialog(parent), m_success(success)
{
    useProductIcon(this);
    auto *worker = new ReadDallasWorker(interfaceName, keyImage, blockCount);
    watchWorker(worker->stopFlag());
    connect(worker, &ReadDallasWorker::SetText, this, &ProgressDialog::SetText);
    // Key reading uses its own message slot, which also records the outcome.
    connect(worker, &ReadDallasWorker::ErrorInformation, this, &ReadDallasDialog::ErrorInformation);
    ownThread(startWorkerThread(worker, this));
}

// Each message sets the caller's success flag to the worker's done value, so the last message
// decides the outcome. With no message, the flag keeps the value the caller gave it.
void ReadDallasDialog::ErrorInformation(QString message, bool done)
{
    MessageBoxes::information(this, message);
    *m_success = done;
}

void ReadDallasDialog::workerFinished()
{
    workerDone();
    // There is no accept or reject here, because the result travels through the success flag.
    close();
}

WriteDallasDialog::WriteDallasDialog(QWidget *parent, const QString &interfaceName,
                                     const quint8 *keyImage, int blockCount)
    : ProgressDialog(parent)
{
    useProductIcon(this);
    auto *worker = new WriteDallasWorker(interfaceName, keyImage, blockCount);
    watchWorker(worker->stopFlag());
    connect(worker, &WriteDallasWorker::SetText, this, &ProgressDialog::SetText);
    // "Done" tells the technician the key is ready: the write takes long
    // enough that a silent close leaves them guessing.
    connect(worker, &WriteDallasWorker::ErrorInformation, this, &ProgressDialog::ErrorInformation);
    ownThread(startWorkerThread(worker, this));
}

void WriteDallasDialog::workerFinished()
{
    workerDone();
    // The write gives no result back, so the worker's messages are its only report.
    close();
}
