/*
 * Checks how UsersLog::rows turns a log image of eight-byte records into 93 table rows. It covers
 * the fixed row order, the installer text chosen from each record's status and installer bytes,
 * and the timestamp built from the last six bytes in each date and hour format. Records that map
 * to no row must never change any row.
 */
#include "audit/userslog.h"

#include <QtTest>
#include <array>

namespace {
// Sets every record's first byte to the given status and leaves the other seven bytes zero, so by
// default each row reads "No log" with no date.
std::array<quint8, UsersLog::ImageSize> emptyLog(quint8 status = UsersLog::StatusNoLog)
{
    std::array<quint8, UsersLog::ImageSize> image{};
    for (int n = 0; n < UsersLog::RecordCount; ++n)
        image[n * 8] = status;
    return image;
}

// Overwrites record n with its eight bytes at offset n*8, with no bounds check against ImageSize.
void setRecord(quint8 *image, int n, std::array<quint8, 8> bytes)
{
    std::copy(bytes.begin(), bytes.end(), image + n * 8);
}
} // namespace

class TestUsersLog : public QObject
{
    Q_OBJECT

private slots:
    void rowOrderAndNoLog();
    void installers_data();
    void installers();
    void dates_data();
    void dates();
    void hiddenRecordsNeverShow();
};

void TestUsersLog::rowOrderAndNoLog()
{
    auto image = emptyLog();
    // The last two arguments are the date and hour formats; zero gives day-first dates and a
    // 24-hour clock.
    const auto rows = UsersLog::rows(image.data(), 0, 0);
    QCOMPARE(rows.size(), 93);
    QCOMPARE(rows[0][0], QStringLiteral("Master"));
    QCOMPARE(rows[1][0], QStringLiteral("Master 2"));
    QCOMPARE(rows[2][0], QStringLiteral("Manager"));
    QCOMPARE(rows[3][0], QStringLiteral("Manager 2"));
    // User rows follow the four named rows, so User NN sits at row NN+2 (User 02 at row 4, User 90
    // at row 92).
    QCOMPARE(rows[4][0], QStringLiteral("User 02"));
    QCOMPARE(rows[92][0], QStringLiteral("User 90"));
    for (const QStringList &row : rows) {
        QCOMPARE(row[1], QStringLiteral("No log"));
        QVERIFY(row[2].isEmpty());
    }
    QCOMPARE(UsersLog::headers(),
             (QStringList{QStringLiteral("User"), QStringLiteral("Insatlled by"),
                          QStringLiteral("Date")}));
}

void TestUsersLog::installers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("installer");
    QTest::addColumn<QString>("text");
    // Statuses 0x12 and 0x80 decide the text whatever the installer byte is. With status 1, the
    // installer byte picks the name: 0 and 1 give the master and manager, 2 to 81 give numbered
    // users, 94 to 97 give named roles, and other values such as 82 to 93 give empty text.
    QTest::newRow("setup") << 0x12 << 5 << "Kestrel Setup";
    QTest::newRow("no log") << 0x80 << 5 << "No log";
    QTest::newRow("master") << 1 << 0 << "Master";
    QTest::newRow("manager") << 1 << 1 << "Manager";
    QTest::newRow("user 05") << 1 << 5 << "User 05";
    QTest::newRow("user 81") << 1 << 81 << "User 81";
    QTest::newRow("82 names nobody") << 1 << 82 << "";
    QTest::newRow("93 names nobody") << 1 << 93 << "";
    QTest::newRow("central administrator") << 1 << 94 << "Central administrator";
    QTest::newRow("administrator") << 1 << 95 << "Administrator";
    QTest::newRow("manager 2") << 1 << 96 << "Manager 2";
    QTest::newRow("master 2") << 1 << 97 << "Master 2";
    QTest::newRow("0x55 names nobody") << 1 << 0x55 << "";
    QTest::newRow("0xFF names nobody") << 1 << 0xFF << "";
}

void TestUsersLog::installers()
{
    QFETCH(int, status);
    QFETCH(int, installer);
    QFETCH(QString, text);
    auto image = emptyLog();
    // User 07 (row 9) and User 08 (row 10): each row reads its own record.
    setRecord(image.data(), 7, {quint8(status), quint8(installer), 0, 0, 0, 0, 0, 0});
    // Record 8 names installer 2, so row 10 must read "User 02", which shows that the neighbouring
    // record does not leak into row 9.
    setRecord(image.data(), 8, {1, 2, 0, 0, 0, 0, 0, 0});
    const auto rows = UsersLog::rows(image.data(), 0, 0);
    QCOMPARE(rows[9][0], QStringLiteral("User 07"));
    QCOMPARE(rows[9][1], text);
    QCOMPARE(rows[10][1], QStringLiteral("User 02"));
}

void TestUsersLog::dates_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 0") << 0 << 0 << "15/06/2024 14.05.09";
    QTest::newRow("0 1") << 0 << 1 << "15/06/2024 02.05.09 PM";
    QTest::newRow("1 0") << 1 << 0 << "06/15/2024 14.05.09";
    QTest::newRow("1 1") << 1 << 1 << "06/15/2024 02.05.09 PM";
}

void TestUsersLog::dates()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, text);
    auto image = emptyLog();
    // After status and installer come day, month, two-digit year, hour, minute and second; year 24
    // shows as 2024, and hour 14 shows as 02 PM in 12-hour format.
    setRecord(image.data(), 0, {0x80, 0, 15, 6, 24, 14, 5, 9}); // date shown whatever the status
    // Record 1 feeds row 2 (Manager), so its empty date shows that a zero day suppresses the whole
    // timestamp.
    setRecord(image.data(), 1, {1, 0, 0, 6, 24, 14, 5, 9});     // day 0: no date
    const auto rows = UsersLog::rows(image.data(), dateFormat, hourFormat);
    QCOMPARE(rows[0][2], text);
    QVERIFY(rows[2][2].isEmpty());
}

void TestUsersLog::hiddenRecordsNeverShow()
{
    auto image = emptyLog();
    // These record indices have no row, so even with status 1 and installer 94 they must leave
    // every row at "No log".
    for (int n : {91, 92, 93, 94, 95, 98, 99, 103})
        setRecord(image.data(), n, {1, 94, 1, 1, 1, 1, 1, 1});
    for (const QStringList &row : UsersLog::rows(image.data(), 0, 0))
        QCOMPARE(row[1], QStringLiteral("No log"));
}

QTEST_GUILESS_MAIN(TestUsersLog)
#include "tst_userslog.moc"
