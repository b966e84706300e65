/*
 * Checks the audit decoding routines on hand-built byte images and event lists. decodeAuditImage
 * reads 8-byte lock records and stops at an end marker or at the end of the area.
 * decodeKeyAuditBlock reads 6-byte key records into the keypad or lock list. mergeEventLists
 * interleaves keypad events into the newest-first lock list by time. resolveDynamicUsers rewrites
 * or drops events that depend on their neighbours. Lists are compared as strings of
 * time/event/user/device so that one comparison covers order and every field.
 */
#include "audit/auditdecoder.h"

#include <QtTest>
#include <vector>

using namespace AuditDecoder;

namespace {
using Record = std::array<quint8, 8>;

// Lays the records end to end from offset 0 in a zero-filled buffer of 64 bytes, room for eight
// records, unless a size is given. A zero record follows the last given record whenever fewer than
// eight are given, so each image ends with the all-zero end marker.
std::vector<quint8> image(std::initializer_list<Record> records, int size = 64)
{
    // Zero fill matters: the trailing zero bytes form the record that ends decoding.
    std::vector<quint8> bytes(size, 0);
    int offset = 0;
    for (const Record &r : records) {
        std::copy(r.begin(), r.end(), bytes.begin() + offset);
        offset += 8;
    }
    return bytes;
}

// Builds an expected event; the device defaults to 1, the value the decoder tests pass for the
// lock.
AuditEvent ev(qint64 time, int code, int user, int device = 1)
{
    AuditEvent e;
    e.time = time;
    e.event = quint32(code);
    e.user = user;
    e.device = quint8(device);
    return e;
}

// Joins the events as "time/event/user/device" with spaces, e.g. "3600/5/7/3 -1/38/1/3", so a
// failed comparison shows the whole list in order.
QString describe(const AuditEventList &list)
{
    QStringList parts;
    for (const AuditEvent &e : list)
        parts << QStringLiteral("%1/%2/%3/%4").arg(e.time).arg(e.event).arg(e.user).arg(e.device);
    return parts.join(QLatin1Char(' '));
}
} // namespace

class TestAuditDecoder : public QObject
{
    Q_OBJECT

private slots:
    void endMarkers_data();
    void endMarkers();
    void recordFields();
    void invalidDatesAndTimes();
    void fullImageStopsAtArea();
    void keyBlocks();
    void merge_data();
    void merge();
    void dynamicUsers_data();
    void dynamicUsers();
};

// Each row gives an image and how many lock events decoding yields before it meets an end marker.
void TestAuditDecoder::endMarkers_data()
{
    QTest::addColumn<std::vector<quint8>>("bytes");
    QTest::addColumn<int>("count");
    // Bytes are the year since 2000, month, day, hour, minute and second, then event and user, as
    // recordFields confirms.
    const Record a{18, 3, 5, 17, 4, 9, 5, 7};
    const Record zero{0, 0, 0, 0, 0, 0, 0, 0};
    // The same record with byte 6 set to 0x21, and below to 0x26; either value there ends the list
    // like an all-zero record.
    Record bang = a;
    bang[6] = 0x21;
    Record amp = a;
    amp[6] = 0x26;
    // A marker in the first record yields no events, even with a valid record after it.
    QTest::newRow("all-zero first record") << image({zero, a}) << 0;
    QTest::newRow("0x21 in first record") << image({bang, a}) << 0;
    QTest::newRow("0x26 in first record") << image({amp, a}) << 0;
    // Two records then a zero record: count 2, and the record after the marker is never read.
    QTest::newRow("zero record ends") << image({a, a, zero, a}) << 2;
    QTest::newRow("0x21 in next record ends") << image({a, a, bang, a}) << 2;
    QTest::newRow("0x26 in next record ends") << image({a, amp, a}) << 1;
    // Only a wholly zero record ends decoding; a valid date with event 0 and user 0 is still an
    // event.
    QTest::newRow("zero user and event still decoded") << image({{18, 3, 5, 0, 0, 0, 0, 0}}) << 1;
}

void TestAuditDecoder::endMarkers()
{
    QFETCH(std::vector<quint8>, bytes);
    QFETCH(int, count);
    AuditEventList keypad, lock;
    // A stale keypad event shows that decoding clears the keypad list rather than appending to it.
    keypad.append(ev(1, 1, 1)); // emptied by the decoder
    decodeAuditImage(bytes.data(), int(bytes.size()), 1, keypad, lock);
    QCOMPARE(lock.size(), count);
    QVERIFY(keypad.isEmpty());
}

void TestAuditDecoder::recordFields()
{
    // 2018-03-05 17:04:09, event 98, user 7.
    const auto bytes = image({{18, 3, 5, 17, 4, 9, 98, 7}});
    AuditEventList keypad, lock;
    // Device 126 is passed, and the device is copied into the event unchanged.
    decodeAuditImage(bytes.data(), int(bytes.size()), 126, keypad, lock);
    // A download fills only the lock list, even from the keypad.
    QCOMPARE(lock.size(), 1);
    QVERIFY(keypad.isEmpty());
    // Times count seconds from 2000-01-01 00:00 UTC, so the expected value is computed from the
    // same origin.
    const qint64 expected = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                                .secsTo(QDateTime(QDate(2018, 3, 5), QTime(17, 4, 9), Qt::UTC));
    QCOMPARE(lock[0], ev(expected, 98, 7, 126));
}

