/*
 * Turns the bytes of a time-lock programme image into rows of display strings for six tables:
 * three weekly day tables, closing periods, opening periods and daylight-saving ranges. allTables
 * finds each area at a fixed offset from the image start and hands it to the builder for that
 * area. Each builder skips unused records and formats the rest through format, with patterns
 * chosen from the caller's date and hour settings. Period areas are read either one list per area
 * or, for the combined layout, as one pool split by the opening-period bit.
 */
#include "timelockrows.h"

#include "catalogue.h"
#include "timelockimage.h"

#include <QDateTime>

namespace TimeLockRows {
namespace {

// Index 0 is Sunday, and day must lie in 0..Days-1. The names are translated at call time, so they
// follow the language in use when the rows are built.
QString dayName(int day)
{
    static const char *const names[Days] = {
        QT_TRANSLATE_NOOP("MainWindow", "Sunday"),   QT_TRANSLATE_NOOP("MainWindow", "Monday"),
        QT_TRANSLATE_NOOP("MainWindow", "Tuesday"),  QT_TRANSLATE_NOOP("MainWindow", "Wednesday"),
        QT_TRANSLATE_NOOP("MainWindow", "Thursday"), QT_TRANSLATE_NOOP("MainWindow", "Friday"),
        QT_TRANSLATE_NOOP("MainWindow", "Saturday")};
    return Catalogue::translated(names[day]);
}

// Device values are wall-clock values: formatted without any zone, with the
// English locale so AM and PM never follow the interface language. An invalid
// date gives an empty text; an impossible time of day shows as midnight.
QString format(int year, int month, int day, int hour, int minute, const QString &pattern)
{
    return Catalogue::displayLocale().toString(
        QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC), pattern);
}

// A format of 0 means day-first or a 24-hour clock, and any other combination reaches the last
// branch. Without a year, "dd/MM/yyyy HH.mm.ss" becomes "dd/MM HH.mm.ss".
QString periodPattern(int dateFormat, int hourFormat, bool withYear)
{
    QString pattern;
    if (dateFormat == 0 && hourFormat == 0)
        pattern = QStringLiteral("dd/MM/yyyy HH.mm.ss");
    else if (dateFormat == 0 && hourFormat == 1)
        pattern = QStringLiteral("dd/MM/yyyy hh.mm.ss AP");
    else if (dateFormat == 1 && hourFormat == 0)
        pattern = QStringLiteral("MM/dd/yyyy HH.mm.ss");
    else
        pattern = QStringLiteral("MM/dd/yyyy hh.mm.ss AP");
    if (!withYear)
        pattern.remove(QStringLiteral("/yyyy"));
    return pattern;
}

// Start and end of one period record; `day` is the start day as it counts
// for the layout (bit 7 already cleared in the combined layout).
QStringList periodRow(const quint8 *r, int startDay, int dateFormat, int hourFormat)
{
    // The year offset is split over the high nibbles of the two month bytes, and the low nibbles
    // are the months. Example: r[1] = 0x23 and r[5] = 0x57 give offset 2 * 16 + 5 = 37, so the
    // year is 2037 and the months are 3 and 7. An offset of 0 hides the year in the text.
    const int offset = (r[1] >> 4) * 16 + (r[5] >> 4);
    const QString pattern = periodPattern(dateFormat, hourFormat, offset != 0);
    const int year = 2000 + offset;
    // r[2] and r[3] are the start minute and hour, r[4] is the end day, and r[6] and r[7] are the
    // end minute and hour.
    return {format(year, r[1] & 0x0F, startDay, r[3], r[2], pattern),
            format(year, r[5] & 0x0F, r[4], r[7], r[6], pattern)};
}

} // namespace

