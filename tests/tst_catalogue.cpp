/*
 * Checks the catalogue functions that turn raw audit values into display text: event codes
 * together with the user who caused them, user values together with the event code, device
 * numbers, and event times counted in seconds from 1 January 2000 UTC. Most tests are data-driven:
 * each _data slot adds rows that the matching slot fetches and compares. Two tests sweep a range
 * instead of listing rows. One covers all 256 event codes. The other checks 3000 seeded random
 * times against the locale patterns that the fast formatter must reproduce.
 */
#include "audit/catalogue.h"

#include <QDateTime>
#include <QtTest>

using namespace Catalogue;

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void eventTexts_data();
    void eventTexts();
    void everyCodeHasText();
    void userNames_data();
    void userNames();
    void deviceNames();
    void dateFormats_data();
    void dateFormats();
    void handFormattingMatchesLocalePatterns();
};

void TestCatalogue::eventTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("text");
    // Code 3 is the one text here that depends on the user: user 100 gives the installation text,
    // and any other user gives the code-change text.
    QTest::newRow("3 by user 100") << 3 << 100 << "Lock installed/removed (3)";
    QTest::newRow("3 by other user") << 3 << 7 << "Code changed (3)";
    QTest::newRow("17 by 93") << 17 << 93 << "Dynamic codes enabled (17)";
    // A user above 10000 is dynamic, so 10093 does not count as user 93, and code 17 gets the
    // other text.
    QTest::newRow("17 by dynamic user") << 17 << 10093 << "User installed (17)";
    // Codes 96 to 127 all read as a bolt opening whatever the user is; the rows at 95 and 128 pin
    // both edges of that range.
    QTest::newRow("lowest dynamic opening") << 96 << 0 << "Bolt open (96)";
    QTest::newRow("dynamic opening") << 98 << 5 << "Bolt open (98)";
    QTest::newRow("highest dynamic opening") << 127 << 5 << "Bolt open (127)";
    QTest::newRow("just below range") << 95 << 5 << "Unknown (95)";
    QTest::newRow("just above range") << 128 << 5 << "Unknown (128)";
    QTest::newRow("unknown 130") << 130 << 0 << "Unknown (130)";
    QTest::newRow("unknown 0") << 0 << 0 << "Unknown (0)";
    QTest::newRow("motor timeout 30") << 30 << 0 << "Motor timeout (30)";
    QTest::newRow("time changed 224") << 224 << 0 << "Time and date changed (224)";
    QTest::newRow("closing mode") << 38 << 0 << "Closing mode changed (38)";
    QTest::newRow("power 241") << 241 << 0 << "Power re-enabled (241)";
    QTest::newRow("memories 255") << 255 << 0 << "Memories and RTC initialization (255)";
    QTest::newRow("unknown 253") << 253 << 0 << "Unknown (253)";
}

void TestCatalogue::eventTexts()
{
    QFETCH(int, code);
    QFETCH(int, user);
    QFETCH(QString, text);
    QCOMPARE(eventText(code, user), text);
}

void TestCatalogue::everyCodeHasText()
{
    // Every code ends in its own number, so the raw code stays visible.
    for (int code = 0; code < 256; ++code) {
        const QString text = eventText(code, 0);
        QVERIFY2(text.endsWith(QStringLiteral("(%1)").arg(code)), qPrintable(text));
    }
}

void TestCatalogue::userNames_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // Rules in their order.
    QTest::newRow("85 empty") << 85 << 5 << "";
    QTest::newRow("100 empty") << 100 << 3 << "";
    QTest::newRow("255 empty") << 255 << 5 << "";
    QTest::newRow("93 with 17") << 93 << 17 << "Master";
    QTest::newRow("93 otherwise") << 93 << 5 << "Dynamic user";
    QTest::newRow("93 beats silent") << 93 << 52 << "Dynamic user";
    QTest::newRow("0 silent") << 0 << 52 << "";
    QTest::newRow("0 option") << 0 << 64 << "Option 0";
    QTest::newRow("0 with 65") << 0 << 65 << "Master";
    QTest::newRow("0 master") << 0 << 5 << "Master";
    QTest::newRow("1 silent") << 1 << 73 << "";
    QTest::newRow("1 option") << 1 << 64 << "Option 1";
    QTest::newRow("1 with 65") << 1 << 65 << "Manager 01";
    QTest::newRow("1 manager") << 1 << 5 << "Manager 01";
    QTest::newRow("7 silent") << 7 << 68 << "";
    QTest::newRow("7 option 64") << 7 << 64 << "Option 7";
    QTest::newRow("7 option 65") << 7 << 65 << "Option 7";
    // User 5 with code 98 names a dynamic user from both values: 98 & 31 is 2, and 2 * 256 + 5
    // gives 517, printed as 0517.
    QTest::newRow("dynamic opening") << 5 << 98 << "Dynamic user 0517";
    QTest::newRow("user 07") << 7 << 5 << "User 07";
    QTest::newRow("user 123") << 123 << 5 << "User 123";
    // 10000 itself is still a plain user; only values above it are dynamic, shown as the value
    // minus 10000 in four digits, so 10519 gives 0519.
    QTest::newRow("10000 is a user") << 10000 << 5 << "User 10000";
    QTest::newRow("10001 is dynamic") << 10001 << 5 << "Dynamic user 0001";
    QTest::newRow("10093 with 17") << 10093 << 17 << "Dynamic user 0093";
    QTest::newRow("10519") << 10519 << 5 << "Dynamic user 0519";
}

