// The Dallas audit key image: the empty key, the check words, the walk over
// the typed blocks and what the window shows for a key.
#include "auditfixtures.h"
#include "base/version.h"
#include "testsupport.h"

#include "audit/auditdecoder.h"
#include "audit/dallaskeyimage.h"
#include "mainwindow/mainwindow.h"

#include <QtTest>

using namespace Fixtures;
using DallasKey::KeyImageContent;

namespace {

// Only a pointer goes to the parser, with no length. The identity starts as the one given, so
// tests can show which fields the key leaves untouched.
KeyImageContent parse(const QByteArray &raw, const DeviceIdentity &identity = DeviceIdentity())
{
    return DallasKey::parseDallasKeyImage(reinterpret_cast<const quint8 *>(raw.constData()),
                                          identity);
}

// The raw image is cut into 128-byte blocks, each ending in a check word. badCheckWordInTheMiddle
// flips byte 4 * 128 + 127 = 639 to break only block 4's check word.
QByteArray keyOf(const QByteArray &dataImage)
{
    return rawKeyImage(dataImage);
}

// Header, download time at 32, lock identity at 42 (L = 85), an audit block
// for lock 1 at 131 with two records (L = 13), end mark at 148.
QByteArray fullExampleData()
{
    // The two zero bytes are the end mark at 148, giving 150 bytes in all. keyRecord takes time,
    // event and user, in that order.
    return keyHeader() + timeBlock(2021, 4, 30, 14, 15, 16) + lockIdentityBlock() +
           auditBlock(1, {keyRecord(700000000, 5, 7), keyRecord(699990000, 249, 7)}) +
           QByteArray(2, '\0');
}

} // namespace

class TestDallasKey : public QObject
{
    Q_OBJECT

private slots:
    void emptyKeyBytes_data();
    void emptyKeyBytes();
    void readBackEmptyKey();
    void firstBlockUnwritten();
    void headerByte4_data();
    void headerByte4();
    void fullExample();
    void badCheckWordInTheMiddle();
    void twoAuditBlocksMergeByTime();
    void unknownBlockType();
    void lengthsThatLie_data();
    void lengthsThatLie();

    void windowShowsKeyMessages_data();
    void windowShowsKeyMessages();
    void windowShowsFullExample();
};

void TestDallasKey::emptyKeyBytes_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<QByteArray>("start");
    // The two rows differ only in byte 4, the marker, and in byte 8.
    QTest::newRow("Lumo") << 0x01
                          << bytes({0x41, 0x55, 0x44, 0x54, 0x01, 0x01, 0x00, 0x20, 0x75, 0x34,
                                    0x01, 0x01, 0x03});
    QTest::newRow("Varda") << 0x21
                           << bytes({0x41, 0x55, 0x44, 0x54, 0x21, 0x01, 0x00, 0x20, 0x55, 0x34,
                                     0x01, 0x01, 0x03});
}

void TestDallasKey::emptyKeyBytes()
{
    QFETCH(int, marker);
    QFETCH(QByteArray, start);
    // The 'x' fill shows any byte buildEmptyKeyImage leaves unwritten. The checks require bytes 0
    // to 127 to be written as data and every byte from 128 on to read 0x55.
    QByteArray raw(DallasKey::RawSize, 'x');
    QCOMPARE(DallasKey::buildEmptyKeyImage(quint8(marker), reinterpret_cast<quint8 *>(raw.data())),
             256);
    QCOMPARE(raw.left(13), start);
    QCOMPARE(raw.mid(13, 115), QByteArray(115, '\0')); // block check word comes out 00 00
    QCOMPARE(raw.mid(128), QByteArray(DallasKey::RawSize - 128, char(0x55)));
}

void TestDallasKey::readBackEmptyKey()
{
    for (quint8 marker : {DallasKey::LumoMarker, DallasKey::VardaMarker}) {
        QByteArray raw(DallasKey::RawSize, '\0');
        DallasKey::buildEmptyKeyImage(marker, reinterpret_cast<quint8 *>(raw.data()));
        const KeyImageContent c = parse(raw);
        QVERIFY(c.empty);
        QVERIFY(!c.dataError);
        QCOMPARE(c.crcErrors, 0);
        // 32 is the header's length, so an empty key ends right after it.
        QCOMPARE(c.endPosition, 32);
        QVERIFY(c.keypad.isEmpty() && c.lock.isEmpty());
    }
}

