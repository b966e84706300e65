/*
 * Each run struct holds a session's buffers, a RecordingReporter, a StopFlag and the result, so a
 * test sets fields such as fast, recover or the reporter's onReport, calls run(), then checks ok,
 * the buffers and the reporter. run() points the request into the struct's own QByteArrays and
 * uses a fresh UsbLink, so those buffers must keep their size while it runs.
 */
#pragma once

// One run of each device session against whatever bridge is installed, with
// the buffers a caller would give it and a recording reporter.

#include "simsupport.h"

#include "link/usblink.h"
#include "sessions/sessions.h"

namespace SimSupport {

struct AuditRun
{
    QByteArray audit = QByteArray(130000, '\0');
    // The identity buffer is filled with 0xA5 rather than zero, so it is not all zero before the
    // session writes to it.
    QByteArray identity = QByteArray(256, char(0xA5));
    RecordingReporter reporter;
    StopFlag stop{false};
    bool ok = false;
    bool recover = true;
    bool fast = false;

    void run(int family, int device, int count)
    {
        AuditDownloadRequest request;
        request.recover = recover;
        request.fast = fast;
        // The request holds raw pointers into audit and identity, so neither QByteArray may be
        // resized or reallocated before downloadAudit returns.
        request.auditImage = reinterpret_cast<quint8 *>(audit.data());
        request.identityImage = reinterpret_cast<quint8 *>(identity.data());
        request.device = device;
        request.eventCount = count;
        request.lockFamily = family;
        UsbLink link;
        ok = downloadAudit(link, request, stop, reporter);
    }
};

struct TimeLockRun
{
    QByteArray image = QByteArray(971, char(0xA5));
    bool combined = false;
    RecordingReporter reporter;
    StopFlag stop{false};
    bool ok = false;
    bool fast = false;

    void run()
    {
        auto *b = reinterpret_cast<quint8 *>(image.data());
        TimeLockRequest request;
        request.fast = fast;
        // The 971-byte image is split at fixed offsets: three 112-byte day tables at 0, 112 and
        // 224, closing periods at 336 (240 bytes), opening periods at 576 (240 bytes), and
        // daylight saving from 816 to the end (155 bytes).
        request.dayTables[0] = b;
        request.dayTables[1] = b + 112;
        request.dayTables[2] = b + 224;
        request.closingPeriods = b + 336;
        request.openingPeriods = b + 576;
        request.daylightSaving = b + 816;
        // combinedPeriods points at this struct's own flag, which the test reads after run().
        request.combinedPeriods = &combined;
        UsbLink link;
        ok = downloadTimeLock(link, request, stop, reporter);
    }
};

// A Kestrel lock whose slots carry every identity character and a few log
// entries.
inline Sim::Lock usersLogLock()
{
    Sim::Lock lock;
    lock.address = 2;
    const QByteArray characters = "0123456789ABCDEFxz";
    // The 18 characters repeat across the slots: slot 17 gets 'z' and slot 18 gets '0' again.
    for (int i = 0; i < Sim::UserSlotCount; ++i)
        lock.userSlots[i] = characters[i % characters.size()];
    // Each entry marks usersLog[slot] as used, and installer and status are cut to quint8; slot
    // 103 gets installer 0x55.
    auto entry = [&](int slot, int installer, int status, Sim::DeviceTime time) {
        lock.usersLog[size_t(slot)] = {true, quint8(status), quint8(installer), time};
    };
    entry(1, 0, 0x01, Sim::deviceTime(2024, 2, 5, 7, 56, 10));
    entry(5, 1, 0x01, Sim::deviceTime(2024, 6, 15, 14, 5, 9));
    entry(7, 95, 0x33, Sim::deviceTime(2031, 12, 31, 23, 59, 58));
    entry(97, 94, 0x01, Sim::deviceTime(2024, 3, 4, 0, 0, 1));
    entry(103, 0x55, 0x01, Sim::deviceTime(2025, 1, 2, 3, 4, 5));
    return lock;
}

struct UsersLogRun
{
    QByteArray image = QByteArray(1024, '\0');
    RecordingReporter reporter;
    StopFlag stop{false};
    bool ok = false;
    bool fast = false;

    void run(int interfaceIndex, int lock)
    {
        UsbLink link;
        ok = downloadUsersLog(link, interfaceIndex, lock, reinterpret_cast<quint8 *>(image.data()),
                              stop, reporter, fast);
    }
};

} // namespace SimSupport
