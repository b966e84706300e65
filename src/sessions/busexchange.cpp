#include "busexchange.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"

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

int BusExchange::exchangeTwice(const quint8 *request, int length, quint8 *reply, int capacity)
{
    std::memset(reply, 0, size_t(capacity));
    int result = m_link.transact(request, length, reply, capacity);
    if (result <= 0) {
        std::memset(reply, 0, size_t(capacity));
        result = m_link.transact(request, length, reply, capacity);
    }
    return result;
}

bool BusExchange::fail(const QString &message)
{
    m_link.close();
    m_reporter.errorCritical(message);
    return false;
}

bool BusExchange::endKeypadSession(quint8 seed)
{
    quint8 frame[BufferSize];
    quint8 reply[BufferSize];
    const int length = FrameCodec::buildEndSessionRequest(frame, sizeof frame, seed);
    const int n = exchangeTwice(frame, length, reply);
    if (n <= 0)
        return fail(SessionText::noAnswerFromKeypad());
    if (reply[BusReply::Code] != BusReply::EndSessionOk)
        return fail(SessionText::communicationError());
    m_link.close();
    m_reporter.errorInformation(SessionText::done(), false);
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
} // namespace SessionText
