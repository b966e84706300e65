#pragma once

#include <QLocale>
#include <QString>

// The vocabulary of the events table: event codes, user values, device codes
// and time stamps turned into display texts. Texts are looked up in the
// "MainWindow" translation context at the moment they are built.
namespace Catalogue {

QString eventText(int eventCode, int userValue);
QString userName(int userValue, int eventCode);
QString deviceName(int deviceCode);
// Empty for time 0; otherwise one of the four fixed patterns, always with the
// English locale so AM/PM never follow the interface language.
QString formatEventTime(qint64 time, int dateFormat, int hourFormat);
// The pattern formatEventTime uses; also used for the download time.
QString dateTimePattern(int dateFormat, int hourFormat);
// "en_EN": every date and time of the tool is formatted with it.
const QLocale &displayLocale();

// Translation in the main window's context, for texts of the core library.
QString translated(const char *sourceText);

} // namespace Catalogue
