/*
 * Turns decoded audit values into the texts the event table shows: event descriptions, user and
 * device names, and lock times. Event texts come from a table of 256 translatable source strings,
 * built once on first use and indexed by the low byte of the code; two codes switch text depending
 * on the user value. userName tests special user values and event codes in a fixed order before
 * falling back to a numbered user. formatEventTime writes times character by character and falls
 * back to QLocale with the matching dateTimePattern.
 */
#include "catalogue.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace Catalogue {
namespace {

// QT_TRANSLATE_NOOP only marks a string for the MainWindow context; translated() looks it up later
// under that same context.
const char *const kUnknown = QT_TRANSLATE_NOOP("MainWindow", "Unknown (%1)");
const char *const kBoltOpen = QT_TRANSLATE_NOOP("MainWindow", "Bolt open (%1)");
const char *const kMotorTimeout = QT_TRANSLATE_NOOP("MainWindow", "Motor timeout (%1)");
const char *const kTimeDateChanged = QT_TRANSLATE_NOOP("MainWindow", "Time and date changed (%1)");

// One entry per possible event code. Codes 3 and 17 have a second text that
// depends on the user value (see eventText).
struct EventTable
{
    const char *text[256];
    EventTable()
    {
        // Every code starts as Unknown, so a code that none of the assignments below sets still
        // gets a text showing its number.
        for (auto &t : text)
            t = kUnknown;
        text[1] = text[2] = QT_TRANSLATE_NOOP("MainWindow", "Valid code (%1)");
        text[3] = QT_TRANSLATE_NOOP("MainWindow", "Code changed (%1)");
        text[4] = QT_TRANSLATE_NOOP("MainWindow", "Motor in open position (bolt not open) (%1)");
        text[5] = kBoltOpen;
        text[6] = QT_TRANSLATE_NOOP("MainWindow",
                                    "Motor in open position (low battery - bolt not open) (%1)");
        text[7] = QT_TRANSLATE_NOOP("MainWindow", "Bolt open (low battery) (%1)");
        text[8] = QT_TRANSLATE_NOOP("MainWindow", "Time delay started (%1)");
        text[9] = QT_TRANSLATE_NOOP("MainWindow", "Open window started (%1)");
        text[10] = QT_TRANSLATE_NOOP("MainWindow", "Variable time delay started (%1)");
        text[11] = QT_TRANSLATE_NOOP("MainWindow", "Absolute time delay started (%1)");
        text[12] = QT_TRANSLATE_NOOP("MainWindow", "Valid code with silent alarm (%1)");
        text[13] = QT_TRANSLATE_NOOP("MainWindow", "Remote block (%1)");
        text[14] = QT_TRANSLATE_NOOP("MainWindow", "Low battery detected during opening (%1)");
        text[15] = kMotorTimeout;
        text[16] = QT_TRANSLATE_NOOP("MainWindow", "User enabled (%1)");
        text[17] = QT_TRANSLATE_NOOP("MainWindow", "User installed (%1)");
        text[18] = QT_TRANSLATE_NOOP("MainWindow", "User disabled (%1)");
        text[19] = QT_TRANSLATE_NOOP("MainWindow", "User deleted (%1)");
        text[21] = QT_TRANSLATE_NOOP("MainWindow", "Pre-setup ended (%1)");
        text[22] = QT_TRANSLATE_NOOP("MainWindow", "Emergency open (%1)");
        text[25] = QT_TRANSLATE_NOOP("MainWindow", "Motor closing (%1)");
        text[26] = QT_TRANSLATE_NOOP("MainWindow", "Motor closing (low battery) (%1)");
        text[30] = kMotorTimeout;
        text[38] = QT_TRANSLATE_NOOP("MainWindow", "Closing mode changed (%1)");
        text[41] = QT_TRANSLATE_NOOP("MainWindow", "Time delay and open window changed (%1)");
        text[49] = QT_TRANSLATE_NOOP("MainWindow", "Block function activated (%1)");
        text[50] = QT_TRANSLATE_NOOP("MainWindow", "Unblock function activated (%1)");
        text[51] = kTimeDateChanged;
        text[52] = QT_TRANSLATE_NOOP("MainWindow", "Weekly time lock changed (%1)");
        text[53] = QT_TRANSLATE_NOOP("MainWindow", "TRIAX Dallas key installed/changed (%1)");
        text[54] = QT_TRANSLATE_NOOP("MainWindow", "Lock installed (%1)");
        text[55] = QT_TRANSLATE_NOOP("MainWindow", "Lock removed (%1)");
        text[56] = QT_TRANSLATE_NOOP("MainWindow", "DST mode changed (%1)");
        text[58] = QT_TRANSLATE_NOOP("MainWindow", "Menu access (%1)");
        text[59] = QT_TRANSLATE_NOOP("MainWindow", "Access to block/unblock function (%1)");
        text[61] = QT_TRANSLATE_NOOP("MainWindow", "PC-Link enabled (%1)");
        text[62] = QT_TRANSLATE_NOOP("MainWindow", "PC-Link disabled (%1)");
        text[64] = QT_TRANSLATE_NOOP("MainWindow", "Configuration changed (%1)");
        text[65] = QT_TRANSLATE_NOOP("MainWindow", "Configuration changed remotely (%1)");
        text[68] = QT_TRANSLATE_NOOP("MainWindow", "Closing periods changed (%1)");
        text[71] = QT_TRANSLATE_NOOP("MainWindow", "Opening periods changed (%1)");
        text[73] = QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes activated with software (%1)");
        text[74] = QT_TRANSLATE_NOOP("MainWindow", "Temporary time lock extension changed (%1)");
        for (int code = 96; code <= 127; ++code)
            text[code] = kBoltOpen; // opening by a dynamic user
        text[160] = QT_TRANSLATE_NOOP("MainWindow", "Door opened (REED sensor) (%1)");
        text[161] = QT_TRANSLATE_NOOP("MainWindow", "Door closed (REED sensor) (%1)");
        text[162] = QT_TRANSLATE_NOOP("MainWindow", "Motor not connected (%1)");
        text[163] = QT_TRANSLATE_NOOP("MainWindow", "Motor shorted (%1)");
        text[164] = QT_TRANSLATE_NOOP("MainWindow", "Door opened (REED2 sensor) (%1)");
        text[165] = QT_TRANSLATE_NOOP("MainWindow", "Door closed (REED2 sensor) (%1)");
        text[166] = QT_TRANSLATE_NOOP("MainWindow", "Motor blocked (%1)");
        text[167] = QT_TRANSLATE_NOOP("MainWindow", "Photocell position C (%1)");
        text[168] = QT_TRANSLATE_NOOP("MainWindow", "Photocell position M (%1)");
        text[169] = QT_TRANSLATE_NOOP("MainWindow", "Photocell position A (%1)");
        text[224] = kTimeDateChanged;
        text[225] = QT_TRANSLATE_NOOP("MainWindow", "RTC error (%1)");
        text[240] = text[241] = QT_TRANSLATE_NOOP("MainWindow", "Power re-enabled (%1)");
        text[242] = QT_TRANSLATE_NOOP("MainWindow", "CPU restart (%1)");
        text[244] = QT_TRANSLATE_NOOP("MainWindow", "Firmware error (%1)");
        text[245] = QT_TRANSLATE_NOOP("MainWindow", "Wrong try (%1)");
        text[246] = QT_TRANSLATE_NOOP("MainWindow", "Time penalty (%1)");
        text[247] = QT_TRANSLATE_NOOP("MainWindow", "Count stopped (%1)");
        text[248] = QT_TRANSLATE_NOOP("MainWindow", "Bolt closed (low battery) (%1)");
        text[249] = QT_TRANSLATE_NOOP("MainWindow", "Bolt closed (%1)");
        text[250] = QT_TRANSLATE_NOOP("MainWindow", "Lock reset (%1)");
        text[254] = QT_TRANSLATE_NOOP("MainWindow", "Lock initial reset (%1)");
        text[255] = QT_TRANSLATE_NOOP("MainWindow", "Memories and RTC initialization (%1)");
    }
};

const EventTable &eventTable()
{
    // A function-local static is built on the first call and shared after that; the language
    // guarantees that this construction runs once, even with several threads.
    static const EventTable table;
    return table;
}

// Time-lock, lock installation, PC-Link, period and software changes carry no
// user worth showing.
bool isSilentEvent(int code)
{
    // userName tests these codes only after its 85/100/255 and 93 cases, so a silent event with
    // user 93 still gets a name.
    switch (code) {
    case 52:
    case 54:
    case 55:
    case 61:
    case 62:
    case 68:
    case 71:
    case 73:
        return true;
    default:
        return false;
    }
}

QString padded(int value, int width)
{
    // The width is a minimum: padded(7, 2) gives "07", while padded(123, 2) gives "123".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString dynamicUser(int number)
{
    return translated(QT_TRANSLATE_NOOP("MainWindow", "Dynamic user %1")).arg(padded(number, 4));
}

} // namespace

QString translated(const char *sourceText)
{
    // With no translation loaded, the source text comes back unchanged.
    return QCoreApplication::translate("MainWindow", sourceText);
}

QString eventText(int eventCode, int userValue)
{
    // Only the low byte selects the entry, so 0x105 reads as 5 and shows "Bolt open (5)"; the %1
    // of every text receives this masked code.
    const int code = eventCode & 0xFF;
    const char *source = eventTable().text[code];
    // Event 3 with user 100 and event 17 with user 93 get their own texts; any other user value
    // keeps the table's text.
    if (code == 3 && userValue == 100)
        source = QT_TRANSLATE_NOOP("MainWindow", "Lock installed/removed (%1)");
    else if (code == 17 && userValue == 93)
        source = QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes enabled (%1)");
    return translated(source).arg(code);
}

QString userName(int userValue, int eventCode)
{
    const int u = userValue;
    const int e = eventCode;
    // These three values give no name for any event, and 93 is handled before the silent-event
    // test.
    if (u == 85 || u == 100 || u == 255)
        return QString();
    if (u == 93)
        return e == 17 ? translated(QT_TRANSLATE_NOOP("MainWindow", "Master"))
                       : translated(QT_TRANSLATE_NOOP("MainWindow", "Dynamic user"));
    if (u == 0 || u == 1) {
        if (isSilentEvent(e))
            return QString();
        if (e == 64)
            return translated(QT_TRANSLATE_NOOP("MainWindow", "Option %1")).arg(u);
        // User 0 names Master and user 1 names Manager 01, except on silent events and on event
        // 64.
        return u == 0
                   ? translated(QT_TRANSLATE_NOOP("MainWindow", "Master"))
                   : translated(QT_TRANSLATE_NOOP("MainWindow", "Manager")) + QStringLiteral(" 01");
    }
    if (isSilentEvent(e))
        return QString();
    if (e == 64 || e == 65)
        return translated(QT_TRANSLATE_NOOP("MainWindow", "Option %1")).arg(u);
    // For opening events 96..127, the event code carries the high part of the dynamic number:
    // event 97 with user 5 gives "Dynamic user 0261".
    if (e >= 96 && e <= 127)
        return dynamicUser((e & 0x1F) * 256 + u);
    // The remaining values up to 10000 show as a numbered user with at least two digits: 7 gives
    // "User 07".
    if (u <= 10000)
        return translated(QT_TRANSLATE_NOOP("MainWindow", "User %1")).arg(padded(u, 2));
    // A value above 10000, as resolveDynamicUsers produces, loses the 10000: 10261 gives "Dynamic
    // user 0261".
    return dynamicUser(u - 10000);
}

QString deviceName(int deviceCode)
{
    // Any code other than 126 counts as a lock.
    return deviceCode == 126 ? translated(QT_TRANSLATE_NOOP("MainWindow", "Keypad"))
                             : translated(QT_TRANSLATE_NOOP("MainWindow", "Lock"));
}

const QLocale &displayLocale()
{
    static const QLocale locale(QStringLiteral("en_EN"));
    return locale;
}

QString dateTimePattern(int dateFormat, int hourFormat)
{
    // Only dateFormat 0 with hourFormat 0 or 1 puts the day first, and only hourFormat 0 with
    // dateFormat 0 or 1 uses the 24-hour clock; every other pair gets the last pattern, with the
    // month first and a 12-hour clock.
    if (dateFormat == 0 && hourFormat == 0)
        return QStringLiteral("dd/MM/yyyy HH.mm.ss");
    if (dateFormat == 0 && hourFormat == 1)
        return QStringLiteral("dd/MM/yyyy hh.mm.ss AP");
    if (dateFormat == 1 && hourFormat == 0)
        return QStringLiteral("MM/dd/yyyy HH.mm.ss");
    return QStringLiteral("MM/dd/yyyy hh.mm.ss AP");
}

QString formatEventTime(qint64 time, int dateFormat, int hourFormat)
{
    // A time of 0 means the event has none, shown as an empty cell.
    if (time == 0)
        return QString();
    // Lock wall-clock time: counted from 2000-01-01 00:00:00 without any zone.
    // Built by hand rather than through QLocale pattern parsing, which would
    // dominate the fill of a full table; the output equals the "en_EN" patterns.
    static const qint64 epochDay = QDate(2000, 1, 1).toJulianDay();
    qint64 days = time / 86400;
    qint64 secs = time % 86400;
    // Division truncates toward zero, so a negative time leaves a negative remainder; stepping
    // back one day brings it into 0..86399. For example, -1 gives day -1 and 86399 seconds, which
    // is 1999-12-31 23:59:59.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    const QDate date = QDate::fromJulianDay(epochDay + days);
    const int hour = int(secs / 3600);
    const int minute = int(secs / 60 % 60);
    const int second = int(secs % 60);

    // These two flags make the same choice as dateTimePattern for every pair of formats, so the
    // hand-built text and the QLocale fallback agree.
    const bool monthFirst = !(dateFormat == 0 && (hourFormat == 0 || hourFormat == 1));
    const bool twelveHour = !(hourFormat == 0 && (dateFormat == 0 || dateFormat == 1));

    auto two = [](int v, QChar *out) {
        // Writes only the last two decimal digits of a non-negative value.
        out[0] = QLatin1Char(char('0' + v / 10 % 10));
        out[1] = QLatin1Char(char('0' + v % 10));
    };
    // The string has 19 characters for "dd/MM/yyyy HH.mm.ss" and 22 with " AM" or " PM"; each
    // position is written below before the string is returned.
    QString text(twelveHour ? 22 : 19, Qt::Uninitialized);
    QChar *p = text.data();
    two(monthFirst ? date.month() : date.day(), p);
    p[2] = QLatin1Char('/');
    two(monthFirst ? date.day() : date.month(), p + 3);
    p[5] = QLatin1Char('/');
    int year = date.year();
    // A year outside 0..9999 does not fit four places, so the whole text comes from QLocale with
    // the same pattern, and the partly written buffer is dropped.
    if (year < 0 || year > 9999) // outside what four digits show: let QLocale decide
        return displayLocale().toString(QDateTime(date, QTime(hour, minute, second), Qt::UTC),
                                        dateTimePattern(dateFormat, hourFormat));
    p[6] = QLatin1Char(char('0' + year / 1000));
    p[7] = QLatin1Char(char('0' + year / 100 % 10));
    p[8] = QLatin1Char(char('0' + year / 10 % 10));
    p[9] = QLatin1Char(char('0' + year % 10));
    p[10] = QLatin1Char(' ');
    int shownHour = hour;
    if (twelveHour) {
        // Hour 0 shows as 12 AM and hour 12 as 12 PM; hour 13 gives 01 with P.
        shownHour = hour % 12;
        if (shownHour == 0)
            shownHour = 12;
    }
    two(shownHour, p + 11);
    p[13] = QLatin1Char('.');
    two(minute, p + 14);
    p[16] = QLatin1Char('.');
    two(second, p + 17);
    if (twelveHour) {
        p[19] = QLatin1Char(' ');
        p[20] = QLatin1Char(hour < 12 ? 'A' : 'P');
        p[21] = QLatin1Char('M');
    }
    return text;
}

} // namespace Catalogue
