#pragma once

#include "sessionreporter.h"

#include <QString>

class UsbLink;

// What every bus session does between its steps: report progress and the
// message line, honour Cancel, exchange a frame with one repeat, and end
// with one message.
class BusExchange
{
public:
    static constexpr int BufferSize = 256;

    BusExchange(UsbLink &link, const StopFlag &stop, SessionReporter &reporter)
        : m_link(link), m_stop(stop), m_reporter(reporter)
    {
    }

    // Progress bar, message line, then the stop test. False means Cancel: the
    // link is closed and the session ends without a message.
    bool checkpoint(int percent, const QString &text);
    bool checkpoint(int percent);

    // Exchanges the request and repeats it once when the first attempt gives
    // 0 or less. The reply buffer is cleared first, so bytes a short reply did
    // not deliver read as zero.
    int exchangeTwice(const quint8 *request, int length, quint8 *reply, int capacity = BufferSize);

    // Closes the link and reports the error; returns false for the caller.
    bool fail(const QString &message);

    // The last step of every keypad session: the end-of-session frame, then
    // "Done" on success. Returns whether the session ended well.
    bool endKeypadSession(quint8 seed);

    UsbLink &link() { return m_link; }
    SessionReporter &reporter() { return m_reporter; }

private:
    UsbLink &m_link;
    const StopFlag &m_stop;
    SessionReporter &m_reporter;
};

// Messages of the device sessions, translated in the "Sessions" context.
namespace SessionText {
QString unableToOpen();
QString noAnswerFromKeypad();
QString noAnswerFromLock();
QString communicationError();
QString done();
} // namespace SessionText
