// Identity of keypad and lock: the download's identity image, the key's
// identity blocks and the panel texts.
#include "auditfixtures.h"

#include "audit/identitydecoder.h"
#include "audit/identitypanel.h"

#include <QtTest>

using namespace Fixtures;
using IdentityDecoder::decodeIdentityImage;

class TestIdentity : public QObject
{
    Q_OBJECT

private slots:
    void keypadText_data();
    void keypadText();
    void lockFieldsOfImage();
    void stateCharacters_data();
    void stateCharacters();
    void keyLockBlock();
    void keySlotBits_data();
    void keySlotBits();
    void keyBlockLeavesOtherFields();
    void keyBlockShorterThanStandard();
    void allZeroImage();
    void panelTexts_data();
    void panelTexts();
};

void TestIdentity::keypadText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("sameInKey"); // whether a key block gives the same fields

    // The fields split from the text at fixed positions: the name runs up to the space, the
    // version follows the 'v' ("1.23"), then come eight characters of description (" ABCDEFG",
    // leading space included) and eight of date.
    QTest::newRow("date behind description") << QByteArray("KP1 v1.23 ABCDEFG12/05/17") << "KP1"
                                             << "1.23"
                                             << " ABCDEFG"
                                             << "12/05/17" << true;
    // With a gap before the date the fixed distances of the image take the
    // gap into the date; the key counts from the space, so the same happens.
    QTest::newRow("space before date") << QByteArray("KP1 v1.23 ABCDEFG 12/05/17") << "KP1"
                                       << "1.23"
                                       << " ABCDEFG"
                                       << " 12/05/1" << true;
    // Without a 'v' or a space, the expected version, description and date are the text's first 4,
    // next 8 and next 8 characters, and the key decoder is not held to the same result.
    QTest::newRow("no v in the image")
        << QByteArray("KEYPAD_ONE_2345678901234567") << "KEYPAD_ONE_2345678901234567"
        << "KEYP"
        << "AD_ONE_2"
        << "34567890" << false;
}

void TestIdentity::keypadText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, description);
    QFETCH(QString, date);
    QFETCH(bool, sameInKey);

    // Identity image: a keypad download leaves the lock text zero, so the
    // name without a space runs on over the zero bytes.
    const QByteArray image = identityImage(text, QByteArray(), QByteArray(), QByteArray());
    const DeviceIdentity id =
        decodeIdentityImage(reinterpret_cast<const quint8 *>(image.constData()));
    QCOMPARE(id.keypadName.left(name.size()), name);
    // A space ends the name, so here it must match in full; without one, trailing zero characters
    // from the image make only the prefix comparable.
    if (text.contains(' '))
        QCOMPARE(id.keypadName, name);
    QCOMPARE(id.keypadVersion, version);
    QCOMPARE(id.keypadDescription, description);
    QCOMPARE(id.keypadDate, date);

    if (!sameInKey)
        return;
    // Two zero bytes close the keypad block, and the whole key image is zero-padded to
    // DallasKey::DataImageSize before decoding.
    const QByteArray data = keyHeader() + keypadIdentityBlock(text) + QByteArray(2, '\0');
    QByteArray dataImage = data.leftJustified(DallasKey::DataImageSize, '\0');
    DeviceIdentity key;
    // The same 32 and 33 are used for every full keypad block here; keyBlockShorterThanStandard
    // shows the last argument following the length written into the block.
    IdentityDecoder::decodeKeyIdentityBlock(reinterpret_cast<const quint8 *>(dataImage.constData()),
                                            dataImage.size(), 32, 33, key);
    QCOMPARE(key.keypadName, name);
    QCOMPARE(key.keypadVersion, version);
    QCOMPARE(key.keypadDescription, description);
    QCOMPARE(key.keypadDate, date);
    // A keypad block fills no lock field.
    QVERIFY(key.lockName.isEmpty());
}

