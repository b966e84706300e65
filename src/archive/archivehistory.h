#pragma once

#include "audit/auditevent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class ArchiveDatabase;

// One installation as the archive lists it. Id 0 is "Not assigned": the
// downloads that belong to no installation yet.
struct ArchiveSite
{
    qint64 id = 0;
    QString name;
    QStringList locks; // serial numbers of its locks
    int downloads = 0;
    qint64 lastDownload = 0; // seconds since 2000-01-01, lock wall clock; 0 none
    int events = 0;          // rows of its merged history
};

struct ArchiveDownload
{
    qint64 id = 0;
    QString site;   // empty: not assigned
    QString serial; // the lock's serial number; empty for a keypad
    int code = 0;   // 126 keypad, 1 lock, 0 Dallas key
    qint64 downloadedAt = 0;
    int events = 0;
    int newEvents = 0;
};

// One row of a merged history.
struct ArchiveHistoryRow
{
    AuditEvent event;
    qint64 downloadId = 0; // the first download that brought the record
    qint64 firstSeen = 0;  // that download's time, seconds since 2000-01-01
    QString serial;        // the lock's serial number; empty for a keypad
    // That download had trouble on the line (a record read again, or one
    // that may be missing): a later download of the same records shows
    // whether the history is whole there.
    bool withWarning = false;
};

struct ArchiveDevice
{
    qint64 id = 0;
    int code = 0;
    QString serial;
};

// What the archive holds, read back. Every call gives false on a database
// error (the archive's errorString says which).
class ArchiveQueries
{
public:
    explicit ArchiveQueries(ArchiveDatabase &archive) : m_archive(archive) {}

    bool sites(QVector<ArchiveSite> &sites);
    bool downloads(QVector<ArchiveDownload> &downloads);
    // Devices of the installation with this name (none when there is no such
    // installation) / the lock with this serial number.
    bool devicesOfSite(const QString &name, QVector<ArchiveDevice> &devices);
    bool devicesOfSiteId(qint64 siteId, QVector<ArchiveDevice> &devices);
    bool lockBySerial(const QString &serial, QVector<ArchiveDevice> &devices);

    // The merged history of the devices, newest first: each device's history
    // decoded as one long download of its records (the dynamic-user pass
    // included), then the devices merged by time.
    bool history(const QVector<ArchiveDevice> &devices, QVector<ArchiveHistoryRow> &rows);

    bool fileOf(qint64 downloadId, QByteArray &bytes);
    bool renameSite(qint64 siteId, const QString &name);

private:
    ArchiveDatabase &m_archive;
};

// "Not assigned", translated.
QString notAssignedText();
// Whether an installation name could be taken for "Not assigned" (in this
// language or in English); no installation may have one.
bool isReservedSiteName(const QString &name);
QString reservedSiteNameText(const QString &name);
