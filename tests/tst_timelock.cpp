// The time-lock tables: day slots, closing and opening periods (per area and
// combined), daylight saving, and how the window shows and redraws them.
#include "auditfixtures.h"
#include "testsupport.h"

#include "audit/timelockrows.h"
#include "base/settingspath.h"
#include "mainwindow/mainwindow.h"

#include <QtTest>

using namespace Fixtures;

namespace {
// Gives the TimeLockRows readers an unsigned view of the array's bytes. The pointer lives only as
// long as the array, so a temporary passed through it is read within the same full expression.
const quint8 *u8(const QByteArray &b)
{
    return reinterpret_cast<const quint8 *>(b.constData());
}

// Builds a whole day table of 0xFF bytes with one 4-byte slot at day * 16 + slot * 4, so each day
// holds four slots; day 3, slot 2 lands at byte 56. The 0xFF filler gives no rows, so only the
// placed slot is read back.
QByteArray dayTableWith(int day, int slot, const QByteArray &slotBytes)
{
    QByteArray t(TimeLockImage::DayTableSize, char(0xFF));
    t.replace(day * 16 + slot * 4, 4, slotBytes);
    return t;
}

// Builds a zero-filled period area and copies each 8-byte record to index * 8, so record 29 starts
// at byte 232. The period test expects exactly one row back, so zeroed records add none.
QByteArray periodAreaWith(const QVector<QPair<int, QByteArray>> &records)
{
    QByteArray a(TimeLockImage::PeriodAreaSize, '\0');
    for (const auto &r : records)
        a.replace(r.first * 8, 8, r.second);
    return a;
}

// One period record shared by several tests. With both formats at 0, the period test expects it to
// read from 24/12/2024 18.00.00 to 26/12/2024 08.00.00.
const QByteArray kPeriod = bytes({0x18, 0x1C, 0x00, 0x12, 0x1A, 0x8C, 0x00, 0x08});
} // namespace

class TestTimeLock : public QObject
{
    Q_OBJECT

private slots:
    void daySlot_data();
    void daySlot();
    void dayTableOrderAndSkips();
    void period_data();
    void period();
    void combined();
    void daylightSaving_data();
    void daylightSaving();
    void emptyProgramme();
    void looksCombined();

    void windowVisibilityOfTimeLock2And3();
    void windowCombinedLayoutSurvivesRedraw();
    void windowRedrawsWithNewFormats();
};

// The same slot under both hour formats shows that the 12-hour form only rewrites the hour and
// adds AM or PM. The last row checks that midnight is written 12.00 AM there, not 00.00.
void TestTimeLock::daySlot_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    const QByteArray s = bytes({0x30, 0x08, 0x00, 0x12});
    QTest::newRow("24-hour") << s << 0 << "08.48"
                             << "18.00";
    QTest::newRow("12-hour") << s << 1 << "08.48 AM"
                             << "06.00 PM";
    QTest::newRow("midnight") << bytes({0, 0, 0, 0}) << 0 << "00.00"
                              << "00.00";
    QTest::newRow("midnight 12-hour") << bytes({0, 0, 30, 12}) << 1 << "12.00 AM"
                                      << "12.30 PM";
}

void TestTimeLock::daySlot()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, hourFormat);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    // The slot goes to day 3, slot 2, and the row is named Wednesday. Together with Sunday for day
    // 0 and Saturday for day 6 in the next test, this shows that days count from Sunday.
    const TableRows rows = TimeLockRows::dayTableRows(u8(dayTableWith(3, 2, slot)), hourFormat);
    QCOMPARE(rows, (TableRows{{"Wednesday", opening, closing}}));
}

