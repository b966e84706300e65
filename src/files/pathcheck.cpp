/*
 * Checks inputs and outputs before they are opened, and turns each Problem into an English reason.
 * checkOutput and checkOutputPlace both work on resolved(), so a link is judged by the file it
 * points to rather than by the link itself. checkOutputPlace adds what a long job needs to know
 * before it starts: whether the name plus the ".XXXXXX" suffix fits, whether a sibling file can be
 * made, and whether the free space is enough. commitChecked wraps QSaveFile so that a failed flush
 * never reaches the rename.
 */
#include "pathcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PathCheck {

namespace {

// QSaveFile and StagedFile write beside the target under its name plus ".XXXXXX".
constexpr int TemporarySuffixSize = 7;
// Room for the file system's own records beside the file's bytes.
constexpr qint64 SpaceMargin = 64 * 1024;

// Asks the file system of `folder` for its longest name in bytes. When pathconf fails or reports
// no limit, and on other systems, 255 is assumed.
int longestName(const QString &folder)
{
#ifdef Q_OS_UNIX
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (max > 0)
        return int(max);
#else
    Q_UNUSED(folder)
#endif
    return 255;
}

} // namespace

QString describe(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Missing:
        return QStringLiteral("no such file");
    case Problem::IsFolder:
        return QStringLiteral("is a folder, not a file");
    case Problem::NotRegularFile:
        return QStringLiteral("is not a regular file (a device, a FIFO or a socket)");
    case Problem::NoPermission:
        return QStringLiteral("no permission to read it");
    case Problem::FolderMissing:
        return QStringLiteral("its folder does not exist");
    case Problem::FolderNotWritable:
        return QStringLiteral("its folder is not writable");
    case Problem::NameTooLong:
        return QStringLiteral("the name is too long");
    case Problem::NoTemporaryFile:
        return QStringLiteral("no temporary file can be created in its folder");
    case Problem::NoSpace:
        return QStringLiteral("not enough free space for it");
    }
    // Reached for Problem::None and for any value outside the enum, so both give an empty text.
    return QString();
}

Problem checkInput(const QString &path)
{
    const QFileInfo file(path); // follows links
    // The order decides which problem is reported: a dangling link fails exists() first and so
    // reads as Missing.
    if (!file.exists())
        return Problem::Missing;
    if (file.isDir())
        return Problem::IsFolder;
    // After the folder test, anything that exists but is not a regular file is a device, FIFO or
    // socket.
    if (!file.isFile())
        return Problem::NotRegularFile;
    if (!file.isReadable())
        return Problem::NoPermission;
    return Problem::None;
}

QString resolved(const QString &path)
{
    const QFileInfo file(path);
    if (file.isSymLink()) {
        // canonicalFilePath resolves the whole chain of links and is empty when the final file is
        // missing.
        const QString canonical = file.canonicalFilePath();
        // A dangling link: the file it names is the one that gets written.
        return canonical.isEmpty() ? QDir::cleanPath(file.symLinkTarget()) : canonical;
    }
    // A plain path is made absolute, but links in its folders are left as they are.
    return file.absoluteFilePath();
}

Problem checkOutput(const QString &path)
{
    const QString target = resolved(path);
    const QFileInfo file(target);
    // An absent target is allowed; only the folder it would go into must exist and take files. For
    // a dangling link this is the folder of the link's target.
    if (file.exists()) {
        if (file.isDir())
            return Problem::IsFolder;
        if (!file.isFile())
            return Problem::NotRegularFile;
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return Problem::FolderMissing;
    if (!folder.isWritable())
        return Problem::FolderNotWritable;
    return Problem::None;
}

Problem checkOutputPlace(const QString &path, qint64 bytes)
{
    const Problem basic = checkOutput(path);
    if (basic != Problem::None)
        return basic;
    const QString target = resolved(path);
    const QFileInfo file(target);
    const QString folder = file.absolutePath();
    // The length is counted in encoded bytes, so a multi-byte character counts once per byte.
    // Example: with a limit of 255, a 248-byte name passes (248 + 7 = 255) but a 249-byte name
    // fails.
    if (QFile::encodeName(file.fileName()).size() + TemporarySuffixSize > longestName(folder))
        return Problem::NameTooLong;
    {
        // The probe is removed when the block ends, so nothing is left beside the target. It shows
        // that the folder really takes a new file, which the permission test alone does not
        // settle.
        QTemporaryFile probe(target + QStringLiteral(".XXXXXX"));
        if (!probe.open())
            return Problem::NoTemporaryFile;
    }
    // The new file is complete before it replaces an older one: both are on
    // the disk for a moment.
    const QStorageInfo storage(folder);
    // An invalid storage or a negative count means the free space is unknown, and the check
    // passes. Example: 10 MB of output needs 10 MB + 64 KiB free.
    if (storage.isValid() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() < bytes + SpaceMargin)
        return Problem::NoSpace;
    return Problem::None;
}

bool sameFile(const QString &a, const QString &b)
{
    // When both exist, device and inode numbers decide, so two paths or hard links to one file
    // compare equal. If stat fails, or off Unix, the canonical paths are compared; when either
    // path is missing, the resolved paths are compared as strings.
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) {
#ifdef Q_OS_UNIX
        struct stat sa, sb;
        if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
            ::stat(QFile::encodeName(b).constData(), &sb) == 0)
            return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    }
    return resolved(a) == resolved(b);
}

bool commitChecked(QSaveFile &file)
{
    // flush pushes QSaveFile's buffered bytes into the temporary file, so a full disk shows up
    // here while the target is still untouched.
    if (!file.flush()) {
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return false;
    }
    return file.commit();
}

} // namespace PathCheck
