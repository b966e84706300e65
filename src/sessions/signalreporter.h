#pragma once

#include "sessionreporter.h"

#include <type_traits>

// Turns a session's reports into the signals of its worker. Workers differ a
// little: the users-log worker has no message line, and only the key-read
// worker's information signal carries the done flag.
template<class Worker>
class SignalReporter : public SessionReporter
{
public:
    explicit SignalReporter(Worker *worker) : m_worker(worker) {}

    void setProgress(bool determinate) override { emit m_worker->setProgress(determinate); }
    void updateProgress(int percent) override { emit m_worker->updateProgress(percent); }
    void setText(const QString &message, bool isError) override
    {
        if constexpr (hasSetText<Worker>(0))
            emit m_worker->SetText(message, isError);
    }
    void errorCritical(const QString &message) override { emit m_worker->ErrorCritical(message); }
    void errorInformation(const QString &message, bool done) override
    {
        if constexpr (std::is_invocable_v<decltype(&Worker::ErrorInformation), Worker *,
                                          const QString &, bool>)
            emit m_worker->ErrorInformation(message, done);
        else
            emit m_worker->ErrorInformation(message);
    }

private:
    template<class W>
    static constexpr auto hasSetText(int) -> decltype(&W::SetText, true)
    {
        return true;
    }
    template<class W>
    static constexpr bool hasSetText(...)
    {
        return false;
    }

    Worker *m_worker;
};