// Rows come out in storage order, day by day and slot by slot. Slot 2 of Sunday keeps the 0xFF
// filler and slot 1 starts with 0xFF, and neither yields a row.
void TestTimeLock::dayTableOrderAndSkips()
{
    QByteArray t = dayTableWith(0, 0, bytes({0, 7, 0, 12}));
    t.replace(0 * 16 + 1 * 4, 4, bytes({0xFF, 9, 0, 13})); // first byte 0xFF: skipped
    t.replace(0 * 16 + 3 * 4, 4, bytes({15, 14, 0, 17}));
    t.replace(6 * 16 + 0 * 4, 4, bytes({0, 8, 0, 9}));
    const TableRows rows = TimeLockRows::dayTableRows(u8(t), 0);
    QCOMPARE(rows, (TableRows{{"Sunday", "07.00", "12.00"},
                              {"Sunday", "14.15", "17.00"},
                              {"Saturday", "08.00", "09.00"}}));
}

// Date format 0 puts the day first and 1 the month first; hour format 1 adds AM or PM. The
// other-pair row shows that a date format of 2 yields the month-first, 12-hour text even with hour
// format 0.
void TestTimeLock::period_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("0 0") << kPeriod << 0 << 0
                         << QStringList{"24/12/2024 18.00.00", "26/12/2024 08.00.00"};
    QTest::newRow("1 1") << kPeriod << 1 << 1
                         << QStringList{"12/24/2024 06.00.00 PM", "12/26/2024 08.00.00 AM"};
    QTest::newRow("0 1") << kPeriod << 0 << 1
                         << QStringList{"24/12/2024 06.00.00 PM", "26/12/2024 08.00.00 AM"};
    QTest::newRow("1 0") << kPeriod << 1 << 0
                         << QStringList{"12/24/2024 18.00.00", "12/26/2024 08.00.00"};
    QTest::newRow("other pair") << kPeriod << 2 << 0
                                << QStringList{"12/24/2024 06.00.00 PM", "12/26/2024 08.00.00 AM"};
    // Year nibbles 0: no year; the end time from bytes 7 (hour) and 6 (minute).
    const QByteArray noYear = bytes({0x18, 0x0C, 0x00, 0x12, 0x1A, 0x0C, 0x1E, 0x12});
    QTest::newRow("no year") << noYear << 0 << 0 << QStringList{"24/12 18.00.00", "26/12 18.30.00"};
    QTest::newRow("no year 1 1") << noYear << 1 << 1
                                 << QStringList{"12/24 06.00.00 PM", "12/26 06.30.00 PM"};
    // The fills do not check ranges: an impossible date gives an empty text.
    QTest::newRow("month 13") << bytes({0x05, 0x1D, 0, 8, 0x06, 0x8C, 0, 9}) << 0 << 0
                              << QStringList{"", "06/12/2024 09.00.00"};
}

void TestTimeLock::period()
{
    QFETCH(QByteArray, record);
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QStringList, row);
    // The record goes to index 29, so the reader walks past 29 zeroed records first and must still
    // return this one as the only row.
    const QByteArray area = periodAreaWith({{29, record}});
    QCOMPARE(TimeLockRows::periodRows(u8(area), dateFormat, hourFormat), TableRows{row});
}

// Each area gets one record with bit 7 set and one without. Both output tables then hold two
// identical rows dated 28/12, so the combined reader masks bit 7 off before it reads the day.
void TestTimeLock::combined()
{
    QByteArray opening = kPeriod;
    opening[0] = char(0x9C); // bit 7: opening period, day 28
    QByteArray closing = kPeriod;
    closing[0] = char(0x1C); // day 28, closing
    // An opening record in the closing area and a closing one in the opening area.
    const QByteArray cl = periodAreaWith({{0, opening}, {5, closing}});
    const QByteArray op = periodAreaWith({{2, closing}, {29, opening}});
    TableRows closingRows, openingRows;
    TimeLockRows::combinedPeriodRows(u8(cl), u8(op), 0, 0, closingRows, openingRows);
    const QStringList row{"28/12/2024 18.00.00", "26/12/2024 08.00.00"};
    QCOMPARE(closingRows, (TableRows{row, row}));
    QCOMPARE(openingRows, (TableRows{row, row}));
    // The image itself is not changed.
    QCOMPARE(quint8(cl[0]), quint8(0x9C));
    // Read per area, the marked day is no date.
    QCOMPARE(TimeLockRows::periodRows(u8(cl), 0, 0).first().first(), QString());
}

