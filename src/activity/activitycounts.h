#pragma once

#include "audit/auditevent.h"
#include "eventcategory.h"

#include <QCoreApplication>
#include <QDate>
#include <QVector>
#include <array>
#include <vector>

namespace Activity {

using CategoryCounts = std::array<int, CategoryCount>;

int total(const CategoryCounts &counts);

struct DayCounts
{
    QDate day;
    CategoryCounts counts{};
};

// A bar of the chart the user can pick: one day, or one hour of the week.
struct Slot
{
    enum Kind { None, Day, HourOfWeek };
    Kind kind = None;
    QDate day;       // Kind Day
    int weekday = 0; // Kind HourOfWeek: 1 Monday .. 7 Sunday
    int hour = 0;    // Kind HourOfWeek: 0..23

    static Slot ofDay(const QDate &day) { return {Day, day, 0, 0}; }
    static Slot ofHour(int weekday, int hour) { return {HourOfWeek, QDate(), weekday, hour}; }
    bool isSet() const { return kind != None; }
    // Whether an event lies in this slot; every event lies in the unset slot,
    // an event without a time in no set one.
    bool contains(const AuditEvent &event) const;
};

// Event counts by category, per day and per hour of the week: the plain data
// the activity chart draws.
struct Counts
{
    QVector<DayCounts> days;       // days with events, oldest first
    CategoryCounts hours[7][24]{}; // [weekday - 1][hour]
    int undated = 0;               // events without a time: in no day
    int counted = 0;               // events that went in (undated included)

    // Counts the events; with `included` given (one flag per event, as the
    // rows the table shows), only those flagged.
    static Counts of(const AuditEventList &events, const std::vector<bool> &included = {});
    // These counts on the days of `all` (a day without events here counts 0):
    // a filtered chart keeps the bars, and the time line, of the whole list.
    Counts onDaysOf(const Counts &all) const;
};

// The calendar day and the time of day of an event; false without a time.
bool eventMoment(const AuditEvent &event, QDate &day, int &secondsOfDay);

// A day as the events table's Date cell shows it, for the date and hour
// format settings.
QString dayText(const QDate &day, int dateFormat, int hourFormat);
// Short translated weekday name, 1 Monday .. 7 Sunday.
QString weekdayName(int weekday);

} // namespace Activity