void TestDallasKey::firstBlockUnwritten()
{
    // The 0x55 fill covers even the header, so the first block is no valid data. It still gives no
    // check-word error.
    const KeyImageContent c = parse(QByteArray(DallasKey::RawSize, char(0x55)));
    QVERIFY(c.dataError);
    QCOMPARE(c.crcErrors, 0);
}

void TestDallasKey::headerByte4_data()
{
    QTest::addColumn<int>("byte4");
    QTest::addColumn<bool>("accepted");
    // Only the two markers used by emptyKeyBytes are accepted.
    QTest::newRow("0x01") << 0x01 << true;
    QTest::newRow("0x21") << 0x21 << true;
    QTest::newRow("0x02") << 0x02 << false;
    QTest::newRow("0x00") << 0x00 << false;
    QTest::newRow("0x41") << 0x41 << false;
    QTest::newRow("0x81") << 0x81 << false;
}

void TestDallasKey::headerByte4()
{
    QFETCH(int, byte4);
    QFETCH(bool, accepted);
    QByteArray data = fullExampleData();
    // Byte 4 is changed in the data before keyOf builds the raw image. A refusal therefore comes
    // from the marker's value, not from a broken check word.
    data[4] = char(byte4);
    const KeyImageContent c = parse(keyOf(data));
    QCOMPARE(c.dataError, !accepted);
    // A refused marker drops both audit records, not only the header.
    QCOMPARE(c.lock.size(), accepted ? 2 : 0);
}

void TestDallasKey::fullExample()
{
    const QByteArray data = fullExampleData();
    QCOMPARE(data.size(), 150);
    // The search finds 43 because the block at 42 opens with a zero byte and its type byte
    // follows.
    QCOMPARE(data.indexOf(char(0x42), 32), 43); // identity block at 42
    DeviceIdentity before;
    before.keypadName = QStringLiteral("from before");
    // The key holds a lock identity only, so the keypad name given beforehand must survive the
    // parse.
    const KeyImageContent c = parse(keyOf(data), before);
    QVERIFY(!c.dataError);
    QVERIFY(!c.empty);
    QCOMPARE(c.crcErrors, 0);
    QCOMPARE(c.endPosition, 148);
    QCOMPARE(c.identityBlocks, 1);
    QCOMPARE(c.identity.downloadTime, QDateTime(QDate(2021, 4, 30), QTime(14, 15, 16), Qt::UTC));
    QCOMPARE(c.identity.lockSerialNumber, QStringLiteral("SN1234567"));
    QCOMPARE(c.identity.timeDelay, QStringLiteral("10"));
    QCOMPARE(c.identity.keypadName, QStringLiteral("from before"));
    QCOMPARE(int(c.identity.users[3]), int(UserState::Installed));
    QCOMPARE(c.lock.size(), 2); // the end mark is no third record
    QCOMPARE(c.lock[0].time, qint64(700000000));
    QCOMPARE(c.lock[0].device, quint8(1));
    QCOMPARE(c.lock[1].event, 249u);
    QVERIFY(c.keypad.isEmpty());
}

void TestDallasKey::badCheckWordInTheMiddle()
{
    // 200 lock records span about ten raw blocks.
    QVector<QByteArray> records;
    for (int i = 0; i < 200; ++i)
        records << keyRecord(800000000 - i * 60, 5, 2 + i % 10);
    const QByteArray data = keyHeader() + auditBlock(3, records) + QByteArray(2, '\0');
    QByteArray raw = keyOf(data);
    // Only the check word changes, so all 200 records still read. The result is one CRC error and
    // no data error.
    raw[4 * 128 + 127] = char(raw[4 * 128 + 127] ^ 0x10); // block 4's check word
    const KeyImageContent c = parse(raw);
    QCOMPARE(c.crcErrors, 1);
    QVERIFY(!c.dataError);
    QCOMPARE(c.lock.size(), 200);
}