// Daylight-saving rows hold dates only, so the hour format plays no part; the date format alone
// swaps day and month.
void TestTimeLock::daylightSaving_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("day first") << 0 << QStringList{"31/03/2024", "27/10/2024"};
    QTest::newRow("month first") << 1 << QStringList{"03/31/2024", "10/27/2024"};
}

void TestTimeLock::daylightSaving()
{
    QFETCH(int, dateFormat);
    QFETCH(QStringList, row);
    QByteArray area(TimeLockImage::DstAreaSize, '\0');
    // Records are 5 bytes, so record 30 starts at byte 150. The zeroed records before it add no
    // rows, as the single expected row shows.
    area.replace(30 * 5, 5, bytes({0x1F, 0x03, 0x1B, 0x0A, 0x18})); // the last record
    QCOMPARE(TimeLockRows::daylightSavingRows(u8(area), dateFormat), TableRows{row});
}

void TestTimeLock::emptyProgramme()
{
    // Both layouts are read from the same empty image, and every table must come back empty.
    const QByteArray image = emptyTimeLock();
    for (bool combined : {false, true}) {
        const TimeLockRows::Tables t = TimeLockRows::allTables(u8(image), combined, 0, 0);
        for (const TableRows &rows :
             {t.timeLock[0], t.timeLock[1], t.timeLock[2], t.closing, t.opening, t.daylightSaving})
            QVERIFY(rows.isEmpty());
    }
    QVERIFY(!TimeLockRows::looksCombined(u8(image)));
}

void TestTimeLock::looksCombined()
{
    // A plain closing record alone leaves the answer false. Setting the first byte of opening
    // record 29 to 0x81 is enough to turn it true.
    QByteArray image = emptyTimeLock();
    image.replace(TimeLockImage::ClosingPeriods, 8, kPeriod);
    QVERIFY(!TimeLockRows::looksCombined(u8(image)));
    image[TimeLockImage::OpeningPeriods + 29 * 8] = char(0x81);
    QVERIFY(TimeLockRows::looksCombined(u8(image)));
}

// ---- the window -------------------------------------------------------------

namespace {
// A download file with one event and the given programme.
QString writeDownloadFile(const QString &folder, const QByteArray &timeLock, bool combined = false)
{
    // Every call writes the same timelock.aud in the folder, so a later call replaces the file
    // opened before. An empty name comes back when writing fails.
    AuditFileData file;
    file.kind = AuditFile::KindDownload;
    file.device = 1;
    file.auditImage = downloadImage(1, AuditFile::StoredAuditSize);
    file.timeLock = timeLock;
    file.identity = QByteArray(256, '\0');
    file.combinedPeriods = combined;
    const QString name = folder + QStringLiteral("/timelock.aud");
    AuditFileWriter writer;
    return writer.writeFile(name, file) ? name : QString();
}
} // namespace

void TestTimeLock::windowVisibilityOfTimeLock2And3()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    QByteArray image = emptyTimeLock();
    // Offset 16 inside day table 2 is day 1, slot 0, so table 2 gets a single Monday row while
    // table 3 stays empty.
    image.replace(TimeLockImage::DayTable2 + 16, 4, bytes({0x30, 0x08, 0x00, 0x12}));
    QVERIFY(window.openAuditFile(writeDownloadFile(home.path(), image)));
    QCOMPARE(ui.tableWidgetT1->rowCount(), 0);
    QVERIFY(!ui.tableWidgetT1->isHidden()); // always shown
    QCOMPARE(Widgets::rows(ui.tableWidgetT2), (TableRows{{"Monday", "08.48", "18.00"}}));
    QVERIFY(!ui.tableWidgetT2->isHidden());
    QVERIFY(!ui.label_13->isHidden());
    QVERIFY(ui.tableWidgetT3->isHidden());
    QVERIFY(ui.label_15->isHidden());

    // A reset programme hides both again.
    QVERIFY(window.openAuditFile(writeDownloadFile(home.path(), emptyTimeLock())));
    QVERIFY(ui.tableWidgetT2->isHidden());
    QVERIFY(ui.label_13->isHidden());
    QVERIFY(ui.tableWidgetT3->isHidden());

    // A redraw keeps them as they are (refreshTables after a language change).
    window.onLangEn();
    QVERIFY(ui.tableWidgetT2->isHidden());
}