void TestIdentity::lockFieldsOfImage()
{
    // Lock text from byte 38: serial 38..46, name 49..53, version 57..60,
    // time delay 63..64, open window 66..67.
    QByteArray lock(60, ' ');
    // Offsets are relative to byte 38, so 0, 11, 19, 25 and 28 land on 38, 49, 57, 63 and 66; the
    // spaces around them are padding that must not reach the texts.
    std::memcpy(lock.data() + 0, "123456789", 9);
    std::memcpy(lock.data() + 11, "LOCK1", 5);
    std::memcpy(lock.data() + 19, "3.10", 4);
    std::memcpy(lock.data() + 25, "05", 2);
    std::memcpy(lock.data() + 28, "30", 2);
    const QByteArray image =
        identityImage("KP1 v1.23 ABCDEFG12/05/17", lock, QByteArray(), bytes({18, 3, 5, 17, 4, 9}));
    const DeviceIdentity id =
        decodeIdentityImage(reinterpret_cast<const quint8 *>(image.constData()));
    QCOMPARE(id.lockSerialNumber, QStringLiteral("123456789"));
    QCOMPARE(id.lockName, QStringLiteral("LOCK1"));
    QCOMPARE(id.lockVersion, QStringLiteral("3.10"));
    QCOMPARE(id.timeDelay, QStringLiteral("05"));
    QCOMPARE(id.openWindow, QStringLiteral("30"));
    // The six time bytes passed to identityImage must come back as this UTC time.
    QCOMPARE(id.downloadTime, QDateTime(QDate(2018, 3, 5), QTime(17, 4, 9), Qt::UTC));
}

void TestIdentity::stateCharacters_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("state");
    const int installed = int(UserState::Installed), disabled = int(UserState::Disabled),
              deleted = int(UserState::Deleted), absent = int(UserState::Absent);
    // Per these rows, '5' and '7' mean Installed, '4' and '6' Disabled, 'C' to 'F' Deleted, and
    // every other tested value, including zero, Absent.
    QTest::newRow("5") << int('5') << installed;
    QTest::newRow("7") << int('7') << installed;
    QTest::newRow("4") << int('4') << disabled;
    QTest::newRow("6") << int('6') << disabled;
    QTest::newRow("C") << int('C') << deleted;
    QTest::newRow("D") << int('D') << deleted;
    QTest::newRow("E") << int('E') << deleted;
    QTest::newRow("F") << int('F') << deleted;
    QTest::newRow("0") << int('0') << absent;
    QTest::newRow("A") << int('A') << absent;
    QTest::newRow("B") << int('B') << absent;
    QTest::newRow("G") << int('G') << absent;
    QTest::newRow("zero") << 0 << absent;
    QTest::newRow("0xB5") << 0xB5 << absent; // high bit set: not '5'
}

void TestIdentity::stateCharacters()
{
    QFETCH(int, character);
    QFETCH(int, state);
    // Put the character into the last slot (90, byte 175) and the first.
    QByteArray states(91, '\0');
    // Slot 0 and slot 90 are the two ends of the 91-byte state table, so both boundaries of the
    // range are exercised in one row.
    states[0] = char(character);
    states[90] = char(character);
    const QByteArray image = identityImage(QByteArray(), QByteArray(), states, QByteArray());
    const DeviceIdentity id =
        decodeIdentityImage(reinterpret_cast<const quint8 *>(image.constData()));
    QCOMPARE(int(id.users[0]), state);
    QCOMPARE(int(id.users[90]), state);
    // A middle slot left at zero must stay Absent, showing that the characters do not spill into
    // neighbouring slots.
    QCOMPARE(int(id.users[45]), int(UserState::Absent));
}

void TestIdentity::keyLockBlock()
{
    const QByteArray data = keyHeader() + timeBlock(2019, 6, 7, 8, 9, 10) + lockIdentityBlock();
    const QByteArray dataImage = data.leftJustified(DallasKey::DataImageSize, '\0');
    DeviceIdentity id;
    // The preset keypad name checks that a lock block leaves the keypad fields untouched.
    id.keypadName = QStringLiteral("kept");
    IdentityDecoder::decodeKeyIdentityBlock(reinterpret_cast<const quint8 *>(dataImage.constData()),
                                            dataImage.size(), 42, 85, id);
    QCOMPARE(id.lockSerialNumber, QStringLiteral("SN1234567"));
    QCOMPARE(id.lockName, QStringLiteral("LOCKA"));
    QCOMPARE(id.lockVersion, QStringLiteral("2.05"));
    QCOMPARE(id.timeDelay, QStringLiteral("10"));
    QCOMPARE(id.openWindow, QStringLiteral("15"));
    QCOMPARE(id.keypadName, QStringLiteral("kept"));
}

