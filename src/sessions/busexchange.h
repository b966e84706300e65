#pragma once

#include "sessionreporter.h"

#include "protocol/replycheck.h"

#include <QString>
#include <QStringList>

class UsbLink;

// What every bus session does between its steps: report progress and the
// message line, honour Cancel, exchange a frame with one repeat, and end
// with one message.
class BusExchange
{
public:
    static constexpr int BufferSize = 256;

    // Hands the stop flag to the link, so that Cancel does not wait for a
    // silent device.
    BusExchange(UsbLink &link, const StopFlag &stop, SessionReporter &reporter);

    // Progress bar, message line, then the stop test. False means Cancel: the
    // link is closed and the session ends without a message.
    bool checkpoint(int percent, const QString &text);
    bool checkpoint(int percent);

    // Exchanges the request and repeats it once when the first attempt gives
    // no reply, or one that is not a whole frame with a good CRC (see
    // ReplyCrc: while a device has not shown whether it sends CRCs, up to
    // three attempts). Returns the result of the last attempt; usable() says
    // whether its reply can be taken. The reply buffer is cleared before each
    // attempt, so bytes a short reply did not deliver read as zero. After a
    // repeat, late replies are waited out so that none is taken for the
    // answer to the next request.
    int exchangeTwice(const quint8 *request, int length, quint8 *reply, quint8 seed);
    // Whether the last exchange's reply is a whole frame that passed its CRC
    // check.
    bool usable() const { return m_usable; }
    // Whether the last exchange needed more than one attempt: for a request
    // that moves the device on (the next audit record) a record may then be
    // missing.
    bool repeated() const { return m_repeated; }

    ReplyCrc &crc() { return m_crc; }
    bool stopped() const { return m_stop; }

    // Remembers a warning for the end of the session.
    void warn(const QString &warning) { m_warnings << warning; }
    // Reports the warnings remembered, as one message.
    void reportWarnings();

    // Closes the link and reports the error; returns false for the caller.
    // After Cancel the session ends without a message, however its last
    // exchange went.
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
    ReplyCrc m_crc;
    bool m_usable = false;
    bool m_repeated = false;
    QStringList m_warnings;
};

// Messages of the device sessions, translated in the "Sessions" context.
namespace SessionText {
QString unableToOpen();
QString noAnswerFromKeypad();
QString noAnswerFromLock();
QString communicationError();
QString done();
// Where a repeated exchange may have lost a record or shifted a slot.
QString recordMayBeMissing(int position);
QString slotMayBeShifted(int slot);
} // namespace SessionText