void TestTimeLock::windowCombinedLayoutSurvivesRedraw()
{
    TestHome home;
    QByteArray image = emptyTimeLock();
    // The closing area gets one record with bit 7 set and one without. Read as combined, one lands
    // in each table, so both show a single row.
    QByteArray opening = kPeriod;
    opening[0] = char(0x9C);
    image.replace(TimeLockImage::ClosingPeriods, 8, opening);
    image.replace(TimeLockImage::ClosingPeriods + 8, 8, kPeriod);

    // Once with the layout bit in the reserved byte, once from a file of the
    // old format whose records can only be combined.
    for (bool recorded : {true, false}) {
        MainWindow window;
        const Widgets ui(&window);
        QVERIFY(window.openAuditFile(writeDownloadFile(home.path(), image, recorded)));
        QVERIFY(window.held().combinedPeriods);
        QCOMPARE(ui.tableWidgetCl->rowCount(), 1);
        QCOMPARE(Widgets::rows(ui.tableWidgetOp),
                 (TableRows{{"28/12/2024 18.00.00", "26/12/2024 08.00.00"}}));
        window.onLangEn(); // redraw every table from the held data
        QCOMPARE(ui.tableWidgetCl->rowCount(), 1);
        QCOMPARE(Widgets::rows(ui.tableWidgetOp),
                 (TableRows{{"28/12/2024 18.00.00", "26/12/2024 08.00.00"}}));
        // The held image keeps its 0x9C byte after the redraw, so showing the combined layout
        // never writes back into the held data.
        QCOMPARE(quint8(window.held().timeLockImage[TimeLockImage::ClosingPeriods]), quint8(0x9C));
    }
}

// Settings written after the file is open take effect only once the tables are redrawn. The
// opening record stays in the opening table and the closing table stays empty before and after.
void TestTimeLock::windowRedrawsWithNewFormats()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    QByteArray image = emptyTimeLock();
    image.replace(TimeLockImage::DayTable1, 4, bytes({0x30, 0x08, 0x00, 0x12}));
    image.replace(TimeLockImage::OpeningPeriods, 8, kPeriod);
    image.replace(TimeLockImage::DaylightSaving, 5, bytes({0x1F, 0x03, 0x1B, 0x0A, 0x18}));
    QVERIFY(window.openAuditFile(writeDownloadFile(home.path(), image)));
    QCOMPARE(ui.tableWidgetT1->item(0, 1)->text(), QStringLiteral("08.48"));
    QCOMPARE(ui.tableWidgetCl->rowCount(), 0);

    writeSetting(QStringLiteral("DateFormat"), 1);
    writeSetting(QStringLiteral("HourFormat"), 1);
    window.onLangEn();
    QCOMPARE(ui.tableWidgetT1->item(0, 2)->text(), QStringLiteral("06.00 PM"));
    QCOMPARE(Widgets::rows(ui.tableWidgetOp),
             (TableRows{{"12/24/2024 06.00.00 PM", "12/26/2024 08.00.00 AM"}}));
    QCOMPARE(Widgets::rows(ui.tableWidgetDst), (TableRows{{"03/31/2024", "10/27/2024"}}));
    QCOMPARE(ui.tableWidgetCl->rowCount(), 0);
    QCOMPARE(ui.tableWidgetOp->horizontalHeaderItem(0)->text(), QStringLiteral("Opening time"));
}

QTEST_MAIN(TestTimeLock)
#include "tst_timelock.moc"
