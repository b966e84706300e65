#pragma once

#include <QtGlobal>

#include <functional>
#include <map>

// Where a reply frame ends. Replies are frames like the requests, with the
// CRC-8 in their last byte; some carry their length in a byte of their own,
// the others have one fixed length for each kind of answer.
namespace ReplyFrame {
// The length a bus reply to `command` must have, judged from its first
// bytes; 0 when fewer than three bytes arrived.
int busLength(quint8 command, const quint8 *reply, int n);
// Interface replies carry their length in byte 0; 0 when nothing arrived.
int interfaceLength(const quint8 *reply, int n);
} // namespace ReplyFrame

// Whether the devices of one session protect their replies with the frame's
// CRC-8, and whether one reply passes.
//
// Every device starts undecided. The first reply (of the right length) whose
// CRC matches shows that the device sends CRCs: from then on a reply that
// fails it was garbled on the line and is taken as lost. Only when the first
// FirstRepliesToJudge replies of a device ALL fail, while their length and
// code are right, does the session conclude that this device sends no usable
// CRC and judge its replies by length and code alone, as before; a single
// garbled reply never leads there. While a device is undecided a failing
// reply is not taken, so its exchange may be asked up to FirstRepliesToJudge
// times.
class ReplyCrc
{
public:
    static constexpr int FirstRepliesToJudge = 3;
    // The device key of the USB interface itself (bus devices use their
    // address).
    static constexpr int Interface = 0x100;

    // Judges a reply frame of `length` bytes whose CRC byte is the last one.
    // True to take it.
    bool take(int device, const quint8 *frame, int length, quint8 seed);
    bool undecided(int device) const;
    bool sendsNoCrc(int device) const;

    // Called once, when a device is found to send no usable CRC.
    std::function<void(int device)> onNoCrc;

private:
    struct State
    {
        bool decided = false;
        bool checked = false; // decided: true sends CRCs, false does not
        int failures = 0;     // while undecided
    };
    std::map<int, State> m_devices;
};