// The block for device 126 lands in keypad, the one for device 2 in lock.
void TestDallasKey::twoAuditBlocksMergeByTime()
{
    // Keypad records at 10:00 and 08:00, lock records at 11:00, 10:00, 09:00.
    const qint32 h = 3600, base = 600000000;
    const QByteArray data =
        keyHeader() +
        auditBlock(126, {keyRecord(base + 10 * h, 58, 1), keyRecord(base + 8 * h, 58, 0)}) +
        auditBlock(2, {keyRecord(base + 11 * h, 5, 3), keyRecord(base + 10 * h, 5, 4),
                       keyRecord(base + 9 * h, 5, 5)}) +
        QByteArray(2, '\0');
    const KeyImageContent c = parse(keyOf(data));
    QVERIFY(!c.dataError);
    QCOMPARE(c.keypad.size(), 2); // the next block's header is never a record
    QCOMPARE(c.lock.size(), 3);
    const AuditEventList merged = AuditDecoder::mergeEventLists(c.lock, c.keypad);
    QVector<int> users;
    for (const AuditEvent &e : merged)
        users << e.user;
    // Sorted newest first: 11:00 lock (3), 10:00 lock (4), 10:00 keypad (1), 09:00 lock (5), 08:00
    // keypad (0). At the tie, the lock record, which is mergeEventLists' first list, comes first.
    QCOMPARE(users, (QVector<int>{3, 4, 1, 5, 0}));
}

void TestDallasKey::unknownBlockType()
{
    DeviceIdentity before;
    before.lockName = QStringLiteral("before");
    const QByteArray data = keyHeader() + timeBlock(2021, 1, 1, 0, 0, 0) + lockIdentityBlock() +
                            auditBlock(1, {keyRecord(1000, 5, 7)}) +
                            typedBlock(0x43, 1, QByteArray(4, 'x'));
    const KeyImageContent c = parse(keyOf(data), before);
    QVERIFY(c.dataError);
    QVERIFY(c.lock.isEmpty());
    QCOMPARE(c.identity.lockName, QStringLiteral("before")); // nothing of the key survives
}

void TestDallasKey::lengthsThatLie_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("dataError");
    QTest::addColumn<int>("records");

    const QByteArray h = keyHeader();
    // The fourth argument overrides the block's L. Without it, an empty payload gives L = 1, as
    // the "L = 1: no records" row shows.
    QByteArray zeroAudit = typedBlock(DallasKey::TypeAudit, 1, QByteArray(), 0);
    QTest::newRow("audit L = 0") << h + zeroAudit + QByteArray(2, '\0') << true << 0;
    QByteArray zeroIdentity = typedBlock(DallasKey::TypeIdentity, 1, QByteArray(), 0);
    QTest::newRow("identity L = 0") << h + zeroIdentity + QByteArray(2, '\0') << true << 0;
    QTest::newRow("audit L past the image")
        << h + typedBlock(DallasKey::TypeAudit, 1, keyRecord(1000, 5, 7), 0xFFFF) << true << 0;
    QTest::newRow("identity L past the image")
        << h + typedBlock(DallasKey::TypeIdentity, 126, "KP1 v1.00", 8192 - 32 - 3) << true << 0;
    // A block that reaches exactly to byte 8192 is still a data error, while L = 8000 below is
    // not.
    QTest::newRow("audit block ends exactly at the image end")
        << h + typedBlock(DallasKey::TypeAudit, 1, keyRecord(1000, 5, 7), 8192 - 32 - 4) << true
        << 0;
    // Only whole records count; the spare bytes are not a record.
    QTest::newRow("L not whole records")
        << h + typedBlock(DallasKey::TypeAudit, 1, keyRecord(1000, 5, 7) + "abcd") +
               QByteArray(2, '\0')
        << false << 1;
    QTest::newRow("L runs into the unwritten part")
        << h + typedBlock(DallasKey::TypeAudit, 1, keyRecord(1000, 5, 7), 8000) << false << 1;
    QTest::newRow("L = 1: no records")
        << h + typedBlock(DallasKey::TypeAudit, 1, QByteArray()) + QByteArray(2, '\0') << false
        << 0;
    // Bytes 01 41 where a block's leading zero byte belongs.
    QTest::newRow("block not starting with zero")
        << h + QByteArray("\x01\x41", 2) + QByteArray(20, '\0') << true << 0;
}

void TestDallasKey::lengthsThatLie()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, dataError);
    QFETCH(int, records);
    const KeyImageContent c = parse(keyOf(data));
    QCOMPARE(c.dataError, dataError);
    QCOMPARE(c.lock.size(), records);
}

// ---- the window -------------------------------------------------------------

namespace {
// Returns an empty name if writing fails. The caption is what the download-date label must show.
QString writeKeyFile(const QString &folder, const QByteArray &raw)
{
    AuditFileData file;
    file.kind = AuditFile::KindKey;
    file.caption = QStringLiteral("Download time and date: 30/04/2021 14.15.16");
    file.keyImage = raw;
    const QString name = folder + QStringLiteral("/key.aud");
    AuditFileWriter writer;
    if (!writer.writeFile(name, file))
        return QString();
    return name;
}
} // namespace

