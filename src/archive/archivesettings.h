#pragma once

#include <QString>

// The window's archive settings in Settings.ini: "ArchiveLocation" (empty:
// Archive.sqlite beside the settings file; or postgresql://user@host/db) and
// "ArchiveAutomatically" (1, the default: archive every successful download
// and Dallas key read).
namespace ArchiveSettings {

QString location();       // the location the window uses
QString storedLocation(); // as stored, possibly empty
bool automatic();
void store(const QString &location, bool automatic);

// The demonstration keeps its archive away from the user's: while set, the
// window uses this location whatever the settings say.
void setLocationOverride(const QString &location);

} // namespace ArchiveSettings
