#pragma once

#include "base/settingspath.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

// A throw-away home for one test: settings and every standard location land
// inside it, never in the real user's folders.
class TestHome
{
public:
    TestHome()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/.cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }
    QString path() const { return m_dir.path(); }
    static QString settingsFile() { return settingsFilePath(false); }

private:
    QTemporaryDir m_dir;
};

// A whole file's bytes (empty when it cannot be read).
inline QByteArray readAll(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
