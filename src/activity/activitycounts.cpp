/*
 * Turns audit events into the per-day and per-hour-of-week category counts the activity chart
 * draws, and supplies the slot test and the day and weekday labels. eventMoment turns an event's
 * seconds since the 2000-01-01 origin into a calendar day and seconds of day. Counts::of and
 * Slot::contains both go through it, so an event it rejects is undated in both. onDaysOf then lays
 * a filtered Counts onto the day list of an unfiltered one.
 */
#include "activitycounts.h"

#include <QHash>
#include <algorithm>

namespace Activity {
namespace {
// Julian day of 2000-01-01, the origin of every event time.
const qint64 kEpochDay = 2451545;
} // namespace

int total(const CategoryCounts &counts)
{
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}

bool eventMoment(const AuditEvent &event, QDate &day, int &secondsOfDay)
{
    // Time 0 means no time, so an event at exactly 2000-01-01 00:00:00 also reads as undated.
    if (event.time == 0)
        return false;
    // C++ division truncates toward zero, so a negative time leaves a negative remainder; the step
    // below moves it into 0..86399 and the day back by one, e.g. -3600 gives 0 and -3600, then
    // secs 82800 and days -1 (1999-12-31, 23:00).
    qint64 days = event.time / 86400;
    qint64 secs = event.time % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    day = QDate::fromJulianDay(kEpochDay + days);
    secondsOfDay = int(secs);
    return day.isValid();
}

bool Slot::contains(const AuditEvent &event) const
{
    if (kind == None)
        return true;
    QDate d;
    int secs = 0;
    if (!eventMoment(event, d, secs))
        return false;
    if (kind == Day)
        return d == day;
    return d.dayOfWeek() == weekday && secs / 3600 == hour;
}

Counts Counts::of(const AuditEventList &events, const std::vector<bool> &included)
{
    Counts result;
    // Counted by Julian day first, sorted once at the end.
    QHash<qint64, int> dayIndex;
    QVector<std::pair<qint64, CategoryCounts>> byDay;
    const bool all = included.empty();
    for (int i = 0; i < events.size(); ++i) {
        // A flag list shorter than the events leaves every event past its end out.
        if (!all && (size_t(i) >= included.size() || !included[size_t(i)]))
            continue;
        const AuditEvent &event = events[i];
        ++result.counted;
        QDate day;
        int secs = 0;
        if (!eventMoment(event, day, secs)) {
            ++result.undated;
            continue;
        }
        const int category = index(categoryOf(int(event.event)));
        const qint64 julian = day.toJulianDay();
        auto found = dayIndex.constFind(julian);
        int at;
        if (found == dayIndex.constEnd()) {
            at = byDay.size();
            dayIndex.insert(julian, at);
            byDay.append({julian, CategoryCounts{}});
        } else {
            at = found.value();
        }
        ++byDay[at].second[size_t(category)];
        // dayOfWeek() - 1 runs 0..6, and secs stays within 0..86399, so the hour index is always
        // 0..23.
        ++result.hours[day.dayOfWeek() - 1][secs / 3600][size_t(category)];
    }
    std::sort(byDay.begin(), byDay.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    result.days.reserve(byDay.size());
    for (const auto &entry : byDay)
        result.days.append({QDate::fromJulianDay(entry.first), entry.second});
    return result;
}

Counts Counts::onDaysOf(const Counts &all) const
{
    Counts result = *this;
    result.days.clear();
    result.days.reserve(all.days.size());
    int mine = 0;
    for (const DayCounts &day : all.days) {
        // Both day lists are sorted oldest first, so a single forward pass merges them.
        while (mine < days.size() && days[mine].day < day.day)
            ++mine; // a day `all` lacks cannot be, but is skipped safely
        if (mine < days.size() && days[mine].day == day.day)
            result.days.append(days[mine]);
        else
            result.days.append({day.day, CategoryCounts{}});
    }
    return result;
}

QString dayText(const QDate &day, int dateFormat, int hourFormat)
{
    // The date part of the events table's Date cell, with the same choice of
    // pattern (only the two day-first patterns put the day first).
    const bool dayFirst = dateFormat == 0 && (hourFormat == 0 || hourFormat == 1);
    return day.toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

QString weekdayName(int weekday)
{
    static const char *const names[7] = {
        QT_TRANSLATE_NOOP("Activity", "Mon"), QT_TRANSLATE_NOOP("Activity", "Tue"),
        QT_TRANSLATE_NOOP("Activity", "Wed"), QT_TRANSLATE_NOOP("Activity", "Thu"),
        QT_TRANSLATE_NOOP("Activity", "Fri"), QT_TRANSLATE_NOOP("Activity", "Sat"),
        QT_TRANSLATE_NOOP("Activity", "Sun")};
    if (weekday < 1 || weekday > 7)
        return QString();
    return QCoreApplication::translate("Activity", names[weekday - 1]);
}

} // namespace Activity