void TestAuditDecoder::invalidDatesAndTimes()
{
    // Invalid dates and times do not end decoding: all three records are kept.
    const auto bytes = image({{18, 13, 5, 10, 0, 0, 5, 7},   // month 13
                              {18, 2, 30, 10, 0, 0, 5, 7},   // 30 February
                              {18, 3, 5, 25, 61, 0, 5, 7}}); // impossible time
    AuditEventList keypad, lock;
    decodeAuditImage(bytes.data(), int(bytes.size()), 1, keypad, lock);
    QCOMPARE(lock.size(), 3);
    // An impossible date gives time 0 while event and user are kept.
    QCOMPARE(lock[0].time, qint64(0));
    QCOMPARE(lock[0].event, 5u);
    QCOMPARE(lock[0].user, 7);
    QCOMPARE(lock[1].time, qint64(0));
    // With a valid date and an impossible time, only the time of day is dropped.
    QCOMPARE(lock[2].time, secondsSince2000(2018, 3, 5, 0, 0, 0)); // midnight of that date
}

void TestAuditDecoder::fullImageStopsAtArea()
{
    // A heap block of exactly the area: a read past it is caught by the
    // sanitizer build.
    std::vector<quint8> bytes(AuditImageSize);
    // Fills the whole area with valid records; i % 200 + 2 keeps the user from 2 to 201, so no
    // record is all zero.
    for (int i = 0; i < AuditImageSize / 8; ++i) {
        // Byte 6 is 5 in every record, never 0x21 or 0x26, so no record is an end marker.
        const Record r{20, 1, 1, 0, 0, 0, 5, quint8(i % 200 + 2)};
        std::copy(r.begin(), r.end(), bytes.begin() + i * 8);
    }
    AuditEventList keypad, lock;
    decodeAuditImage(bytes.data(), int(bytes.size()), 2, keypad, lock);
    // 16250 records, which fills the whole area at 8 bytes each, are all decoded and reading stops
    // at the area's end.
    QCOMPARE(lock.size(), 16250);
}

void TestAuditDecoder::keyBlocks()
{
    // Two records then a zero record; the area holds a partial record too.
    const quint8 area[] = {0x00, 0x00, 0x0E, 0x10, 5,  7, // 3600 s
                           0xFF, 0xFF, 0xFF, 0xFF, 38, 1, // -1: negative times are kept
                           0,    0,    0,    0,    0,  0, 1, 2, 3, 4, 5, 6, 7};
    AuditEventList keypad, lock;
    // A length of 12 covers exactly the first two records; device 3 sends them to the lock list,
    // and the device byte in each event is 3.
    decodeKeyAuditBlock(3, area, 12, keypad, lock);
    // 0xFFFFFFFF is read as -1 and kept.
    QCOMPARE(describe(lock), QStringLiteral("3600/5/7/3 -1/38/1/3"));
    // Device 126 sends the records to the keypad list, and the list is appended to.
    decodeKeyAuditBlock(126, area, int(sizeof area), keypad, lock);
    QCOMPARE(keypad.size(), 2); // stops at the zero record
    // 11 bytes hold one whole record and 5 left over: the first record is decoded, the remainder
    // is ignored.
    const quint8 partial[] = {0, 0, 0, 1, 5, 7, 0, 0, 0, 2, 5};
    decodeKeyAuditBlock(1, partial, int(sizeof partial), keypad, lock);
    // The lock list held two events, so one more makes three.
    QCOMPARE(lock.size(), 3); // only whole records
}

