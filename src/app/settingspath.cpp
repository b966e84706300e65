#include "settingspath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

// The settings folders and file hold the archive's location and the user's
// choices: for their owner only, whatever the umask.
void makePrivateFolder(const QString &path)
{
    if (path.isEmpty() || QDir(path).exists())
        return;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path)
        makePrivateFolder(parent);
    if (QDir().mkdir(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void makePrivateFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.close();
    if (file.exists())
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString settingsFilePath(bool createFolders)
{
    // The application-data location ends with the application's name; cutting
    // exactly that many characters leaves the parent folder and its separator.
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString appName = QCoreApplication::applicationName();
    if (path.endsWith(appName))
        path.chop(appName.size());
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');

    path += QStringLiteral("Brinvale");
    if (createFolders)
        makePrivateFolder(path);
    path += QStringLiteral("/VKLAudit");
    if (createFolders)
        makePrivateFolder(path);
    path += QStringLiteral("/Settings.ini");
    if (createFolders)
        makePrivateFile(path);
    return path;
}

int readIntSetting(const QString &key, int defaultValue)
{
    QSettings settings(settingsFilePath(false), QSettings::IniFormat);
    bool ok = false;
    const int value = settings.value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

void writeSetting(const QString &key, const QVariant &value)
{
    QSettings settings(settingsFilePath(true), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}
