/*
 * Turns raw device audit bytes into AuditEvent lists and turns times back into download records. A
 * download image goes through decodeAuditImage into the lock list. mergeEventLists then slots
 * keypad events in by time, and resolveDynamicUsers rewrites user 93 entries from a neighbouring
 * companion event; eventsFromDownload runs these three steps in that order. Key audit blocks only
 * append, so several blocks can be collected before merging.
 */
#include "auditdecoder.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace AuditDecoder {

qint64 secondsSince2000(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    static const qint64 epochDay = QDate(2000, 1, 1).toJulianDay();
    // Counts whole days through Julian day numbers, then adds the time of day: 2000-01-02 00:00:01
    // gives 86400 + 1 = 86401. A date before 2000 gives a negative count.
    qint64 seconds = (date.toJulianDay() - epochDay) * 86400;
    if (QTime::isValid(hour, minute, second, 0))
        seconds += hour * 3600 + minute * 60 + second;
    return seconds;
}

namespace {

bool endsList(quint8 eventByte)
{
    return eventByte == 0x21 || eventByte == 0x26;
}

} // namespace

void decodeAuditImage(const quint8 *image, int size, quint8 device, AuditEventList &keypad,
                      AuditEventList &lock)
{
    keypad.clear();
    lock.clear();
    const int records = size / DownloadRecordSize;
    // Testing records == 0 first means image[6] is never read from an image shorter than one
    // record. If the first record's event byte is 0x21 or 0x26, the result is empty.
    if (records == 0 || endsList(image[6]))
        return;
    lock.reserve(records);
    for (int i = 0; i < records; ++i) {
        const quint8 *r = image + i * DownloadRecordSize;
        bool allZero = true;
        for (int b = 0; b < DownloadRecordSize; ++b)
            allZero = allZero && r[b] == 0;
        if (allZero)
            break;
        AuditEvent e;
        // The year byte is an offset from 2000: the bytes 24, 3, 15, 10, 30, 0 give 2024-03-15
        // 10:30:00.
        e.time = secondsSince2000(2000 + r[0], r[1], r[2], r[3], r[4], r[5]);
        e.event = r[6];
        e.user = r[7];
        e.device = device;
        lock.append(e); // a download never fills the keypad list
        // The next record is checked only when it exists, so the stop comes before that record is
        // appended and nothing past `size` is read.
        if (i + 1 < records && endsList(r[DownloadRecordSize + 6]))
            break;
    }
}

void decodeKeyAuditBlock(quint8 device, const quint8 *area, int size, AuditEventList &keypad,
                         AuditEventList &lock)
{
    AuditEventList &target = device == KeypadAddress ? keypad : lock;
    for (int offset = 0; offset + KeyRecordSize <= size; offset += KeyRecordSize) {
        const quint8 *r = area + offset;
        if (!(r[0] | r[1] | r[2] | r[3] | r[4] | r[5]))
            break;
        AuditEvent e;
        // The bytes are big-endian: 00 00 01 00 gives 256 seconds. The qint32 cast makes a value
        // with the top bit set count as a time before 2000.
        e.time = qint32(quint32(r[0]) << 24 | quint32(r[1]) << 16 | quint32(r[2]) << 8 | r[3]);
        e.event = r[4];
        e.user = r[5];
        e.device = device;
        target.append(e);
    }
}

AuditEventList mergeEventLists(const AuditEventList &lock, const AuditEventList &keypad)
{
    // Both lists are newest first; a keypad event goes before the first lock
    // event (at or after the cursor) that is strictly older. Lock events
    // without a time are never used as an insertion point, and on equal times
    // the lock event comes first.
    AuditEventList merged;
    merged.reserve(lock.size() + keypad.size());
    merged = lock;
    int j = 0;
    for (const AuditEvent &k : keypad) {
        if (k.time == 0) {
            // A keypad event without a time goes in at the cursor, right after the keypad event
            // placed before it, so events without a time keep their keypad order.
            merged.insert(j, k);
            ++j;
            continue;
        }
        int pos = j;
        // Lock times 50, 30, 10 and a keypad event at 40: pos stops at 30, the first strictly
        // older time. The result is 50, 40, 30, 10 with j = 2, so the next keypad event is
        // searched for only from there.
        while (pos < merged.size() && !(merged[pos].time != 0 && merged[pos].time < k.time))
            ++pos;
        if (pos < merged.size()) {
            merged.insert(pos, k);
            j = pos + 1;
        } else {
            merged.append(k);
            j = merged.size();
        }
    }
    return merged;
}

void resolveDynamicUsers(AuditEventList &events)
{
    for (int i = 0; i < events.size(); ++i) {
        AuditEvent &e = events[i];
        const bool hasNext = i + 1 < events.size();
        if (e.user == 93 && hasNext) {
            auto isCompanion = [](const AuditEvent &c) { return c.event >= 96 && c.event <= 127; };
            const AuditEvent *companion = nullptr;
            if (isCompanion(events[i + 1]))
                companion = &events[i + 1];
            else if (i > 0 && isCompanion(events[i - 1]))
                companion = &events[i - 1];
            if (companion)
                e.user = int(companion->event & 0x1F) * 256 + companion->user + 10000;
        }
        // "Dynamic codes enabled" is followed by the master's valid code,
        // which belongs to the same action and is not shown.
        if (e.user == 93 && e.event == 17 && i + 1 < events.size() && events[i + 1].user == 0 &&
            events[i + 1].event == 2)
            events.remove(i + 1);
    }
}

AuditEventList eventsFromDownload(const quint8 *image, int size, quint8 device)
{
    AuditEventList keypad, lock;
    decodeAuditImage(image, size, device, keypad, lock);
    AuditEventList events = mergeEventLists(lock, keypad);
    resolveDynamicUsers(events);
    return events;
}

QByteArray encodeDownloadRecord(int year, int month, int day, int hour, int minute, int second,
                                int event, int user)
{
    const int fields[DownloadRecordSize] = {year - 2000, month,  day,   hour,
                                            minute,      second, event, user};
    QByteArray record(DownloadRecordSize, '\0');
    for (int i = 0; i < DownloadRecordSize; ++i)
        record[i] = char(fields[i]);
    return record;
}

QByteArray encodeDownloadRecord(qint64 secondsSince2000, int event, int user)
{
    // The epoch is UTC, so addSecs counts plain seconds with no zone or daylight-saving shift:
    // 86401 gives 2000-01-02 00:00:01.
    static const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime t = epoch.addSecs(secondsSince2000);
    return encodeDownloadRecord(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                t.time().minute(), t.time().second(), event, user);
}

} // namespace AuditDecoder