void TestAuditDecoder::merge_data()
{
    // Lock lists are newest first; keypad events come with device 126 so their place in the merged
    // string is visible.
    QTest::addColumn<AuditEventList>("lock");
    QTest::addColumn<AuditEventList>("keypad");
    QTest::addColumn<QString>("merged");
    const int h = 3600;
    // A keypad event goes after every lock event at least as new, here after the equal 10 h one
    // and before 9 h.
    QTest::newRow("keypad between equal and older")
        << AuditEventList{ev(11 * h, 5, 2), ev(10 * h, 5, 3), ev(9 * h, 5, 4)}
        << AuditEventList{ev(10 * h, 5, 9, 126)}
        << "39600/5/2/1 36000/5/3/1 36000/5/9/126 32400/5/4/1";
    // No lock event is older, so the keypad event is appended.
    QTest::newRow("keypad older than all ends last")
        << AuditEventList{ev(11 * h, 5, 2), ev(10 * h, 5, 3)} << AuditEventList{ev(h, 5, 9, 126)}
        << "39600/5/2/1 36000/5/3/1 3600/5/9/126";
    // Newer than every lock event, it is placed before them all.
    QTest::newRow("keypad newest goes first")
        << AuditEventList{ev(10 * h, 5, 2)} << AuditEventList{ev(12 * h, 5, 9, 126)}
        << "43200/5/9/126 36000/5/2/1";
    // The lock event at time 0 is passed over, and the 6 h keypad event lands before the 5 h one.
    QTest::newRow("lock without time is never an insertion point")
        << AuditEventList{ev(0, 5, 2), ev(5 * h, 5, 3)} << AuditEventList{ev(6 * h, 5, 9, 126)}
        << "0/5/2/1 21600/5/9/126 18000/5/3/1";
    // After the 8 h event is placed between 10 h and 5 h, the timeless keypad event follows it at
    // the same place.
    QTest::newRow("keypad without time goes to the cursor")
        << AuditEventList{ev(10 * h, 5, 2), ev(5 * h, 5, 3)}
        << AuditEventList{ev(8 * h, 5, 9, 126), ev(0, 1, 8, 126)}
        << "36000/5/2/1 28800/5/9/126 0/1/8/126 18000/5/3/1";
    // With an empty lock list the keypad events are taken as given, not sorted.
    QTest::newRow("only keypad keeps block order")
        << AuditEventList{} << AuditEventList{ev(h, 5, 1, 126), ev(2 * h, 5, 2, 126)}
        << "3600/5/1/126 7200/5/2/126";
    // The 11 h event is newer than 10 h but still follows the 9 h one: the insertion point never
    // moves back.
    QTest::newRow("keypad events keep their order after the cursor")
        << AuditEventList{ev(10 * h, 5, 2), ev(2 * h, 5, 3)}
        << AuditEventList{ev(9 * h, 5, 8, 126), ev(11 * h, 5, 9, 126)}
        << "36000/5/2/1 32400/5/8/126 39600/5/9/126 7200/5/3/1";
}

void TestAuditDecoder::merge()
{
    QFETCH(AuditEventList, lock);
    QFETCH(AuditEventList, keypad);
    QFETCH(QString, merged);
    // mergeEventLists returns a new list; the lists it is given are compared only through that
    // result.
    QCOMPARE(describe(mergeEventLists(lock, keypad)), merged);
}

void TestAuditDecoder::dynamicUsers_data()
{
    QTest::addColumn<AuditEventList>("events");
    QTest::addColumn<QString>("resolved");
    // User 93 next to an event 98 is replaced by a value derived from the companion's user 7; the
    // companion stays.
    QTest::newRow("companion follows")
        << AuditEventList{ev(9, 5, 93), ev(8, 98, 7)} << "9/5/10519/1 8/98/7/1";
    // A companion before the event is found as well when another event follows.
    QTest::newRow("companion precedes") << AuditEventList{ev(9, 98, 7), ev(8, 5, 93), ev(7, 5, 2)}
                                        << "9/98/7/1 8/5/10519/1 7/5/2/1";
    // Here the 93 event is last, and it keeps 93 although an event 98 precedes it.
    QTest::newRow("last event never gets a companion")
        << AuditEventList{ev(9, 98, 7), ev(8, 5, 93)} << "9/98/7/1 8/5/93/1";
    // Without an adjacent event 98, user 93 is left as it is.
    QTest::newRow("no companion keeps 93")
        << AuditEventList{ev(9, 5, 93), ev(8, 5, 2)} << "9/5/93/1 8/5/2/1";
    // Event 17 with user 93 makes a following event 2 with user 0 be removed; other events stay.
    QTest::newRow("dynamic codes enabled drops the master's code")
        << AuditEventList{ev(9, 17, 93), ev(8, 2, 0), ev(7, 5, 3)} << "9/17/93/1 7/5/3/1";
    // An event 1 with user 0 after it is kept.
    QTest::newRow("only a master code 2 is dropped")
        << AuditEventList{ev(9, 17, 93), ev(8, 1, 0)} << "9/17/93/1 8/1/0/1";
    // The follower of a resolved 93 is not removed, and the later event 2 is not adjacent to the
    // event 17, so it stays too.
    QTest::newRow("resolved 93 with code 17 keeps its follower")
        << AuditEventList{ev(9, 17, 93), ev(8, 100, 4), ev(7, 2, 0)}
        << "9/17/11028/1 8/100/4/1 7/2/0/1";
    // Removing the last event leaves a shorter list.
    QTest::newRow("list shrinks at its end")
        << AuditEventList{ev(9, 17, 93), ev(8, 2, 0)} << "9/17/93/1";
}

void TestAuditDecoder::dynamicUsers()
{
    QFETCH(AuditEventList, events);
    QFETCH(QString, resolved);
    // Changes the list in place, including its length.
    resolveDynamicUsers(events);
    QCOMPARE(describe(events), resolved);
}

QTEST_GUILESS_MAIN(TestAuditDecoder)
#include "tst_auditdecoder.moc"