TableRows dayTableRows(const quint8 *dayTable, int hourFormat)
{
    const QString pattern = hourFormat == 0 ? QStringLiteral("HH.mm") : QStringLiteral("hh.mm AP");
    TableRows rows;
    for (int day = 0; day < Days; ++day) {
        for (int slot = 0; slot < SlotsPerDay; ++slot) {
            // Day 2, slot 3 starts at 2 * 16 + 3 * 4 = 44. A skipped slot gives no row, so a day
            // may have no rows at all.
            const quint8 *s = dayTable + day * DayBlockSize + slot * SlotSize;
            if (s[0] == EmptySlot)
                continue;
            rows.append({dayName(day), format(2000, 1, 1, s[1], s[0], pattern),
                         format(2000, 1, 1, s[3], s[2], pattern)});
        }
    }
    return rows;
}

TableRows periodRows(const quint8 *area, int dateFormat, int hourFormat)
{
    TableRows rows;
    for (int i = 0; i < PeriodRecords; ++i) {
        const quint8 *r = area + i * PeriodRecordSize;
        // A zero start day marks an unused record. In this layout byte 0 is used as the start day
        // without masking.
        if (r[0] != 0)
            rows.append(periodRow(r, r[0], dateFormat, hourFormat));
    }
    return rows;
}

void combinedPeriodRows(const quint8 *closingArea, const quint8 *openingArea, int dateFormat,
                        int hourFormat, TableRows &closing, TableRows &opening)
{
    closing.clear();
    opening.clear();
    for (const quint8 *area : {closingArea, openingArea}) {
        for (int i = 0; i < PeriodRecords; ++i) {
            const quint8 *r = area + i * PeriodRecordSize;
            if (r[0] == 0)
                continue;
            // The flag is masked off before formatting and then picks the list, so 0x8F is an
            // opening period that starts on day 15. In each list, rows from the closing area come
            // before rows from the opening area.
            const QStringList row = periodRow(r, r[0] & ~OpeningPeriodBit, dateFormat, hourFormat);
            (r[0] & OpeningPeriodBit ? opening : closing).append(row);
        }
    }
}

TableRows daylightSavingRows(const quint8 *area, int dateFormat)
{
    const QString pattern =
        dateFormat == 0 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
    TableRows rows;
    for (int i = 0; i < DstRecords; ++i) {
        const quint8 *r = area + i * DstRecordSize;
        if (r[0] == 0)
            continue;
        // The record bytes are start day, start month, end day and end month, followed by one year
        // offset that both dates share.
        const QDate start(2000 + r[4], r[1], r[0]);
        const QDate end(2000 + r[4], r[3], r[2]);
        rows.append({Catalogue::displayLocale().toString(start, pattern),
                     Catalogue::displayLocale().toString(end, pattern)});
    }
    return rows;
}

bool looksCombined(const quint8 *image)
{
    for (int area : {TimeLockImage::ClosingPeriods, TimeLockImage::OpeningPeriods})
        for (int i = 0; i < PeriodRecords; ++i)
            if (image[area + i * PeriodRecordSize] & OpeningPeriodBit)
                return true;
    return false;
}

Tables allTables(const quint8 *image, bool combinedPeriods, int dateFormat, int hourFormat)
{
    Tables t;
    // The three day tables lie back to back from DayTable1.
    for (int n = 0; n < 3; ++n)
        t.timeLock[n] = dayTableRows(
            image + TimeLockImage::DayTable1 + n * TimeLockImage::DayTableSize, hourFormat);
    if (combinedPeriods) {
        combinedPeriodRows(image + TimeLockImage::ClosingPeriods,
                           image + TimeLockImage::OpeningPeriods, dateFormat, hourFormat, t.closing,
                           t.opening);
    } else {
        t.closing = periodRows(image + TimeLockImage::ClosingPeriods, dateFormat, hourFormat);
        t.opening = periodRows(image + TimeLockImage::OpeningPeriods, dateFormat, hourFormat);
    }
    t.daylightSaving = daylightSavingRows(image + TimeLockImage::DaylightSaving, dateFormat);
    return t;
}

QStringList dayTableHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Day")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Opening time")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Closing time"))};
}

// Each period table puts its start column first, matching the start-then-end order of periodRow.
QStringList closingTableHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Closing time")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Opening time"))};
}

QStringList openingTableHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Opening time")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Closing time"))};
}

QStringList daylightSavingHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Start date")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "End date"))};
}

} // namespace TimeLockRows
