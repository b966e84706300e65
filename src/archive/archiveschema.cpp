#include "archiveschema.h"

#include "archivedatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace ArchiveSchema {

namespace {

// Version 1: installations (sites), devices (a lock by its serial number; a
// keypad by the site it belongs to), every archived audit file with its bytes
// and digest, and the history of each device as segments: runs of raw 8-byte
// records, newest first, each brought first by one download. The history of
// a device is its segments in ascending `ord`.
QStringList versionOne(bool postgres)
{
    const QString blob = postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    return {
        QStringLiteral("CREATE TABLE sites (id BIGINT PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE devices (id BIGINT PRIMARY KEY, code INTEGER NOT NULL, "
                       "serial TEXT NOT NULL, site_id BIGINT REFERENCES sites(id))"),
        QStringLiteral("CREATE INDEX devices_serial ON devices (serial, code)"),
        QStringLiteral("CREATE TABLE downloads (id BIGINT PRIMARY KEY, digest TEXT NOT NULL "
                       "UNIQUE, kind INTEGER NOT NULL, code INTEGER NOT NULL, serial TEXT NOT "
                       "NULL, device_id BIGINT REFERENCES devices(id), site_id BIGINT "
                       "REFERENCES sites(id), downloaded_at BIGINT NOT NULL, archived_at TEXT NOT "
                       "NULL, source TEXT NOT NULL, events INTEGER NOT NULL, new_events INTEGER "
                       "NOT NULL, file %1 NOT NULL)")
            .arg(blob),
        QStringLiteral("CREATE INDEX downloads_device ON downloads (device_id)"),
        QStringLiteral("CREATE TABLE segments (device_id BIGINT NOT NULL REFERENCES devices(id), "
                       "ord BIGINT NOT NULL, download_id BIGINT NOT NULL REFERENCES "
                       "downloads(id), records INTEGER NOT NULL, data %1 NOT NULL, PRIMARY KEY "
                       "(device_id, ord))")
            .arg(blob),
    };
}

bool exec(ArchiveDatabase &archive, const QString &statement)
{
    QSqlQuery q(archive.database());
    if (q.exec(statement))
        return true;
    archive.setSqlError(q.lastError());
    return false;
}

QString shownOf(ArchiveDatabase &archive)
{
    return ArchiveDatabase::shownLocation(archive.location());
}

// Why the stored version could not be read: a file that is no database, or
// for a server the reason it gave (a lost connection named as such).
void unreadable(ArchiveDatabase &archive)
{
    if (!archive.isPostgres()) {
        archive.setError(QCoreApplication::translate("Archive", "The archive %1 is not a "
                                                                "database.")
                             .arg(shownOf(archive)));
        return;
    }
    if (archive.connectionLost())
        return;
    archive.setError(QCoreApplication::translate("Archive", "The archive %1 cannot be read: %2")
                         .arg(shownOf(archive), archive.errorString()));
}

// A database without our version table but with tables of its own belongs
// to something else. Both are read at once: another tool may be creating
// the archive meanwhile, and its tables appear together with the version
// table.
bool holdsOtherTables(ArchiveDatabase &archive)
{
    const QStringList tables = archive.database().tables();
    return !tables.isEmpty() && !tables.contains(QStringLiteral("archive_schema"));
}

void notOurs(ArchiveDatabase &archive)
{
    archive.setError(QCoreApplication::translate(
                         "Archive", "The archive %1 is not an audit archive and is left unchanged.")
                         .arg(shownOf(archive)));
}

} // namespace

int storedVersion(ArchiveDatabase &archive)
{
    if (!archive.database().tables().contains(QStringLiteral("archive_schema")))
        return 0;
    QSqlQuery q(archive.database());
    if (!q.exec(QStringLiteral("SELECT max(version) FROM archive_schema")) || !q.next()) {
        archive.setSqlError(q.lastError());
        return -1;
    }
    return q.value(0).toInt();
}

bool isReadable(ArchiveDatabase &archive)
{
    const int version = storedVersion(archive);
    if (version < 0) {
        unreadable(archive);
        return false;
    }
    if (version == 0) {
        if (holdsOtherTables(archive))
            notOurs(archive);
        else
            archive.setError(
                QCoreApplication::translate("Archive", "No archive at %1.").arg(shownOf(archive)));
        return false;
    }
    if (version != CurrentVersion) {
        archive.setError(QCoreApplication::translate(
                             "Archive", "The archive %1 belongs to a newer version of this "
                                        "tool and is left untouched.")
                             .arg(shownOf(archive)));
        return false;
    }
    return true;
}

bool bringUpToDate(ArchiveDatabase &archive)
{
    const QString shown = shownOf(archive);
    for (;;) {
        int version = storedVersion(archive);
        if (version < 0) {
            unreadable(archive);
            return false;
        }
        if (version == 0 && holdsOtherTables(archive)) {
            notOurs(archive);
            return false;
        }
        if (version > CurrentVersion) {
            archive.setError(QCoreApplication::translate(
                                 "Archive", "The archive %1 belongs to a newer version of this "
                                            "tool and is left untouched.")
                                 .arg(shown));
            return false;
        }
        if (version == CurrentVersion)
            return true;
        // One step per transaction; another tool may have taken the step
        // while this one waited for the writer lock.
        if (!archive.beginWrite())
            return false;
        version = storedVersion(archive);
        bool ok = version >= 0 && !(version == 0 && holdsOtherTables(archive));
        if (ok && version == 0) {
            ok = exec(archive, QStringLiteral("CREATE TABLE archive_schema (version INTEGER NOT "
                                              "NULL)"));
            for (const QString &statement : versionOne(archive.isPostgres()))
                ok = ok && exec(archive, statement);
            ok = ok && exec(archive, QStringLiteral("INSERT INTO archive_schema (version) "
                                                    "VALUES (1)"));
        }
        // Version 2: each download's signature file and key ID, and whether
        // the file had changed after signing when it was archived.
        if (ok && version == 1) {
            for (const char *column :
                 {"signature TEXT", "key_id TEXT", "signature_changed INTEGER NOT NULL DEFAULT 0"})
                ok = ok && exec(archive, QStringLiteral("ALTER TABLE downloads ADD COLUMN %1")
                                             .arg(QLatin1String(column)));
            ok = ok && exec(archive, QStringLiteral("INSERT INTO archive_schema (version) "
                                                    "VALUES (2)"));
        }
        // Version 3: what went wrong on the line during a download (records
        // read again, a record that may be missing); empty when nothing did.
        if (ok && version == 2) {
            ok = exec(archive, QStringLiteral("ALTER TABLE downloads ADD COLUMN warning TEXT"));
            ok = ok && exec(archive, QStringLiteral("INSERT INTO archive_schema (version) "
                                                    "VALUES (3)"));
        }
        // Later versions add their step here: if (ok && version == 3) ...
        if (!ok) {
            const QString error = archive.errorString();
            archive.rollback();
            archive.setError(
                QCoreApplication::translate("Archive", "The archive %1 cannot be prepared: %2")
                    .arg(shown, error));
            return false;
        }
        if (!archive.commit())
            return false;
    }
}

} // namespace ArchiveSchema
