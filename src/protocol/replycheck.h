#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <map>

// How many bytes a session reads from a reply. A reply is judged by what the
// session takes from it: a reply cut short of a byte the session reads is as
// good as none, a longer one is fine whatever its length byte says (devices
// differ in how long their short answers are).
namespace ReplyNeed {
// Any reply at all (the lock identity: "accepted when any bytes arrive").
int anyBytes(const quint8 *reply, int n);
// An audit record: "no (more) records" decides on byte 1 alone, a record
// needs bytes 2 to 9.
int auditRecord(const quint8 *reply, int n);
// A users-log slot: "not supported" decides on byte 2, "slot empty" on byte
// 1, a slot with data needs bytes 2 to 9.
int usersLogSlot(const quint8 *reply, int n);
// The answer to a first-record request of a newer variant: a record when
// byte 1 says the lock speaks it, anything else is a refusal.
std::function<int(const quint8 *, int)> variantProbe(quint8 supported);
// A fixed number of bytes.
std::function<int(const quint8 *, int)> atLeast(int bytes);
} // namespace ReplyNeed

// Where a bus reply ends, as its own first bytes state it: byte 1 is the
// frame's length for most replies, an audit record of the newer variants
// (byte 1 0xAC or 0xAD) is a frame of 11 bytes. Replies whose byte 1 is no
// length ("no (more) records", the presence answer) state nothing: 0, as
// while fewer than two bytes have arrived.
namespace ReplyFrame {
int statedLength(quint8 command, const quint8 *reply, int n);
}

// Whether a device protects its replies with the frame's CRC-8 (the last byte
// received, over every byte before it), judged per device and session from
// evidence, never from a count of failures alone.
//
// - Undecided at first. A reply that passes is taken; one that fails is
//   taken as lost (the caller repeats its request once).
// - "Checked" after PassesToTrust replies with different content pass in a
//   row. A device without CRCs passes by chance 1 in 256 per reply, so
//   three different replies in a row: about 1 in 16.7 million. From then on
//   a failing reply is a lost reply.
// - "No usable CRC" only when a failing reply is byte for byte the same as
//   the failing reply before it from the same device (the repeat of a
//   presence, identity, memory read or key status request): the device sends
//   these bytes, and they do not carry our CRC. Line noise that garbles two
//   answers identically is rare (for one random bit flip in each of two
//   4-byte answers, 1 in 32 of the already rare cases where both are hit),
//   and the judgement is not for ever: the device is still computed, and
//   PassesToTrust passes in a row switch checking back on.
// - Replies shorter than MinEvidenceLength are no evidence either way (a
//   refusal of two bytes is not a frame).
class ReplyCrc
{
public:
    static constexpr int PassesToTrust = 3;
    static constexpr int MinEvidenceLength = 3;
    // The device key of the USB interface itself (bus devices use their
    // address).
    static constexpr int Interface = 0x100;

    enum class Judgement { Undecided, Checked, NoCrc };

    // Judges a reply of `length` bytes whose last byte is taken as its CRC.
    // True to take it.
    bool take(int device, const quint8 *frame, int length, quint8 seed);
    Judgement judgement(int device) const;
    bool undecided(int device) const { return judgement(device) == Judgement::Undecided; }
    bool checked(int device) const { return judgement(device) == Judgement::Checked; }
    bool sendsNoCrc(int device) const { return judgement(device) == Judgement::NoCrc; }

    // Called when a device is found to send no usable CRC, and when one found
    // so earlier shows CRCs again (`noCrc` false).
    std::function<void(int device, bool noCrc)> onJudged;

private:
    struct State
    {
        Judgement judgement = Judgement::Undecided;
        int passes = 0;
        QByteArray lastPass;
        QByteArray lastFailure;
    };
    std::map<int, State> m_devices;
};