void TestCatalogue::userNames()
{
    QFETCH(int, user);
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(userName(user, code), name);
}

void TestCatalogue::deviceNames()
{
    // Only 126 is the keypad; the other numbers tried, including both ends 0 and 255, all name the
    // lock.
    QCOMPARE(deviceName(126), QStringLiteral("Keypad"));
    QCOMPARE(deviceName(1), QStringLiteral("Lock"));
    QCOMPARE(deviceName(0), QStringLiteral("Lock"));
    QCOMPARE(deviceName(255), QStringLiteral("Lock"));
}

void TestCatalogue::dateFormats_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("text");
    // 2018-03-05 17:04:09
    const qint64 t = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                         .secsTo(QDateTime(QDate(2018, 3, 5), QTime(17, 4, 9), Qt::UTC));
    // A time of 0 means no time and formats as an empty string rather than as the origin date.
    QTest::newRow("no time") << qint64(0) << 0 << 0 << "";
    QTest::newRow("one second") << qint64(1) << 0 << 0 << "01/01/2000 00.00.01";
    QTest::newRow("0 0") << t << 0 << 0 << "05/03/2018 17.04.09";
    QTest::newRow("0 1") << t << 0 << 1 << "05/03/2018 05.04.09 PM";
    QTest::newRow("1 0") << t << 1 << 0 << "03/05/2018 17.04.09";
    QTest::newRow("1 1") << t << 1 << 1 << "03/05/2018 05.04.09 PM";
    // A value other than 0 or 1 in either format picks month first and 12 hours together, not just
    // the alternative for that one field.
    QTest::newRow("2 0 reads as 1 1") << t << 2 << 0 << "03/05/2018 05.04.09 PM";
    QTest::newRow("0 -1 reads as 1 1") << t << 0 << -1 << "03/05/2018 05.04.09 PM";
    // 86400 seconds is one day after the origin, so midnight of 2 January shows as 12 AM in
    // 12-hour mode.
    QTest::newRow("midnight is 12 AM") << qint64(86400) << 0 << 1 << "02/01/2000 12.00.00 AM";
    QTest::newRow("noon is 12 PM")
        << qint64(86400 + 12 * 3600) << 0 << 1 << "02/01/2000 12.00.00 PM";
    // Times before the origin are allowed: -1 lands on the last second of 1999.
    QTest::newRow("negative time") << qint64(-1) << 0 << 0 << "31/12/1999 23.59.59";
}

void TestCatalogue::dateFormats()
{
    QFETCH(qint64, time);
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, text);
    QCOMPARE(formatEventTime(time, dateFormat, hourFormat), text);
}

void TestCatalogue::handFormattingMatchesLocalePatterns()
{
    // The fast formatter must give what the "en_EN" locale gives for the four
    // patterns, over the whole range a Dallas key can hold.
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // A fixed seed keeps the 3000 samples the same on every run, so a failure can be reproduced.
    QRandomGenerator rng(42);
    for (int i = 0; i < 3000; ++i) {
        // Casting through qint32 spreads the samples over the whole signed 32-bit range, negatives
        // included.
        const qint64 t = qint64(qint32(rng.generate()));
        // Zero is skipped because it formats as empty, which no locale pattern yields.
        if (t == 0)
            continue;
        for (int df = 0; df < 2; ++df)
            for (int hf = 0; hf < 2; ++hf)
                QCOMPARE(formatEventTime(t, df, hf),
                         displayLocale().toString(epoch.addSecs(t), dateTimePattern(df, hf)));
    }
}

// No GUI objects are created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
