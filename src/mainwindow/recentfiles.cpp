/*
 * Keeps the recent-files list under RecentFiles in the settings file. list drops empty entries and
 * returns at most MaximumCount, and add stores the absolute path at the front with no duplicate.
 */
#include "recentfiles.h"

#include "base/settingspath.h"

#include <QFileInfo>
#include <QSettings>

namespace RecentFiles {

namespace {
const QString kKey = QStringLiteral("RecentFiles");

void store(const QStringList &files)
{
    writeSetting(kKey, files);
}
} // namespace

QStringList list()
{
    QSettings settings(settingsFilePath(false), QSettings::IniFormat);
    QStringList files = settings.value(kKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, MaximumCount);
}

void add(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = list();
    files.removeAll(path);
    files.prepend(path);
    store(files.mid(0, MaximumCount));
}

void remove(const QString &fileName)
{
    QStringList files = list();
    // Matches the name exactly as given, with no absolute path made from it.
    files.removeAll(fileName);
    store(files);
}

} // namespace RecentFiles
