#include "busexchange.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/frames.h"

#include <QCoreApplication>
#include <cstring>

bool BusExchange::checkpoint(int percent, const QString &text)
{
    m_reporter.setProgress(true);
    m_reporter.updateProgress(percent);
    m_reporter.setText(text, false);
    return checkpoint(-1);
}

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
    m_crc.onNoCrc = [this](int device) { m_reporter.repliesWithoutCrc(device); };
}

int BusExchange::exchangeTwice(const quint8 *request, int length, quint8 *reply, quint8 seed)
{
    const int device = length > BusFrame::Address ? request[BusFrame::Address] : -1;
    const quint8 command = length > BusFrame::Command ? request[BusFrame::Command] : 0;
    m_usable = false;
    m_repeated = false;
    int limit = 2;
    int result = 0;
    bool heard = false;
    for (int attempt = 1;; ++attempt) {
        std::memset(reply, 0, BufferSize);
        result = m_link.transact(request, length, reply, BufferSize);
        heard = heard || result > 0;
        if (result > 0 && ReplyFrame::busLength(command, reply, result) == result) {
            if (m_crc.take(device, reply, result, seed)) {
                m_usable = true;
                break;
            }
            if (m_crc.undecided(device))
                limit = ReplyCrc::FirstRepliesToJudge;
        }
        if (attempt >= limit || m_stop)
            break;
        m_repeated = true;
    }
    // A device that answered nothing at all has nothing late to send.
    if (m_repeated && heard)
        m_link.discardLateReplies();
    return result;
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
    if (!m_warnings.isEmpty())
        m_reporter.warning(m_warnings.join(QLatin1Char('\n')));
}

bool BusExchange::endKeypadSession(quint8 seed)
{
    quint8 frame[BufferSize];
    quint8 reply[BufferSize];
    const int length = FrameCodec::buildEndSessionRequest(frame, sizeof frame, seed);
    const int n = exchangeTwice(frame, length, reply, seed);
    if (n <= 0)
        return fail(SessionText::noAnswerFromKeypad());
    if (!m_usable || reply[BusReply::Code] != BusReply::EndSessionOk)
        return fail(SessionText::communicationError());
    m_link.close();
    m_reporter.errorInformation(SessionText::done(), false);
    reportWarnings();
    return true;
}

namespace SessionText {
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
QString recordMayBeMissing(int position)
{
    return QCoreApplication::translate("Sessions",
                                       "Record %1 had to be asked for twice: one record may be "
                                       "missing at that place of the audit.")
        .arg(position);
}
QString slotMayBeShifted(int slot)
{
    return QCoreApplication::translate("Sessions",
                                       "Users-log slot %1 had to be asked for twice: from that "
                                       "slot on, the entries may be shifted by one.")
        .arg(slot);
}
} // namespace SessionText
