#pragma once

#include "usbbridge.h"

#include <QStringList>

#include <atomic>
#include <functional>

// One session's view of the USB interface: open a bridge device with the line
// settings the protocol needs, exchange one frame at a time, close.
//
// Bus frames to the keypad and locks need the device opened at 2400 baud with
// DTR inactive; frames to the interface itself (Dallas key reader, security
// module) at 19200 baud with DTR active. Switching is close and reopen.
//
// A link belongs to the thread that uses it: each device session opens, uses
// and closes its own link on its worker thread.
class UsbLink
{
public:
    // How to tell that a reply is complete before the line goes quiet: the
    // whole reply's length as its first bytes state it (0 while unknown or
    // when they state none), and the seed of the CRC in its last byte.
    struct ReplyEnd
    {
        std::function<int(const quint8 *reply, int n)> length;
        quint8 seed = 0;
        // Fast mode: end a complete reply after the guard (see transact).
        bool fast = false;
    };

    // Negative results of transact.
    enum Result {
        TimeoutsFailed = -102, // setting the library's timeouts failed
        FlushFailed = -120,    // flushing the queues failed
        WriteFailed = -121,    // the write failed or wrote fewer bytes than asked
        ReadFailed = -122,     // a read failed with a status other than 0 or 13
        NoReply = -123,        // the first read returned no bytes
        ReplyTooLong = -124,   // the reply does not fit into the reply capacity
    };

    static constexpr int FirstReadTimeoutMs = 800; // covers the device's reaction time
    static constexpr int GapTimeoutMs = 40;        // a reply ends after 40 ms of quiet
    static constexpr int WriteTimeoutMs = 600;
    static constexpr int ReadChunk = 128;
    static constexpr int CancelSliceMs = 50;      // how soon a stop flag ends the wait for a reply
    static constexpr int LateReplyLimitMs = 2000; // the longest wait for late replies
    static constexpr int BusBaud = 2400;
    static constexpr int InterfaceBaud = 19200;

    // Uses the process-wide bridge (UsbBridge::instance()), or `bridge` when
    // given.
    explicit UsbLink(UsbBridge *bridge = nullptr);
    ~UsbLink();
    UsbLink(const UsbLink &) = delete;
    UsbLink &operator=(const UsbLink &) = delete;

    // Opens bridge device `deviceIndex` with 8N1, RTS held active, DTR held
    // active or inactive, and the baud rate; an open link is closed first. On
    // any failure the device is closed again and the link stays closed.
    bool open(int deviceIndex, bool dtrActive, int baud);
    void close();
    bool isOpen() const { return m_handle != 0; }

    // One exchange: writes `length` request bytes, then collects the reply
    // until the line has been quiet for 40 ms (800 ms for the first byte).
    // A leading exact copy of the request (a line that echoes) is not part
    // of the reply. Returns the number of reply bytes stored, or a negative
    // Result. Bytes are never stored beyond `capacity`.
    //
    // With `end` given, a reply that falls quiet for 40 ms short of the
    // length it states gets the first-read time once more for the rest (a
    // device that pauses between bytes on a busy line). In fast mode
    // (end->fast), a reply whose stated length has arrived and whose CRC
    // passes is complete after a guard of 3.5 character times of quiet
    // instead of 40 ms; a byte that comes within the guard (or behind the
    // stated length) is collected by the 40 ms rule as usual, and
    // replyRanOn() then says so.
    int transact(const quint8 *request, int length, quint8 *reply, int capacity,
                 const ReplyEnd *end = nullptr);
    bool replyRanOn() const { return m_ranOn; }
    // 3.5 character times at the line's rate, in whole milliseconds.
    int guardMs() const;

    // After an exchange that had to be repeated: a reply to the first attempt
    // may still be on its way, and it must not be taken for the answer to the
    // next request. Reads and throws away whatever comes until the line has
    // been quiet for the first-read time, or LateReplyLimitMs have passed.
    void discardLateReplies();

    // A session's stop flag (or null): while it is set no exchange waits
    // longer than CancelSliceMs for a reply that has not begun; the exchange
    // then ends as one without an answer.
    void setStopFlag(const std::atomic_bool *stop) { m_stop = stop; }

    // "%1 - %2" with the product description and the index of every attached
    // interface.
    static QStringList listInterfaces();

private:
    UsbBridge *bridge() const;

    UsbBridge *m_bridge;               // the given bridge, or null for the installed one
    UsbBridge *m_openBridge = nullptr; // the bridge the handle belongs to
    UsbBridge::Handle m_handle = 0;
    int m_baud = BusBaud;
    bool m_ranOn = false;
    const std::atomic_bool *m_stop = nullptr;
};
