#pragma once

#include <QString>

class QSaveFile;

// What can be known about a file before it is read or written. The texts of
// describe() are English: the command-line tool prints them after the
// window's message to say why.
namespace PathCheck {

enum class Problem {
    None,
    Missing,           // no such file
    IsFolder,          // a folder where a file was named
    NotRegularFile,    // a device, a FIFO, a socket
    NoPermission,      // cannot be read
    FolderMissing,     // the folder of an output does not exist
    FolderNotWritable, // the folder of an output takes no files
    NameTooLong,       // the name is too long for the folder's file system
    NoTemporaryFile,   // no temporary file can be created beside the output
    NoSpace,           // the free space does not hold the output
};

QString describe(Problem problem);

// An input must be a regular file (after its links) that can be read. A FIFO
// or a device would block or never end, so it is refused before it is opened.
Problem checkInput(const QString &path);

// An output is either absent or a regular file (after its links), in a
// folder that exists and takes files. Device nodes, FIFOs and folders are
// refused: writing through a temporary file would replace them.
Problem checkOutput(const QString &path);

// checkOutput, and further what a long job should know before it starts:
// the name fits the file system with the temporary file's suffix, a
// temporary file can be created beside it, and the free space holds `bytes`.
Problem checkOutputPlace(const QString &path, qint64 bytes);

// The file a path names after its links; the path itself (absolute) when it
// is no link. Writing replaces this file, so a link keeps pointing at it.
QString resolved(const QString &path);

// Whether two paths name the same file: the same file on disk when both
// exist, otherwise the same resolved path.
bool sameFile(const QString &a, const QString &b);

// Flushes and commits a QSaveFile. QSaveFile::commit() alone misses a failed
// flush of a small file whose bytes were still buffered (a full disk): it
// would rename the truncated file over the good one. On any failure the
// temporary file is dropped and the target stays as it was.
bool commitChecked(QSaveFile &file);

} // namespace PathCheck
