#pragma once

#include <QByteArray>

#include "auditevent.h"

// Audit records as the devices deliver them:
//  - a download fills the audit image with 8-byte records
//    (year-2000, month, day, hour, minute, second, event, user);
//  - a Dallas key audit block holds 6-byte records
//    (signed 32-bit big-endian seconds since 2000-01-01, event, user).
namespace AuditDecoder {

constexpr int DownloadRecordSize = 8;
constexpr int KeyRecordSize = 6;
constexpr int AuditImageSize = 130000; // room for 16250 download records

// Seconds since 2000-01-01 00:00:00 for a wall-clock date and time; 0 when the
// date is not a calendar date. An impossible time of day counts as midnight.
qint64 secondsSince2000(int year, int month, int day, int hour, int minute, int second);

// The eight bytes a download stores for one record, as the decoder reads
// them: year - 2000, month, day, hour, minute, second, event code, user byte.
// The one encoder of records (the simulated devices, the demo archive and
// the test fixtures all write through it).
QByteArray encodeDownloadRecord(int year, int month, int day, int hour, int minute, int second,
                                int event, int user);
// The same for a time in seconds since 2000-01-01 00:00:00 (wall clock).
QByteArray encodeDownloadRecord(qint64 secondsSince2000, int event, int user);

// Decodes a download's audit image (size bytes) into `lock`; both lists are
// emptied first. Stops at an all-zero record and before a record whose event
// byte is 0x21 or 0x26; never reads past `size`.
void decodeAuditImage(const quint8 *image, int size, quint8 device, AuditEventList &keypad,
                      AuditEventList &lock);

// Appends the whole 6-byte records of one key audit block (area of `size`
// bytes) to `keypad` (device 126) or `lock`; stops at an all-zero record.
void decodeKeyAuditBlock(quint8 device, const quint8 *area, int size, AuditEventList &keypad,
                         AuditEventList &lock);

// Lock events in order, with the keypad events merged in by time.
AuditEventList mergeEventLists(const AuditEventList &lock, const AuditEventList &keypad);

// Completes dynamic user numbers from their companion events and removes the
// master's code entry that follows "dynamic codes enabled".
void resolveDynamicUsers(AuditEventList &events);

// The whole chain for one download image: decode, merge, resolve.
AuditEventList eventsFromDownload(const quint8 *image, int size, quint8 device);

} // namespace AuditDecoder