void TestIdentity::keySlotBits_data()
{
    QTest::addColumn<QByteArray>("slotBytes"); // from image byte 116
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("state");
    // Each slot takes two bits, lowest pair first: 0x1B is 00 01 10 11, so slot 0 reads 11
    // (Absent), slot 1 10 (Deleted), slot 2 01 (Disabled) and slot 3 00 (Installed).
    const QByteArray b1b = bytes({0x1B});
    QTest::newRow("0x1B slot 0") << b1b << 0 << int(UserState::Absent);
    QTest::newRow("0x1B slot 1") << b1b << 1 << int(UserState::Deleted);
    QTest::newRow("0x1B slot 2") << b1b << 2 << int(UserState::Disabled);
    QTest::newRow("0x1B slot 3") << b1b << 3 << int(UserState::Installed);
    // Slot 4 is the lowest pair of byte 117, slot 59 the highest of byte 130.
    QByteArray all(15, char(0xFF));
    // 0xFC clears only the lowest pair of byte 117, making slot 4 Installed while the 0xFF around
    // it stays Absent.
    all[1] = char(0xFC);
    QTest::newRow("slot 4") << all << 4 << int(UserState::Installed);
    // 0x7F leaves 01 in the top pair of the fifteenth byte, slot 59, which reads Disabled.
    all[14] = char(0x7F);
    QTest::newRow("slot 59") << all << 59 << int(UserState::Disabled);
}

void TestIdentity::keySlotBits()
{
    QFETCH(QByteArray, slotBytes);
    QFETCH(int, slot);
    QFETCH(int, state);
    const QByteArray data =
        keyHeader() + timeBlock(2019, 6, 7, 8, 9, 10) + lockIdentityBlock(slotBytes);
    const QByteArray dataImage = data.leftJustified(DallasKey::DataImageSize, '\0');
    DeviceIdentity id;
    // Prefilling every slot with Deleted makes any write to the slots beyond the key's 60 visible.
    id.users.fill(UserState::Deleted);
    IdentityDecoder::decodeKeyIdentityBlock(reinterpret_cast<const quint8 *>(dataImage.constData()),
                                            dataImage.size(), 42, 85, id);
    QCOMPARE(int(id.users[size_t(slot)]), state);
    // Slots 60..90 are not on the key and keep their state.
    QCOMPARE(int(id.users[60]), int(UserState::Deleted));
    QCOMPARE(int(id.users[90]), int(UserState::Deleted));
}

void TestIdentity::keyBlockLeavesOtherFields()
{
    // A keypad block sets only the keypad texts.
    DeviceIdentity id;
    // The lock name, one user state and the download time are preset so each can be checked as
    // unchanged after the keypad block.
    id.lockName = QStringLiteral("L");
    id.users[0] = UserState::Installed;
    id.downloadTime = QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3), Qt::UTC);
    const QByteArray dataImage = (keyHeader() + keypadIdentityBlock("KP9 v9.99 DESCRIPT01/01/20"))
                                     .leftJustified(DallasKey::DataImageSize, '\0');
    IdentityDecoder::decodeKeyIdentityBlock(reinterpret_cast<const quint8 *>(dataImage.constData()),
                                            dataImage.size(), 32, 33, id);
    QCOMPARE(id.keypadName, QStringLiteral("KP9"));
    QCOMPARE(id.lockName, QStringLiteral("L"));
    QCOMPARE(int(id.users[0]), int(UserState::Installed));
    QCOMPARE(id.downloadTime, QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3), Qt::UTC));
}

