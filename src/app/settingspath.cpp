#include "settingspath.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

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
    if (createFolders && !QDir(path).exists())
        QDir().mkdir(path);
    path += QStringLiteral("/VKLAudit");
    if (createFolders && !QDir(path).exists())
        QDir().mkdir(path);
    return path + QStringLiteral("/Settings.ini");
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
