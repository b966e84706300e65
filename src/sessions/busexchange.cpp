/*
 * Shared steps of the bus sessions: progress and Cancel checkpoints, a request/reply exchange with
 * one repeat, and the end of a keypad session with its gathered warnings. Each exchange records
 * its outcome in m_usable, m_repeated and m_heardBeforeRepeat, so callers read usable(),
 * repeated() and heardBeforeRepeat() after exchangeTwice and before the next exchange. ReplyCrc
 * judges each device's CRC as replies arrive. Fast mode is used only for devices whose CRCs are
 * already checked.
 */
#include "busexchange.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/frames.h"

#include <QCoreApplication>
#include <cstring>

// Sets the bar and the text, then calls the one-argument form with -1 so the bar is not updated
// twice and only the stop test is left.
bool BusExchange::checkpoint(int percent, const QString &text)
{
    m_reporter.setProgress(true);
    m_reporter.updateProgress(percent);
    m_reporter.setText(text, false);
    return checkpoint(-1);
}

// A negative percent skips the bar and only tests the stop flag. On Cancel the link is already
// closed here, so callers just return false.
bool BusExchange::checkpoint(int percent)
{
    if (percent >= 0) {
        m_reporter.setProgress(true);
        m_reporter.updateProgress(percent);
    }
    if (m_stop) {
        m_link.close();
        return false;
    }
    return true;
}

BusExchange::BusExchange(UsbLink &link, const StopFlag &stop, SessionReporter &reporter)
    : m_link(link), m_stop(stop), m_reporter(reporter)
{
    m_link.setStopFlag(&m_stop);
    // Only a "no CRC" verdict is reported; a device found to send CRCs is not.
    m_crc.onJudged = [this](int device, bool noCrc) {
        if (noCrc)
            m_reporter.repliesWithoutCrc(device);
    };
}

int BusExchange::exchangeTwice(const quint8 *request, int length, quint8 *reply, quint8 seed,
                               const Need &need, bool provisional)
{
    // Address and command are read only when the request reaches those offsets. A shorter request
    // gives device -1 and command 0.
    const int device = length > BusFrame::Address ? request[BusFrame::Address] : -1;
    const quint8 command = length > BusFrame::Command ? request[BusFrame::Command] : 0;
    UsbLink::ReplyEnd end;
    end.seed = seed;
    // Lets the link work out from the reply's own bytes how long the reply says it is.
    end.length = [command](const quint8 *r, int n) {
        return ReplyFrame::statedLength(command, r, n);
    };
    // Reset first so the flags never carry over from the previous exchange.
    m_usable = false;
    m_repeated = false;
    m_heardBeforeRepeat = false;
    constexpr int Attempts = 2;
    int result = 0;
    bool longEnough = false;
    for (int attempt = 1;; ++attempt) {
        std::memset(reply, 0, BufferSize);
        // Decided per attempt: fast only while the mode is on and this device's CRCs are already
        // checked. A device still being judged is read the slow way.
        const bool fast = m_fast && m_crc.checked(device);
        end.fast = fast;
        result = m_link.transact(request, length, reply, BufferSize, &end);
        // A reply counts only when it is non-empty and at least as long as need() asks for its own
        // bytes. Only then does m_crc.take judge its CRC.
        longEnough = result > 0 && result >= need(reply, result);
        m_usable = longEnough && m_crc.take(device, reply, result, seed);
        // A fast attempt that ran on or gave nothing usable turns fast mode off, so the repeat and
        // every later exchange use the slow rule.
        if (fast && (m_link.replyRanOn() || !m_usable))
            stepBack();
        if (m_usable)
            break;
        // With Attempts at 2, the loop ends after the second try whatever came, or at once after
        // Cancel.
        if (attempt >= Attempts || m_stop)
            break;
        // Counts bytes only from attempts that are followed by a repeat; the last attempt's bytes
        // are tested separately below.
        m_heardBeforeRepeat = m_heardBeforeRepeat || result > 0;
        m_repeated = true;
        // Bytes came but no usable reply: the rest of it may still be on its
        // way (a reply cut by a pause), and must not run into the repeat's.
        if (result > 0)
            m_link.discardLateReplies();
    }
    // Provisional case: a long enough reply from a device whose CRC is still undecided is taken
    // even though it failed its check. The exchanges that follow then show whether it was right.
    if (!m_usable && provisional && longEnough && m_crc.undecided(device))
        m_usable = true;
    // After a repeat the answer to the first attempt may still be on its
    // way: it must not be taken for the answer to the next request.
    if (m_repeated && (m_heardBeforeRepeat || result > 0))
        m_link.discardLateReplies();
    // The last attempt's byte count, even when unusable; callers decide with usable().
    return result;
}

