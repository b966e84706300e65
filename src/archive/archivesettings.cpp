/*
 * Reads and writes the archive location and the automatic-archive flag in the INI settings file,
 * with an in-memory override that takes priority over the stored location.
 */
#include "archivesettings.h"

#include "archivedatabase.h"

#include "app/settingspath.h"

#include <QSettings>

namespace ArchiveSettings {

namespace {
QString & override()
{
    // A function-local static; empty means no override, so setting an empty location brings back
    // the stored one.
    static QString location;
    return location;
}
} // namespace

QString storedLocation()
{
    QSettings settings(settingsFilePath(false), QSettings::IniFormat);
    return settings.value(QStringLiteral("ArchiveLocation")).toString().trimmed();
}

// Order: override, then stored location, then the database's default.
QString location()
{
    if (!override().isEmpty())
        return override();
    const QString stored = storedLocation();
    return stored.isEmpty() ? ArchiveDatabase::defaultLocation() : stored;
}

bool automatic()
{
    // A missing key reads as 1, so archiving is on by default.
    return readIntSetting(QStringLiteral("ArchiveAutomatically"), 1) != 0;
}

void store(const QString &location, bool automatic)
{
    QSettings settings(settingsFilePath(true), QSettings::IniFormat);
    // A password never reaches the settings file.
    if (!ArchiveDatabase::holdsPassword(location))
        settings.setValue(QStringLiteral("ArchiveLocation"), location.trimmed());
    settings.setValue(QStringLiteral("ArchiveAutomatically"), automatic ? 1 : 0);
    settings.sync();
}

void setLocationOverride(const QString &location)
{
    override() = location;
}

} // namespace ArchiveSettings
