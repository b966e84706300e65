#pragma once

#include "sessionreporter.h"

#include <QtGlobal>

class UsbLink;

// The device sessions. Each runs to its end on the calling thread, talks to
// the interface through `link`, writes its results into the caller's buffers
// in place, reports through `reporter` and returns true only on complete
// success. A set stop flag ends a session quietly before its next exchange;
// every path closes the link.

struct AuditDownloadRequest
{
    quint8 *auditImage = nullptr;    // 130000 bytes, zeroed by the caller
    quint8 *identityImage = nullptr; // 256 bytes
    int device = 1;                  // lock 1..5, or 126 for the keypad
    int eventCount = 0;              // 0 = all the family allows
    int lockFamily = 0;              // 0 Kestrel, 1 Lumo, 2 Varda, 3 Varda two users
    // When a record request had to be repeated, read the records again up
    // to that place and put back a record the first reading skipped; false
    // keeps the first reading with a warning.
    bool recover = true;
    // Fast mode (see BusExchange::setFast): off unless the user asks.
    bool fast = false;
    // When given: what the archive keeps of the download's trouble on the
    // line, in English ("record 7012 read again", "record 7012 may be
    // missing", "end of session not confirmed"); empty when there was none.
    QStringList *notes = nullptr;
};
bool downloadAudit(UsbLink &link, const AuditDownloadRequest &request, const StopFlag &stop,
                   SessionReporter &reporter);

struct TimeLockRequest
{
    quint8 *dayTables[3] = {nullptr, nullptr, nullptr}; // 112 bytes each
    quint8 *closingPeriods = nullptr;                   // 240 bytes
    quint8 *openingPeriods = nullptr;                   // 240 bytes
    quint8 *daylightSaving = nullptr;                   // 155 bytes
    bool *combinedPeriods = nullptr;                    // layout flag for the caller
    bool fast = false;                                  // fast mode, as for the audit
};
bool downloadTimeLock(UsbLink &link, const TimeLockRequest &request, const StopFlag &stop,
                      SessionReporter &reporter);

// Dallas key transfers in 32-byte blocks (blockCount is 256 for 8192 bytes).
bool writeDallasKey(UsbLink &link, const quint8 *image, int blockCount, const StopFlag &stop,
                    SessionReporter &reporter);
bool readDallasKey(UsbLink &link, quint8 *image, int blockCount, const StopFlag &stop,
                   SessionReporter &reporter);

// The users log of one Kestrel lock (1..5) through interface `interfaceIndex`
// into 104 records of 8 bytes.
bool downloadUsersLog(UsbLink &link, int interfaceIndex, int lock, quint8 *image,
                      const StopFlag &stop, SessionReporter &reporter, bool fast = false);
