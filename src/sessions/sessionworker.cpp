/*
 * Runs a session on the worker's thread. doWork builds a fresh link and a reporter that turns each
 * report into one of the worker's signals, runs the subclass's session, then emits finished.
 * stopWork sets the shared stop flag the session polls.
 */
#include "sessionworker.h"

#include "link/usblink.h"

namespace {

// A session's reports as the worker's signals.
class SignalReporter : public SessionReporter
{
public:
    explicit SignalReporter(SessionWorker *worker) : m_worker(worker) {}

    void setProgress(bool determinate) override { emit m_worker->setProgress(determinate); }
    void updateProgress(int percent) override { emit m_worker->updateProgress(percent); }
    void setText(const QString &message, bool isError) override
    {
        emit m_worker->SetText(message, isError);
    }
    void errorCritical(const QString &message) override { emit m_worker->ErrorCritical(message); }
    void errorInformation(const QString &message, bool done) override
    {
        emit m_worker->ErrorInformation(message, done);
    }

private:
    SessionWorker *m_worker;
};

} // namespace

void SessionWorker::doWork()
{
    {
        UsbLink link;
        SignalReporter reporter(this);
        run(link, reporter, *m_stop);
    }
    emit finished();
}

void SessionWorker::stopWork()
{
    *m_stop = true;
}
