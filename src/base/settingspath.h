#pragma once

#include <QString>
#include <QVariant>

// Location of the per-user Settings.ini. The path is derived from the
// platform's application-data folder with the application's own name cut off,
// so every executable of the product shares one settings file.
QString settingsFilePath(bool createFolders);

// Reads an integer setting afresh from the settings file; anything missing or
// unreadable gives the default.
int readIntSetting(const QString &key, int defaultValue);

// Opens the settings file (creating its folders) and writes one value.
void writeSetting(const QString &key, const QVariant &value);
