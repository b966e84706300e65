#include "usblink.h"

#include "protocol/crc8.h"

#include <cstring>

UsbLink::UsbLink(UsbBridge *bridge) : m_bridge(bridge) {}

UsbLink::~UsbLink()
{
    close();
}

UsbBridge *UsbLink::bridge() const
{
    if (m_openBridge)
        return m_openBridge;
    return m_bridge ? m_bridge : UsbBridge::instance();
}

bool UsbLink::open(int deviceIndex, bool dtrActive, int baud)
{
    if (m_handle)
        close();
    UsbBridge *b = bridge();
    UsbBridge::Handle handle = 0;
    if (b->open(deviceIndex, &handle) != UsbBridge::Success || handle == 0)
        return false;

    UsbBridge::FlowControl flow;
    flow.cts = UsbBridge::InputPin::StatusInput;
    flow.rts = UsbBridge::OutputPin::HeldActive;
    flow.dtr = dtrActive ? UsbBridge::OutputPin::HeldActive : UsbBridge::OutputPin::HeldInactive;
    flow.dsr = UsbBridge::InputPin::StatusInput;
    flow.dcd = UsbBridge::InputPin::StatusInput;
    flow.xonXoff = false;

    if (b->setLineControl(handle, UsbBridge::LineControl()) != UsbBridge::Success ||
        b->setFlowControl(handle, flow) != UsbBridge::Success ||
        b->setBaudRate(handle, baud) != UsbBridge::Success) {
        b->close(handle);
        return false;
    }
    m_handle = handle;
    m_openBridge = b;
    m_baud = baud;
    // A failed flush here is caught by the next exchange, which flushes again.
    b->flush(handle, true, true);
    return true;
}

void UsbLink::close()
{
    if (m_handle)
        bridge()->close(m_handle);
    m_handle = 0;
    m_openBridge = nullptr;
}

int UsbLink::guardMs() const
{
    // 3.5 characters of 10 bits each, rounded up.
    return (35 * 1000 + qMax(1, m_baud) - 1) / qMax(1, m_baud);
}