void BusExchange::stepBack()
{
    // stepBack runs only while fast is on and turns it off, so the reporter hears it once unless
    // setFast turns fast mode on again.
    m_fast = false;
    m_reporter.fastModeOff();
}

bool BusExchange::fail(const QString &message)
{
    m_link.close();
    if (!m_stop)
        m_reporter.errorCritical(message);
    return false;
}

void BusExchange::reportWarnings()
{
    // Sent as one message with one warning per line, and only when there are any. The list is not
    // cleared, so a second call repeats them.
    if (!m_warnings.isEmpty())
        m_reporter.warning(m_warnings.join(QLatin1Char('\n')));
}

bool BusExchange::endKeypadSession(quint8 seed)
{
    quint8 frame[BufferSize];
    quint8 reply[BufferSize];
    const int length = FrameCodec::buildEndSessionRequest(frame, sizeof frame, seed);
    // The reply must reach at least the code byte. The buffer is zeroed before each attempt, so a
    // short reply reads as code 0.
    exchangeTwice(frame, length, reply, seed, ReplyNeed::atLeast(BusReply::Code + 1));
    const bool confirmed = m_usable && reply[BusReply::Code] == BusReply::EndSessionOk;
    m_endConfirmed = confirmed;
    // The link is closed and "Done" shown whether or not the keypad confirmed. The warning
    // follows, and the result stays true.
    m_link.close();
    m_reporter.errorInformation(SessionText::done(), false);
    if (!confirmed)
        warn(SessionText::endNotConfirmed());
    reportWarnings();
    return true;
}

namespace SessionText {
// Each text is translated at call time, so the current translation is used.
QString unableToOpen()
{
    return QCoreApplication::translate("Sessions", "Unable to open USB interface");
}
QString noAnswerFromKeypad()
{
    return QCoreApplication::translate("Sessions", "No answer from keypad");
}
QString noAnswerFromLock()
{
    return QCoreApplication::translate("Sessions", "No answer from lock");
}
QString communicationError()
{
    return QCoreApplication::translate("Sessions", "Communication error");
}
QString done()
{
    return QCoreApplication::translate("Sessions", "Done");
}
// %1 is the record's position in the audit: 7012 gives "Record 7012 had to be asked for twice…".
QString recordMayBeMissing(int position)
{
    return QCoreApplication::translate("Sessions",
                                       "Record %1 had to be asked for twice: one record may be "
                                       "missing at that place of the audit.")
        .arg(position);
}
QString recordMissing(int position)
{
    return QCoreApplication::translate("Sessions",
                                       "Record %1 is missing: its reply arrived damaged and "
                                       "reading again did not bring it back.")
        .arg(position);
}
QString readingAgain(int position)
{
    return QCoreApplication::translate("Sessions", "Reading again to recover record %1…")
        .arg(position);
}
QString endNotConfirmed()
{
    return QCoreApplication::translate("Sessions",
                                       "The keypad did not confirm the end of the session; "
                                       "everything was read and is kept.");
}
} // namespace SessionText
