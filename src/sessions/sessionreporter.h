#pragma once

#include <QString>
#include <atomic>

// Set from the user-interface thread by Cancel, polled by the session between
// exchanges on its worker thread.
using StopFlag = std::atomic_bool;

// How a device session reports: progress, the message line and the message
// boxes. A worker turns the calls into queued signals to its dialog; the
// command line prints them; tests record them.
class SessionReporter
{
public:
    virtual ~SessionReporter() = default;
    // true: a percentage bar (maximum 100); false: a busy bar.
    virtual void setProgress(bool determinate) = 0;
    virtual void updateProgress(int percent) = 0;
    // The message line; isError shows the error picture instead of the bar.
    virtual void setText(const QString &message, bool isError) = 0;
    virtual void errorCritical(const QString &message) = 0;
    // An information box; `done` is true for the key read's final "Done".
    virtual void errorInformation(const QString &message, bool done) = 0;
    // A session that ended well but cannot vouch for every record: shown as
    // an information box after the session's own message.
    virtual void warning(const QString &message) { errorInformation(message, false); }
    // A device (bus address, or ReplyCrc::Interface) was found to send no
    // usable CRC; its replies are judged by length and code alone. The window
    // says nothing about it.
    virtual void repliesWithoutCrc(int device) { Q_UNUSED(device) }
    // Fast mode met a reply that ran on behind its end, or failed a check:
    // the session is back on the 40 ms rule. Said once per session.
    virtual void fastModeOff() {}
};
