#pragma once

#include "sessionreporter.h"

#include <QObject>
#include <QString>
#include <memory>

class UsbLink;

// One device session on a worker thread: its dialog starts doWork() when the
// thread starts, and Cancel calls stopWork() from the user-interface thread.
// The session reports through the signals below, which reach the dialog
// queued. Each kind of session is a small subclass that runs its session
// over the link and the reporter it is given.
class SessionWorker : public QObject
{
    Q_OBJECT

public:
    // The flag stopWork() sets. A dialog keeps a share of it so that Cancel
    // stays safe even after the worker has finished and deleted itself.
    std::shared_ptr<StopFlag> stopFlag() const { return m_stop; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    // `done` is true only for the key read's final "Done".
    void ErrorInformation(QString message, bool done = false);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

protected:
    SessionWorker() = default;
    // The whole session, on the worker's thread.
    virtual void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) = 0;

private:
    std::shared_ptr<StopFlag> m_stop = std::make_shared<StopFlag>(false);
};
