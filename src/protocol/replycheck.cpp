/*
 * Works out how many bytes of a bus reply a session needs, where a reply says it ends, and whether
 * each device's replies carry a valid CRC-8. The ReplyNeed functions read a reply's status and
 * code bytes and return the byte count it must reach. ReplyFrame::statedLength reads the length a
 * reply claims in byte 1, with exceptions per command. ReplyCrc keeps one State per device key.
 * take moves that state between Undecided, Checked and NoCrc, and calls onJudged on entering NoCrc
 * or on leaving it.
 */
#include "replycheck.h"

#include "crc8.h"
#include "frames.h"

namespace ReplyNeed {

namespace {
constexpr int WithRecord = BusReply::Record + BusReply::RecordSize; // bytes 0..9
}

int anyBytes(const quint8 *, int)
{
    return 1;
}

int auditRecord(const quint8 *reply, int n)
{
    // A "no records" status needs only bytes 0 and 1. Any other reply, including one too short to
    // show its status, is held to the full record.
    if (n > BusReply::Status && reply[BusReply::Status] == BusReply::NoRecords)
        return BusReply::Status + 1;
    return WithRecord;
}

int usersLogSlot(const quint8 *reply, int n)
{
    // "Not supported" is tested first: an old firmware may also set byte 1.
    if (n > BusReply::Code && reply[BusReply::Code] == BusReply::NotSupported)
        return BusReply::Code + 1;
    if (n > BusReply::Status && reply[BusReply::Status] == BusReply::NoRecords)
        return BusReply::Status + 1;
    return WithRecord;
}

std::function<int(const quint8 *, int)> variantProbe(quint8 supported)
{
    return [supported](const quint8 *reply, int n) {
        // A reply without the mark needs just one byte, so any answer at all settles the probe as
        // a refusal.
        return n > BusReply::Status && reply[BusReply::Status] == supported ? WithRecord : 1;
    };
}

std::function<int(const quint8 *, int)> atLeast(int bytes)
{
    return [bytes](const quint8 *, int) { return bytes; };
}

} // namespace ReplyNeed

namespace ReplyFrame {

int statedLength(quint8 command, const quint8 *reply, int n)
{
    if (n <= BusReply::Status)
        return 0;
    const quint8 status = reply[BusReply::Status];
    switch (command) {
    case BusCommand::Presence:
        return 0; // byte 1 is the presence mark
    case BusCommand::AuditFirst:
    case BusCommand::AuditFirst6D:
    case BusCommand::AuditFirst6E:
    case BusCommand::AuditNext:
    case BusCommand::AuditNext7D:
    case BusCommand::AuditNext7E:
        if (status == BusReply::NoRecords)
            return 0;
        // Records of the newer variants state no length. They are status, record and CRC, so
        // Record + RecordSize + 1 bytes.
        if (status == BusReply::Audit6DOk || status == BusReply::Audit6EOk)
            return BusReply::Record + BusReply::RecordSize + 1;
        break;
    case BusCommand::UsersLogSlot:
        if (status == BusReply::NoRecords)
            return 0;
        break;
    default:
        break;
    }
    // A byte 1 below the shortest frame cannot be a length, so nothing is stated.
    return status >= BusFrame::MinLength ? status : 0;
}

} // namespace ReplyFrame

bool ReplyCrc::take(int device, const quint8 *frame, int length, quint8 seed)
{
    // operator[] creates an Undecided state the first time a device is seen.
    State &s = m_devices[device];
    const bool good = length >= 2 && crc8(frame, length - 1, seed) == frame[length - 1];
    // The state is left unchanged here, and the reply is taken if it passes or if the device is
    // judged NoCrc.
    if (length < MinEvidenceLength)
        return s.judgement == Judgement::NoCrc || good;

    const QByteArray bytes(reinterpret_cast<const char *>(frame), length);
    if (good) {
        s.lastFailure.clear();
        // An identical repeat of the last pass does not count, and once the device is Checked
        // passes are no longer counted.
        if (s.judgement != Judgement::Checked && bytes != s.lastPass) {
            s.lastPass = bytes;
            if (++s.passes >= PassesToTrust) {
                const bool wasNoCrc = s.judgement == Judgement::NoCrc;
                s.judgement = Judgement::Checked;
                // onJudged(false) fires only when leaving NoCrc, not on the first move from
                // Undecided.
                if (wasNoCrc && onJudged)
                    onJudged(device, false);
            }
        }
        return true;
    }

    s.passes = 0;
    s.lastPass.clear();
    switch (s.judgement) {
    case Judgement::Checked:
        return false;
    case Judgement::NoCrc:
        return true;
    case Judgement::Undecided:
        break;
    }
    // Two identical failing replies in a row from an undecided device make it NoCrc, and this
    // reply is taken.
    if (bytes == s.lastFailure) {
        s.judgement = Judgement::NoCrc;
        s.lastFailure.clear();
        if (onJudged)
            onJudged(device, true);
        return true;
    }
    s.lastFailure = bytes;
    return false;
}

ReplyCrc::Judgement ReplyCrc::judgement(int device) const
{
    // find rather than operator[], so asking about an unseen device adds no state.
    const auto it = m_devices.find(device);
    return it == m_devices.end() ? Judgement::Undecided : it->second.judgement;
}
