#pragma once

#include <QSqlDatabase>
#include <QString>

// The connection to the audit archive: an embedded SQLite file (the default,
// "Archive.sqlite" beside Settings.ini) or a PostgreSQL database shared by a
// team, named "postgresql://user@host[:port]/db". A password is never part of
// the location: libpq takes it from the user's password file or service file.
//
// open() connects and brings the schema to the current version. Every
// failure leaves a translated, self-explaining errorString(); the caller goes
// on without the archive.
class ArchiveDatabase
{
public:
    explicit ArchiveDatabase(const QString &location);
    ~ArchiveDatabase();
    ArchiveDatabase(const ArchiveDatabase &) = delete;
    ArchiveDatabase &operator=(const ArchiveDatabase &) = delete;

    bool open();
    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }
    QString location() const { return m_location; }
    bool isPostgres() const { return m_postgres; }
    QSqlDatabase database() const;

    // The archive beside the settings file (the path only; nothing is read).
    static QString defaultLocation();
    static bool isPostgresLocation(const QString &location);
    // Seconds libpq waits for a server before it gives up.
    static constexpr int ConnectTimeoutSeconds = 4;

    // Starts a write transaction that excludes every other writer of the
    // archive until commit or rollback (SQLite: an immediate transaction;
    // PostgreSQL: a transaction-wide advisory lock), so that two tools
    // writing at once serialize instead of losing rows.
    bool beginWrite();
    bool commit();
    void rollback();

    // For messages: the SQL error of the last failed statement.
    void setError(const QString &error) { m_error = error; }

private:
    bool openSqlite();
    bool openPostgres();

    QString m_location;
    QString m_connection;
    QString m_error;
    bool m_postgres = false;
    bool m_open = false;
};
