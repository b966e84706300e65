#include "usblink.h"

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

int UsbLink::transact(const quint8 *request, int length, quint8 *reply, int capacity)
{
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
    if (b->flush(m_handle, false, true) != UsbBridge::Success)
        return FlushFailed;

    int total = 0;
    int waitedMs = 0; // for the first byte, when a stop flag cuts the wait in slices
    for (;;) {
        quint8 chunk[ReadChunk];
        int got = 0;
        if (total == 0 && m_stop) {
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
        if (total == 0) {
            if (got == 0) {
                if (m_stop && !m_stop->load() && waitedMs < FirstReadTimeoutMs)
                    continue;
                return NoReply;
            }
            // Once the reply has started, 40 ms of quiet end it.
            if (b->setTimeouts(GapTimeoutMs, WriteTimeoutMs) != UsbBridge::Success)
                return TimeoutsFailed;
        } else if (got == 0) {
            return total;
        }
        if (got > capacity - total)
            return ReplyTooLong;
        std::memcpy(reply + total, chunk, size_t(got));
        total += got;
    }
}

void UsbLink::discardLateReplies()
{
    UsbBridge *b = bridge();
    if (!m_handle)
        return;
    int quietMs = 0;
    while (quietMs < FirstReadTimeoutMs && !(m_stop && m_stop->load())) {
        const int slice = m_stop ? CancelSliceMs : FirstReadTimeoutMs;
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
