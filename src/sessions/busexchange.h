#pragma once

#include "sessionreporter.h"

#include "protocol/replycheck.h"

#include <QString>
#include <QStringList>

#include <functional>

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

    using Need = std::function<int(const quint8 *reply, int n)>;

    // Exchanges the request and repeats it once when the first attempt gives
    // no usable reply: none, one shorter than the bytes `need` says the
    // session reads from it, or one that fails its CRC where ReplyCrc takes
    // that as lost. Returns the result of the last attempt; usable() says
    // whether its reply can be taken. The reply buffer is cleared before each
    // attempt, so bytes a short reply did not deliver read as zero. After a
    // repeat, late replies are waited out (for a bounded time) so that none
    // is taken for the answer to the next request.
    //
    // `provisional`: for a reply whose content the next exchanges prove or
    // disprove (the keypad's challenge: a wrong one makes the keypad refuse
    // the wrapped read), a long enough reply of a device whose CRCs are not
    // judged yet is taken after the repeat even when it fails its CRC, so
    // that a device without CRCs can be judged by the replies that follow.
    int exchangeTwice(const quint8 *request, int length, quint8 *reply, quint8 seed,
                      const Need &need = ReplyNeed::anyBytes, bool provisional = false);
    // Whether the last exchange's reply can be taken.
    bool usable() const { return m_usable; }
    // Whether the last exchange needed more than one attempt: for a request
    // that moves the device on (the next audit record) a record may then be
    // missing.
    bool repeated() const { return m_repeated; }
    // Whether an attempt before the last brought any bytes: the device heard
    // that request and answered it (a record request then moved it on).
    bool heardBeforeRepeat() const { return m_heardBeforeRepeat; }

    // Fast mode: replies of a device whose CRCs are checked end when their
    // stated length has arrived and passed its CRC, after a short guard.
    // The first reply that runs on behind its end, or fails a check while
    // fast mode is on, turns it off for the rest of the session.
    void setFast(bool fast) { m_fast = fast; }
    bool fast() const { return m_fast; }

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
    // "Done". Everything the session came for is in by then, so a keypad that
    // does not confirm the end (no reply, or one without 0xB0) costs nothing
    // but a warning: it may have closed its session at a first request whose
    // reply was lost, and a complete download is never thrown away for that.
    // Returns true.
    bool endKeypadSession(quint8 seed);
    // Whether the keypad confirmed the end of the session (after
    // endKeypadSession).
    bool endConfirmed() const { return m_endConfirmed; }

    UsbLink &link() { return m_link; }
    SessionReporter &reporter() { return m_reporter; }

private:
    void stepBack();

    UsbLink &m_link;
    const StopFlag &m_stop;
    SessionReporter &m_reporter;
    ReplyCrc m_crc;
    bool m_usable = false;
    bool m_repeated = false;
    bool m_heardBeforeRepeat = false;
    bool m_fast = false;
    bool m_endConfirmed = false;
    QStringList m_warnings;
};

// Messages of the device sessions, translated in the "Sessions" context.
namespace SessionText {
QString unableToOpen();
QString noAnswerFromKeypad();
QString noAnswerFromLock();
QString communicationError();
QString done();
// Where a repeated record request may have lost a record (no reply came),
// or did lose one (a damaged reply came: the lock had moved on).
QString recordMayBeMissing(int position);
QString recordMissing(int position);
QString readingAgain(int position);
QString endNotConfirmed();
} // namespace SessionText
