#pragma once

#include "signing/auditsignature.h"

#include <QByteArray>
#include <QString>

#include "historyalignment.h"

class ArchiveDatabase;

// One audit file into the archive, in one write transaction: the file's
// bytes and digest, its device and installation, and the records it adds to
// the device's history. A failure anywhere leaves the archive as it was.
//
// Installations: a lock (known by its serial number) keeps the installation
// it has. A lock new to the archive joins the installation of the visit it
// belongs to, else gets one of its own named by its serial number. A keypad
// (which has no serial number) joins the installation of its visit, else it
// stays "Not assigned". A visit is the run of the latest downloads that came
// through the same interface of the same computer (`source`), with nothing
// else archived in between, within one hour; it names an installation only
// when all of its downloads belong to that one installation. Imported files
// carry no source and so never join a visit. An explicit site name wins, and
// assigns a download already archived under "Not assigned" (same number).
struct ArchiveImportRequest
{
    QByteArray fileBytes;
    QString site;   // explicit installation name; empty: the rule above
    QString source; // computer and interface of a fresh download; empty for a file
    // The file's signature (.minisig text; empty: none) and the keys that check it.
    QByteArray signature = {};
    AuditSignature::KeyRing keys = {};
    // What the download session noted (records read again, warnings); empty
    // when the line gave no trouble.
    QString warning = {};
};

struct ArchiveImportResult
{
    enum Status { Imported, AlreadyArchived, NotValid, Failed };
    Status status = Failed;
    QString error;           // for NotValid ("File not valid") and Failed
    qint64 downloadId = 0;   // the new or the existing download
    int events = 0;          // records of the file
    int newer = 0;           // its first records that were new to the history
    int older = 0;           // its last records that were new to the history
    int between = 0;         // records new to the history between held ones (a bridge)
    qint64 previousTime = 0; // download time of the device's previous download; 0: none
    AuditSignature::Status signature = AuditSignature::Status::NotSigned; // of a new download
    int newEvents() const { return newer + older + between; }
};

class ArchiveImporter
{
public:
    explicit ArchiveImporter(ArchiveDatabase &archive) : m_archive(archive) {}

    ArchiveImportResult import(const ArchiveImportRequest &request);

    // The raw records of a lock's or keypad's download file, newest first
    // (none for a key file or a file that is not valid).
    static HistoryAlignment::Records deviceRecords(const QByteArray &fileBytes);

    // "computer|interface" of a download made here.
    static QString sourceOf(const QString &interfaceText);

private:
    ArchiveDatabase &m_archive;
};
