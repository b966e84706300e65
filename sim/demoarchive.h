#pragma once

#include <QString>

namespace Sim {

// Fills an archive with the earlier visits of the demonstration installation:
// downloads of its three locks and its keypad made on two earlier days, each
// holding the records the devices had by then. The first download in the
// demonstration then shows a history and what is new since the last visit.
// False (with the reason) when the archive cannot be opened or filled.
bool seedDemoArchive(const QString &location, QString *error = nullptr);

// The installation's name in the seeded archive.
QString demoSiteName();

} // namespace Sim
