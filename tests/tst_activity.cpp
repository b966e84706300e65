// Event categories against the catalogue, and the counts the activity chart
// draws, without drawing.
#include "activity/activitycounts.h"
#include "audit/catalogue.h"
#include "eventfixtures.h"

#include <QtTest>

using namespace Activity;
using namespace EventFixtures;

namespace {

// The category a technician would give an event, read from its catalogue
// text alone (English), independently of the code numbers.
Category fromText(const QString &text)
{
    auto has = [&text](const char *word) {
        return text.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (has("Unknown"))
        return Category::Other;
    if (has("Wrong try") || has("Time penalty") || has("Count stopped"))
        return Category::WrongAttempts;
    if (text.startsWith(QLatin1String("Bolt open")) || has("Open window started") ||
        has("Emergency open") || has("Door opened"))
        return Category::Openings;
    if (has("silent alarm") || has("battery") || has("error") || has("Motor timeout") ||
        has("not connected") || has("shorted") || has("blocked") || has("Remote block") ||
        has("Power re-enabled") || has("CPU restart"))
        return Category::Alarms;
    if (has("Valid code") || has("time delay started") || has("Menu access") || has("Access to") ||
        has("function activated"))
        return Category::Access;
    if (has("changed") || has("installed") || has("removed") || has("enabled") || has("disabled") ||
        has("deleted") || has("Pre-setup") || has("reset") || has("activated with software") ||
        has("initialization"))
        return Category::Configuration;
    return Category::Other; // closings, motor positions, photocells
}
} // namespace

class TestActivity : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeInOneCategoryAsItsTextSays();
    void categoryNamesAndKeys();
    void countsFollowTheRowsShown();
    void slotsPickTheirEvents();
    void dayTextFollowsTheDateFormat_data();
    void dayTextFollowsTheDateFormat();
};

void TestActivity::everyCodeInOneCategoryAsItsTextSays()
{
    int perCategory[CategoryCount] = {};
    for (int code = 0; code < 256; ++code) {
        const int c = index(categoryOf(code));
        QVERIFY(c >= 0 && c < CategoryCount);
        ++perCategory[c];
        // The two-text codes: both texts lie in the code's one category.
        for (int user : {0, 93, 100}) {
            const QString text = Catalogue::eventText(code, user);
            QVERIFY2(categoryOf(code) == fromText(text),
                     qPrintable(QStringLiteral("%1 -> %2").arg(text).arg(c)));
        }
    }
    int sum = 0;
    for (int n : perCategory) {
        QVERIFY(n > 0);
        sum += n;
    }
    QCOMPARE(sum, 256);
    // The same text always lands in the same category, however many codes
    // carry it.
    QCOMPARE(categoryOf(15), categoryOf(30));
    QCOMPARE(categoryOf(51), categoryOf(224));
    for (int code = 96; code <= 127; ++code)
        QCOMPARE(categoryOf(code), Category::Openings);
}

void TestActivity::categoryNamesAndKeys()
{
    const QStringList names = {"Openings", "Access",        "Wrong attempts",
                               "Alarms",   "Configuration", "Other"};
    const QStringList keys = {"openings", "access",        "wrongAttempts",
                              "alarms",   "configuration", "other"};
    for (int c = 0; c < CategoryCount; ++c) {
        QCOMPARE(categoryName(Category(c)), names[c]);
        QCOMPARE(QString::fromLatin1(categorySourceName(Category(c))), names[c]);
        QCOMPARE(QString::fromLatin1(categoryKey(Category(c))), keys[c]);
    }
}