int UsbLink::transact(const quint8 *request, int length, quint8 *reply, int capacity,
                      const ReplyEnd *end)
{
    m_ranOn = false;
    if (length < 0 || (length > 0 && !request) || capacity < 0 || (capacity > 0 && !reply))
        return WriteFailed;
    UsbBridge *b = bridge();

    if (b->setTimeouts(FirstReadTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
        return TimeoutsFailed;
    if (b->flush(m_handle, true, true) != UsbBridge::Success)
        return FlushFailed;
    int written = 0;
    if (b->write(m_handle, request, length, &written) != UsbBridge::Success || written < length)
        return WriteFailed;
    // Right after the request was handed over, while it is still on the
    // wire: nothing here can be its answer yet.
    if (b->flush(m_handle, false, true) != UsbBridge::Success)
        return FlushFailed;

    // A line that hears itself (a two-wire bus) or an interface that echoes
    // hands the request back before the answer. That is told by content: a
    // leading exact copy of the request is dropped, and the wait for the
    // answer starts again behind it. Bytes that began like the request but
    // then differ were the answer after all.
    int total = 0;
    int echoed = length > 0 ? 0 : -1; // request bytes matched so far; -1 decided
    // Nothing of the answer yet: no byte at all, or only a whole echo.
    auto nothingYet = [&] { return total == 0 && (echoed <= 0 || echoed == length); };
    auto heldEcho = [&] { return echoed > 0 && echoed < length; };

    int waitedMs = 0; // for the first byte, when a stop flag cuts the wait in slices
    bool gapTimeout = false;
    bool guarding = false;      // a complete reply, waiting out the guard
    bool waitedForRest = false; // a reply short of its stated length got more time
    for (;;) {
        quint8 chunk[ReadChunk];
        int got = 0;
        if (nothingYet() && m_stop) {
            // A silent device must not hold Cancel for the whole first-read
            // time: wait in slices and look at the flag between them.
            const int slice = qMin(CancelSliceMs, FirstReadTimeoutMs - waitedMs);
            if (b->setTimeouts(slice, WriteTimeoutMs) != UsbBridge::Success)
                return TimeoutsFailed;
            waitedMs += slice;
        }
        const int status = b->read(m_handle, chunk, ReadChunk, &got);
        if (status != UsbBridge::Success && status != UsbBridge::ReadTimedOut)
            return ReadFailed;
        got = qBound(0, got, ReadChunk);
        if (guarding) {
            if (got == 0)
                return total;
            // More after a complete reply: this device's replies do not
            // end where they say; the 40 ms rule collects the rest.
            guarding = false;
            m_ranOn = true;
            if (b->setTimeouts(GapTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
                return TimeoutsFailed;
        }
        if (got == 0) {
            if (nothingYet()) {
                if (m_stop && !m_stop->load() && waitedMs < FirstReadTimeoutMs)
                    continue;
                return NoReply;
            }
            // Bytes that began like the request and then stopped: the
            // answer after all.
            if (heldEcho()) {
                if (echoed > capacity - total)
                    return ReplyTooLong;
                std::memcpy(reply + total, request, size_t(echoed));
                total += echoed;
            }
            // Quiet short of the length the reply states: its rest may still
            // come, once.
            if (end && !waitedForRest && !heldEcho()) {
                const int stated = end->length(reply, total);
                if (stated > total && stated <= capacity) {
                    waitedForRest = true;
                    gapTimeout = false;
                    if (b->setTimeouts(FirstReadTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
                        return TimeoutsFailed;
                    continue;
                }
            }
            return total;
        }

        // What this chunk adds to the reply, the echo taken out.
        quint8 add[ReadChunk + ReadChunk];
        int adding = 0;
        for (int i = 0; i < got; ++i) {
            if (echoed >= 0 && echoed < length) {
                if (chunk[i] == request[echoed]) {
                    ++echoed;
                    continue;
                }
                // Not an echo: what matched so far belongs to the answer.
                while (adding < echoed && adding < int(sizeof add))
                    add[adding] = request[adding], ++adding;
                echoed = -1;
            }
            if (echoed == length)
                echoed = -1; // the echo is behind us; this is the answer
            if (adding < int(sizeof add))
                add[adding++] = chunk[i];
        }
        if (adding == 0 && nothingYet()) {
            // Only the echo so far: the answer's first byte gets the whole
            // first-read time again.
            waitedMs = 0;
            gapTimeout = false;
            if (b->setTimeouts(FirstReadTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
                return TimeoutsFailed;
            continue;
        }
        if (!gapTimeout) {
            // Once the reply has started, 40 ms of quiet end it.
            gapTimeout = true;
            if (b->setTimeouts(GapTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
                return TimeoutsFailed;
        }
        if (adding > capacity - total)
            return ReplyTooLong;
        std::memcpy(reply + total, add, size_t(adding));
        total += adding;

        if (end && end->fast && !m_ranOn) {
            const int stated = end->length(reply, total);
            if (stated >= 2 && total >= stated &&
                crc8(reply, stated - 1, end->seed) == reply[stated - 1]) {
                if (total > stated) {
                    m_ranOn = true;
                } else {
                    guarding = true;
                    if (b->setTimeouts(guardMs(), WriteTimeoutMs) != UsbBridge::Success)
                        return TimeoutsFailed;
                }
            }
        }
    }
}

void UsbLink::discardLateReplies()
{
    UsbBridge *b = bridge();
    if (!m_handle)
        return;
    // Waits for the first-read time of quiet, but never longer than
    // LateReplyLimitMs in all: a line that keeps chattering must not hold
    // the session. What is still coming then is cleared by the flush before
    // the next request.
    const qint64 start = b->clockMs();
    int quietMs = 0;
    while (quietMs < FirstReadTimeoutMs && !(m_stop && m_stop->load())) {
        const qint64 left = LateReplyLimitMs - (b->clockMs() - start);
        if (left <= 0)
            return;
        const int slice =
            int(qMin<qint64>(m_stop ? CancelSliceMs : FirstReadTimeoutMs - quietMs, left));
        if (b->setTimeouts(slice, WriteTimeoutMs) != UsbBridge::Success)
            return;
        quint8 chunk[ReadChunk];
        int got = 0;
        const int status = b->read(m_handle, chunk, ReadChunk, &got);
        if (status != UsbBridge::Success && status != UsbBridge::ReadTimedOut)
            return;
        quietMs = got > 0 ? 0 : quietMs + slice;
    }
}

QStringList UsbLink::listInterfaces()
{
    QStringList list;
    UsbBridge *bridge = UsbBridge::instance();
    const int count = bridge->deviceCount();
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1 - %2")
                    .arg(QString::fromUtf8(bridge->productDescription(i)))
                    .arg(i);
    return list;
}
