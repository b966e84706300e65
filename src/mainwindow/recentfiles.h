#pragma once

#include <QStringList>

// The audits opened or saved last, newest first, kept in Settings.ini so the
// list survives the session.
namespace RecentFiles {

constexpr int MaximumCount = 8;

QStringList list();
// Puts a file at the top of the list (once), dropping the oldest beyond the
// maximum.
void add(const QString &fileName);
void remove(const QString &fileName);

} // namespace RecentFiles
