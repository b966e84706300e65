#pragma once

#include <QThread>

// Starts `worker` on a thread of its own for `dialog`: the thread runs
// doWork(), worker and thread delete themselves after finished(), and the
// worker's progress and error signals reach the dialog queued.
template<class Worker, class Dialog>
void startWorkerThread(Worker *worker, Dialog *dialog)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &Worker::doWork);
    QObject::connect(worker, &Worker::finished, thread, &QThread::quit);
    QObject::connect(worker, &Worker::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(worker, &Worker::finished, dialog, &Dialog::workerFinished);
    QObject::connect(worker, &Worker::updateProgress, dialog, &Dialog::updateProgress);
    QObject::connect(worker, &Worker::setProgress, dialog, &Dialog::setProgress);
    QObject::connect(worker, &Worker::ErrorCritical, dialog, &Dialog::ErrorCritical);
    thread->start(QThread::InheritPriority);
}
