/*
 * Implements the UsbBridge calls over plain public fields so a test can script a device and then
 * inspect what the code under test did. Tests fill descriptions, replies and the fail counters
 * first, then read log (drained with take()), written and readTimeouts. Only the handle from the
 * latest successful open is valid and close clears it, so every handle check goes through valid().
 * Pending read data lives in m_pending between a write and the reads that follow it.
 */
#pragma once

#include "link/usbbridge.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstring>

// A scripted bridge for link and codec tests. Every call is logged as a short
// text; each write takes the next reply script (a list of reads) and reads
// past the script time out with nothing. Operations fail on their n-th call
// (1-based) when told to.
class FakeBridge : public UsbBridge
{
public:
    struct Read
    {
        int status = Success;
        QByteArray bytes;
    };
    using Script = QList<Read>;

    QList<QByteArray> descriptions = {"Fake interface"};
    QList<Script> replies; // one script per write, in order
    QStringList log;
    QList<QByteArray> written;
    QList<int> readTimeouts; // the read timeout in force at every read
    int readTimeoutMs = 0;
    int writeTimeoutMs = 0;

    int failOpenAt = 0;
    int failLineControlAt = 0;
    int failFlowControlAt = 0;
    int failBaudAt = 0;
    int failTimeoutsAt = 0;
    int failFlushAt = 0;
    int failWriteAt = 0;
    int shortWriteAt = 0; // writes one byte less than asked

    int deviceCount() override { return descriptions.size(); }
    QByteArray productDescription(int index) override { return descriptions.value(index); }

    int open(int index, Handle *handle) override
    {
        log << QStringLiteral("open %1").arg(index);
        *handle = 0;
        // The open count rises on every call, before the index check, so failOpenAt counts failed
        // opens too; on failure the handle is 0 and the open handle stays as it was.
        if (++m_opens == failOpenAt || index < 0 || index >= descriptions.size())
            return DeviceNotFound;
        *handle = ++m_lastHandle;
        m_open = *handle;
        return Success;
    }
    int close(Handle handle) override
    {
        log << QStringLiteral("close %1").arg(handle);
        if (!valid(handle))
            return InvalidHandle;
        m_open = 0;
        return Success;
    }
    int read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead) override
    {
        // Every read records the timeout in force, even one on an invalid handle or with nothing
        // pending.
        readTimeouts << readTimeoutMs;
        *bytesRead = 0;
        if (!valid(handle))
            return InvalidHandle;
        if (m_pending.isEmpty())
            return ReadTimedOut;
        Read r = m_pending.takeFirst();
        // A reply longer than the buffer is split with the same status: 10 bytes read into 4 give
        // 4 now and leave 6 first in line.
        if (r.bytes.size() > maxBytes) {
            // The rest stays for the next read.
            m_pending.prepend({r.status, r.bytes.mid(maxBytes)});
            r.bytes.truncate(maxBytes);
        }
        std::memcpy(buffer, r.bytes.constData(), size_t(r.bytes.size()));
        *bytesRead = r.bytes.size();
        return r.status;
    }
    int write(Handle handle, const quint8 *data, int length, int *bytesWritten) override
    {
        // Every write is logged and kept in written before any check, including ones that then
        // fail.
        const QByteArray bytes(reinterpret_cast<const char *>(data), length);
        log << QStringLiteral("write %1").arg(QString::fromLatin1(bytes.toHex(' ')));
        written << bytes;
        *bytesWritten = 0;
        ++m_writes;
        if (!valid(handle) || m_writes == failWriteAt)
            return WriteError;
        *bytesWritten = m_writes == shortWriteAt ? length - 1 : length;
        // Only a successful write, short or not, takes the next script, replacing what the
        // previous one left unread; with no scripts left, reads time out.
        m_pending = replies.isEmpty() ? Script() : replies.takeFirst();
        return Success;
    }
    int flush(Handle handle, bool transmit, bool receive) override
    {
        log << QStringLiteral("flush %1 %2").arg(transmit).arg(receive);
        if (!valid(handle) || ++m_flushes == failFlushAt)
            return DeviceIoFailed;
        return Success;
    }
    int setTimeouts(int readMs, int writeMs) override
    {
        log << QStringLiteral("timeouts %1 %2").arg(readMs).arg(writeMs);
        // No handle is needed, and the values are stored only when the call succeeds.
        if (++m_timeouts == failTimeoutsAt)
            return InvalidParameter;
        readTimeoutMs = readMs;
        writeTimeoutMs = writeMs;
        return Success;
    }
    int setBaudRate(Handle handle, int baud) override
    {
        log << QStringLiteral("baud %1").arg(baud);
        // The counter rises only for a valid handle, since && stops at an invalid one; the same
        // holds for flush, line and flow control.
        return valid(handle) && ++m_bauds != failBaudAt ? Success : InvalidBaudRate;
    }
    int setLineControl(Handle handle, const LineControl &line) override
    {
        const bool n81 =
            line.dataBits == 8 && line.parity == Parity::None && line.stopBits == StopBits::One;
        log << QStringLiteral("line %1").arg(n81 ? "8N1" : "other");
        return valid(handle) && ++m_lines != failLineControlAt ? Success : InvalidParameter;
    }
    int setFlowControl(Handle handle, const FlowControl &flow) override
    {
        const bool plain = flow.cts == InputPin::StatusInput && flow.dsr == InputPin::StatusInput &&
                           flow.dcd == InputPin::StatusInput && !flow.xonXoff;
        log << QStringLiteral("flow dtr=%1 rts=%2 %3")
                   .arg(flow.dtr == OutputPin::HeldActive)
                   .arg(flow.rts == OutputPin::HeldActive)
                   .arg(plain ? "plain" : "handshake");
        return valid(handle) && ++m_flows != failFlowControlAt ? Success : InvalidParameter;
    }

    Handle openHandle() const { return m_open; }
    QStringList take()
    {
        const QStringList l = log;
        log.clear();
        return l;
    }

private:
    bool valid(Handle handle) const { return handle != 0 && handle == m_open; }

    Script m_pending;
    Handle m_open = 0;
    Handle m_lastHandle = 0;
    int m_opens = 0, m_writes = 0, m_flushes = 0, m_timeouts = 0, m_bauds = 0, m_lines = 0,
        m_flows = 0;
};
