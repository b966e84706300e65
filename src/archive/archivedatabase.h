#pragma once

#include <QSqlDatabase>
#include <QString>

// The connection to the audit archive: an embedded SQLite file (the default,
// "Archive.sqlite" beside Settings.ini) or a PostgreSQL database shared by a
// team, named "postgresql://user@host[:port]/db". A password is never part of
// the location: libpq takes it from the user's password file or service file.
//
// A location is a PostgreSQL address exactly when it starts with
// "postgresql://" or "postgres://" (in any letter case); anything else with a
// "scheme:" prefix or "://" is refused (a mistyped address must not become a
// private file nobody else sees), and the rest is a file path.
//
// open() connects; for writing it creates a missing SQLite archive (file
// 0600, the folders it makes 0700) and brings the schema to the current
// version; for reading it changes nothing and needs no write access. Every
// failure leaves a translated, self-explaining errorString(); the caller goes
// on without the archive. No message ever shows a password.
class ArchiveDatabase
{
public:
    enum class Access {
        Write,  // import: creates and upgrades the archive when needed
        Read,   // list and export: an archive that is there, as it is
        Browse, // the window's view: Write, or Read when the archive takes no writes
    };

    explicit ArchiveDatabase(const QString &location);
    virtual ~ArchiveDatabase();
    ArchiveDatabase(const ArchiveDatabase &) = delete;
    ArchiveDatabase &operator=(const ArchiveDatabase &) = delete;

    bool open(Access access = Access::Write);
    bool isReadOnly() const { return m_readOnly; }
    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }
    QString location() const { return m_location; }
    bool isPostgres() const { return m_postgres; }
    QSqlDatabase database() const;

    // The archive beside the settings file (the path only; nothing is read).
    static QString defaultLocation();
    static bool isPostgresLocation(const QString &location);
    // Whether the location holds a password in any form (user:password@,
    // ?password=, password= of a key/value string).
    static bool holdsPassword(const QString &location);
    // Why the location can name no archive (a password, an unknown scheme);
    // empty when it can.
    static QString locationProblem(const QString &location);
    // The location for messages: native separators for a file, and never a
    // password.
    static QString shownLocation(const QString &location);
    // Seconds libpq waits for a server before it gives up.
    static constexpr int ConnectTimeoutSeconds = 4;
    // Seconds a writer waits for another one before it gives up.
    static constexpr int WriterWaitSeconds = 10;

    // Starts a write transaction that excludes every other writer of the
    // archive until commit or rollback (SQLite: an immediate transaction;
    // PostgreSQL: a transaction-wide advisory lock), so that two tools
    // writing at once serialize instead of losing rows.
    bool beginWrite();
    // Virtual for tests: a double whose commit fails shows that an import is
    // wholly in or out.
    virtual bool commit();
    void rollback();

    // For messages: the SQL error of the last failed statement.
    void setError(const QString &error) { m_error = error; }
    // The error of a failed statement; a lost server connection is named as
    // such (with its reason), now and for every later statement.
    void setSqlError(const class QSqlError &error);
    bool connectionLost() const { return !m_lostReason.isEmpty(); }

private:
    bool openSqlite(Access access);
    bool openPostgres(Access access);
    bool createSqliteFile(const QString &shown);
    void dropCreatedFile();
    QString lostText() const;

    QString m_location;
    QString m_connection;
    QString m_error;
    QString m_lostReason;
    QString m_createdFile; // the SQLite file open() created, until the archive is ready
    bool m_postgres = false;
    bool m_open = false;
    bool m_readOnly = false;
};