void TestIdentity::keyBlockShorterThanStandard()
{
    // A block that declares only 6 data bytes gives texts from those bytes,
    // never from the block behind it.
    QByteArray data = keyHeader() + keypadIdentityBlock("KP1 v1").left(4 + 1 + 6);
    data[34] = 0;
    data[35] = 7; // L = device code + 6 bytes
    // An audit block follows directly, so a decoder that relied on a standard length would read
    // its bytes as description.
    data += auditBlock(126, {keyRecord(1000, 5, 7)});
    const QByteArray dataImage = data.leftJustified(DallasKey::DataImageSize, '\0');
    DeviceIdentity id;
    IdentityDecoder::decodeKeyIdentityBlock(reinterpret_cast<const quint8 *>(dataImage.constData()),
                                            dataImage.size(), 32, 7, id);
    QCOMPARE(id.keypadName, QStringLiteral("KP1"));
    // The version is "1", the single byte after the 'v' within the six; the description gets no
    // byte at all.
    QCOMPARE(id.keypadVersion, QStringLiteral("1"));
    QVERIFY(id.keypadDescription.isEmpty());
}

void TestIdentity::allZeroImage()
{
    const QByteArray image(256, '\0');
    const DeviceIdentity id =
        decodeIdentityImage(reinterpret_cast<const quint8 *>(image.constData()));
    QVERIFY(!id.downloadTime.isValid());
    for (UserState s : id.users)
        QCOMPARE(int(s), int(UserState::Absent));
    // For such an image the label keeps only its prefix, the time text is empty and Absent slots
    // produce no user row.
    const IdentityPanelTexts panel = identityPanelTexts(id, 0, 0);
    QCOMPARE(panel.downloadLabel, QStringLiteral("Download time and date: "));
    QVERIFY(panel.downloadTime.isEmpty());
    QVERIFY(panel.userRows.isEmpty());
    // Zero bytes stay in the texts as invisible characters.
    QCOMPARE(id.lockSerialNumber, QString(9, QChar(0)));
}

void TestIdentity::panelTexts_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("time");
    // The expected texts show dateFormat 0 as day/month/year and 1 as month/day/year, and
    // hourFormat 1 switching to a 12-hour clock with PM; the separators stay '/' and '.'.
    QTest::newRow("0 0") << 0 << 0 << "05/03/2018 17.04.09";
    QTest::newRow("0 1") << 0 << 1 << "05/03/2018 05.04.09 PM";
    QTest::newRow("1 0") << 1 << 0 << "03/05/2018 17.04.09";
    QTest::newRow("1 1") << 1 << 1 << "03/05/2018 05.04.09 PM";
}

void TestIdentity::panelTexts()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, time);
    // '0' marks absent slots; only slots 0, 1, 2 and 90 hold a present state.
    QByteArray states(91, '0');
    states[0] = '5';
    states[1] = '4';
    states[2] = 'C';
    states[90] = '7';
    const QByteArray image = identityImage("KP1 v1.23 ABCDEFG12/05/17", QByteArray(), states,
                                           bytes({18, 3, 5, 17, 4, 9}));
    const DeviceIdentity id =
        decodeIdentityImage(reinterpret_cast<const quint8 *>(image.constData()));
    const IdentityPanelTexts panel = identityPanelTexts(id, dateFormat, hourFormat);
    QCOMPARE(panel.downloadTime, time);
    QCOMPARE(panel.downloadLabel, QStringLiteral("Download time and date: ") + time);
    // Only non-absent slots give rows, in slot order: slot 0 is named Master, slot 1 Manager 01,
    // and other slots User with a two-digit number.
    const QVector<QStringList> rows = {{"Master", "Installed"},
                                       {"Manager 01", "Disabled"},
                                       {"User 02", "Deleted"},
                                       {"User 90", "Installed"}};
    QCOMPARE(panel.userRows, rows);
    // Panel values are looked up by field key; the keypad version comes from the same text as in
    // keypadText.
    QCOMPARE(panel.values.value(IdentityPanelTexts::KeypadVersion), QStringLiteral("1.23"));
}

QTEST_GUILESS_MAIN(TestIdentity)
#include "tst_identity.moc"