void TestActivity::countsFollowTheRowsShown()
{
    // Newest first, as the table shows them. 2024-03-04 is a Monday.
    const AuditEventList events = {
        makeEvent(at(2024, 3, 10, 23, 59), 245), // Sunday 23h, wrong try
        makeEvent(at(2024, 3, 4, 14, 30), 5),    // Monday 14h, bolt open
        makeEvent(at(2024, 3, 4, 14, 5), 2),     // Monday 14h, valid code
        makeEvent(0, 5),                         // no time
        makeEvent(at(2024, 3, 4, 2, 0), 12),     // Monday 02h, silent alarm (hidden)
        makeEvent(at(1999, 12, 31, 23, 0), 17),  // before 2000: a negative time
        makeEvent(at(2024, 3, 4, 9, 0), 130),    // Monday 09h, unknown
    };
    const std::vector<bool> shown = {true, true, true, true, false, true, true};
    const Counts counts = Counts::of(events, shown);

    QCOMPARE(counts.counted, 6);
    QCOMPARE(counts.undated, 1);
    QCOMPARE(counts.days.size(), 3);
    QCOMPARE(counts.days[0].day, QDate(1999, 12, 31));
    QCOMPARE(counts.days[1].day, QDate(2024, 3, 4));
    QCOMPARE(counts.days[2].day, QDate(2024, 3, 10));
    const CategoryCounts monday = {1, 1, 0, 0, 0, 1};
    QCOMPARE(counts.days[1].counts, monday);
    QCOMPARE(total(counts.days[1].counts), 3);
    QCOMPARE(counts.days[0].counts[size_t(index(Category::Configuration))], 1);
    QCOMPARE(counts.days[2].counts[size_t(index(Category::WrongAttempts))], 1);

    const CategoryCounts mondayAt14 = {1, 1, 0, 0, 0, 0};
    QCOMPARE(counts.hours[0][14], mondayAt14);
    QCOMPARE(total(counts.hours[0][2]), 0); // the hidden alarm is not counted
    QCOMPARE(total(counts.hours[6][23]), 1);
    QCOMPARE(total(counts.hours[4][23]), 1); // 31/12/1999 was a Friday
    int hoursTotal = 0;
    for (const auto &day : counts.hours)
        for (const CategoryCounts &hour : day)
            hoursTotal += total(hour);
    QCOMPARE(hoursTotal, 5);

    // Without flags every event counts.
    const Counts all = Counts::of(events);
    QCOMPARE(all.counted, events.size());
    QCOMPARE(total(all.hours[0][2]), 1);
    QCOMPARE(all.days[1].counts[size_t(index(Category::Alarms))], 1);
    // An empty list gives no day and no hour.
    QVERIFY(Counts::of({}).days.isEmpty());
}

void TestActivity::slotsPickTheirEvents()
{
    const AuditEvent monday = makeEvent(at(2024, 3, 4, 14, 30), 5);
    const AuditEvent undated = makeEvent(0, 5);
    QVERIFY(Slot().contains(monday));
    QVERIFY(Slot().contains(undated));
    QVERIFY(Slot::ofDay(QDate(2024, 3, 4)).contains(monday));
    QVERIFY(!Slot::ofDay(QDate(2024, 3, 5)).contains(monday));
    QVERIFY(!Slot::ofDay(QDate(2024, 3, 4)).contains(undated));
    QVERIFY(Slot::ofHour(1, 14).contains(monday));
    QVERIFY(!Slot::ofHour(1, 15).contains(monday));
    QVERIFY(!Slot::ofHour(2, 14).contains(monday));
    QVERIFY(!Slot::ofHour(1, 0).contains(undated));
}

void TestActivity::dayTextFollowsTheDateFormat_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("text");
    QTest::newRow("day first") << 0 << 0 << "05/03/2018";
    QTest::newRow("day first, 12-hour") << 0 << 1 << "05/03/2018";
    QTest::newRow("month first") << 1 << 0 << "03/05/2018";
    QTest::newRow("other values") << 0 << 7 << "03/05/2018";
}

void TestActivity::dayTextFollowsTheDateFormat()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, text);
    QCOMPARE(dayText(QDate(2018, 3, 5), dateFormat, hourFormat), text);
    // Always the date part of the table's Date cell.
    QCOMPARE(Catalogue::formatEventTime(at(2018, 3, 5, 17), dateFormat, hourFormat)
                 .section(QLatin1Char(' '), 0, 0),
             text);
}

QTEST_GUILESS_MAIN(TestActivity)
#include "tst_activity.moc"
