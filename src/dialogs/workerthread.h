#pragma once

#include "sessions/sessionworker.h"

#include <QThread>

// Starts `worker` on a thread of its own for `dialog`: the thread runs
// doWork(), worker and thread delete themselves after finished(), and the
// worker's progress and error signals reach the dialog queued. Returns the
// thread, for the dialog to wait for before it goes away.
template<class Dialog>
QThread *startWorkerThread(SessionWorker *worker, Dialog *dialog)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &SessionWorker::doWork);
    // Direct: the thread ends even while the dialog's thread waits for it.
    QObject::connect(worker, &SessionWorker::finished, thread, &QThread::quit,
                     Qt::DirectConnection);
    QObject::connect(worker, &SessionWorker::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(worker, &SessionWorker::finished, dialog, &Dialog::workerFinished);
    QObject::connect(worker, &SessionWorker::updateProgress, dialog, &Dialog::updateProgress);
    QObject::connect(worker, &SessionWorker::setProgress, dialog, &Dialog::setProgress);
    QObject::connect(worker, &SessionWorker::ErrorCritical, dialog, &Dialog::ErrorCritical);
    thread->start(QThread::InheritPriority);
    return thread;
}

// Asks a session still running to stop and waits until its thread has ended:
// the session writes into buffers that must outlive it.
inline void stopAndWait(QThread *thread, StopFlag *stop)
{
    if (!thread)
        return;
    if (stop)
        *stop = true;
    thread->wait();
}