void TestDallasKey::windowShowsKeyMessages_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("rows");

    QVector<QByteArray> records;
    for (int i = 0; i < 100; ++i)
        records << keyRecord(800000000 - i * 60, 5, 2);
    QByteArray bad = keyOf(keyHeader() + auditBlock(3, records) + QByteArray(2, '\0'));
    // Flips one bit inside a record of block 2 at offset 266, not in its check word. The window
    // still shows all 100 rows and one "CRC error" box.
    bad[2 * 128 + 10] = char(bad[2 * 128 + 10] ^ 0x40);
    QTest::newRow("one bad check word") << bad << QStringList{"CRC error"} << 100;

    QByteArray empty(DallasKey::RawSize, '\0');
    DallasKey::buildEmptyKeyImage(0x21, reinterpret_cast<quint8 *>(empty.data()));
    QTest::newRow("empty key") << empty << QStringList{"The Dallas audit key is empty"} << 0;

    // The zero byte and type 0x43 replace the full example's end mark at 148, so the parse hits an
    // unknown block.
    const QByteArray broken = keyOf(fullExampleData().left(148) + QByteArray("\0\x43", 2));
    QTest::newRow("unknown block") << broken << QStringList{"Dallas key data error"} << 0;
}

void TestDallasKey::windowShowsKeyMessages()
{
    QFETCH(QByteArray, raw);
    QFETCH(QStringList, messages);
    QFETCH(int, rows);
    TestHome home;
    MainWindow window;
    const QString name = writeKeyFile(home.path(), raw);
    QVERIFY(!name.isEmpty());
    const Widgets ui(&window);
    // Created after the window and before the open, so it catches every box the open shows.
    BoxCatcher boxes;
    QVERIFY(window.openAuditFile(name));
    QCOMPARE(boxes.texts, messages);
    for (const QString &title : boxes.titles)
        QCOMPARE(title, QStringLiteral("Brinvale VKL Audit"));
    QCOMPARE(ui.tableWidget->rowCount(), rows);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - key.aud"));
    // A data error must leave the labels and the second table empty as well as the event table.
    if (messages.value(0) == QLatin1String("Dallas key data error")) {
        QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
        QVERIFY(ui.labelLockName->text().isEmpty());
        QVERIFY(ui.labelDlDate->text().isEmpty());
        QCOMPARE(ui.tableWidget_2->rowCount(), 0);
    }
}

void TestDallasKey::windowShowsFullExample()
{
    TestHome home;
    MainWindow window;
    const QString name = writeKeyFile(home.path(), keyOf(fullExampleData()));
    BoxCatcher boxes;
    QVERIFY(window.openAuditFile(name));
    QVERIFY(boxes.texts.isEmpty());
    const Widgets ui(&window);
    QCOMPARE(ui.tableWidget->rowCount(), 2);
    QCOMPARE(ui.tableWidget->item(0, 1)->text(), QStringLiteral("Lock"));
    // Event 5 of the first record in the full example.
    QCOMPARE(ui.tableWidget->item(0, 4)->text(), QStringLiteral("Bolt open (5)"));
    QCOMPARE(ui.labelLockSN->text(), QStringLiteral("SN1234567"));
    QCOMPARE(ui.labelTD->text(), QStringLiteral("10"));
    QCOMPARE(ui.labelOW->text(), QStringLiteral("15"));
    QCOMPARE(ui.labelDlDate->text(), QStringLiteral("Download time and date: 30/04/2021 14.15.16"));
    // 0x1B: slot 1 deleted, slot 2 disabled, slot 3 installed; later slots 0 = installed.
    QCOMPARE(ui.tableWidget_2->item(0, 0)->text(), QStringLiteral("Manager 01"));
    QCOMPARE(ui.tableWidget_2->item(0, 1)->text(), QStringLiteral("Deleted"));
    QCOMPARE(ui.tableWidget_2->item(1, 1)->text(), QStringLiteral("Disabled"));
    QCOMPARE(ui.tableWidget_2->item(2, 0)->text(), QStringLiteral("User 03"));
    QCOMPARE(window.held().auditSource, 0);
}

QTEST_MAIN(TestDallasKey)
#include "tst_dallaskey.moc"
