#include "replycheck.h"

#include "crc8.h"
#include "frames.h"

namespace ReplyFrame {

int busLength(quint8 command, const quint8 *reply, int n)
{
    if (n <= BusReply::Code)
        return 0;
    const quint8 status = reply[BusReply::Status];
    const quint8 code = reply[BusReply::Code];
    // A refusal ("not supported") and "no (more) records" or "slot empty" are
    // four bytes: address, status, code, CRC.
    constexpr int Short = 4;
    constexpr int WithData = BusReply::Record + BusReply::RecordSize + 1;
    switch (command) {
    case BusCommand::Presence:
        return Short;
    case BusCommand::AuditFirst:
    case BusCommand::AuditFirst6D:
    case BusCommand::AuditFirst6E:
    case BusCommand::AuditNext:
    case BusCommand::AuditNext7D:
    case BusCommand::AuditNext7E:
    case BusCommand::UsersLogSlot:
        return status == BusReply::NoRecords || code == BusReply::NotSupported ? Short : WithData;
    default:
        // Identity, challenge, keypad info, memory read, end of session: the
        // length byte says it.
        return status;
    }
}

int interfaceLength(const quint8 *reply, int n)
{
    return n > 0 ? reply[0] : 0;
}

} // namespace ReplyFrame

bool ReplyCrc::take(int device, const quint8 *frame, int length, quint8 seed)
{
    State &s = m_devices[device];
    const bool good = length >= 2 && crc8(frame, length - 1, seed) == frame[length - 1];
    if (s.decided)
        return good || !s.checked;
    if (good) {
        s.decided = s.checked = true;
        return true;
    }
    if (++s.failures < FirstRepliesToJudge)
        return false;
    s.decided = true;
    s.checked = false;
    if (onNoCrc)
        onNoCrc(device);
    return true;
}

bool ReplyCrc::undecided(int device) const
{
    const auto it = m_devices.find(device);
    return it == m_devices.end() || !it->second.decided;
}

bool ReplyCrc::sendsNoCrc(int device) const
{
    const auto it = m_devices.find(device);
    return it != m_devices.end() && it->second.decided && !it->second.checked;
}
