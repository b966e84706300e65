/*
 * Writes an output through a temporary sibling file that a library fills by name, and then renames
 * that file over the target. open() must come first: it checks the target and creates the empty
 * temporary file. The library then writes to temporaryPath(), endsWith() can confirm the format's
 * closing mark, and commit() copies the old permissions, syncs and renames. The destructor removes
 * the temporary file unless commit succeeded.
 */
#include "stagedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// Opens the file again only to fsync it, so its bytes are on disk before the rename makes them the
// target. On other systems nothing is synced and true is returned.
bool syncToDisk(const QString &path)
{
#ifdef Q_OS_UNIX
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(path)
    return true;
#endif
}

// MoveFileEx replaces an existing target and writes through. rename() replaces the target in one
// step, and the temporary file sits in the target's folder.
bool renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return ::MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                         reinterpret_cast<const wchar_t *>(to.utf16()),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

StagedFile::StagedFile(const QString &target) : m_target(target) {}

StagedFile::~StagedFile()
{
    if (!m_committed && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool StagedFile::open()
{
    m_problem = PathCheck::checkOutput(m_target);
    if (m_problem != PathCheck::Problem::None)
        return false;
    const QString base = PathCheck::resolved(m_target);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Up to 16 random six-character names are tried. NewOnly refuses a name that already exists,
    // so another file is never taken over.
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString name = base + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        // A new file only, with the permissions an ordinary file gets.
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporary = name;
            return true;
        }
        if (!QFileInfo::exists(name))
            break; // not a clash of names: the folder takes no file
    }
    m_problem = PathCheck::Problem::NoTemporaryFile;
    return false;
}

bool StagedFile::endsWith(const QByteArray &trailer, int window) const
{
    QFile file(m_temporary);
    if (!file.open(QIODevice::ReadOnly) || file.size() < trailer.size())
        return false;
    // Example: for a 10,000-byte file and a window of 1,024, reading starts at byte 8,976. A file
    // smaller than the window is read whole.
    const qint64 from = qMax<qint64>(0, file.size() - window);
    if (!file.seek(from))
        return false;
    return file.readAll().contains(trailer);
}

bool StagedFile::commit()
{
    // With no successful open, or after one commit, there is nothing to place.
    if (m_temporary.isEmpty() || m_committed)
        return false;
    const QString target = PathCheck::resolved(m_target);
    const QFileInfo older(target);
    // The new file takes the old file's permissions, so replacing the target does not reset them.
    if (older.exists())
        QFile::setPermissions(m_temporary, older.permissions());
    if (!syncToDisk(m_temporary) || !renameOver(m_temporary, target))
        return false;
    m_committed = true;
    return true;
}
