#include "archivedatabase.h"

#include "archiveschema.h"

#include "app/settingspath.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("vkl-archive-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Any number identifies the archive's writer lock among the server's
// advisory locks; every tool uses the same one.
constexpr qint64 WriterLockKey = 0x564B4C41;

} // namespace

ArchiveDatabase::ArchiveDatabase(const QString &location)
    : m_location(location), m_connection(nextConnectionName()),
      m_postgres(isPostgresLocation(location))
{
}

ArchiveDatabase::~ArchiveDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QString ArchiveDatabase::defaultLocation()
{
    return QFileInfo(settingsFilePath(false)).absolutePath() + QStringLiteral("/Archive.sqlite");
}

bool ArchiveDatabase::isPostgresLocation(const QString &location)
{
    return location.startsWith(QLatin1String("postgresql://")) ||
           location.startsWith(QLatin1String("postgres://"));
}

QSqlDatabase ArchiveDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool ArchiveDatabase::open()
{
    m_open = m_postgres ? openPostgres() : openSqlite();
    if (m_open && !ArchiveSchema::bringUpToDate(*this)) {
        database().close();
        m_open = false;
    }
    return m_open;
}

bool ArchiveDatabase::openSqlite()
{
    if (m_location.isEmpty()) {
        m_error = QCoreApplication::translate("Archive", "No archive location is set.");
        return false;
    }
    const QFileInfo info(m_location);
    const QString shown = QDir::toNativeSeparators(m_location);
    if (info.exists() && !info.isFile()) {
        m_error =
            QCoreApplication::translate("Archive", "The archive %1 is not a database.").arg(shown);
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        m_error = QCoreApplication::translate("Archive", "The archive %1 is read-only.").arg(shown);
        return false;
    }
    if (!info.exists() &&
        (!QDir().mkpath(info.absolutePath()) || !QFileInfo(info.absolutePath()).isWritable())) {
        m_error = QCoreApplication::translate("Archive",
                                              "The archive %1 cannot be created in its folder.")
                      .arg(shown);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_error =
            QCoreApplication::translate("Archive", "The SQLite driver of Qt is not installed.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_location);
    // A second writer waits for the first instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        m_error = QCoreApplication::translate("Archive", "The archive %1 cannot be opened: %2")
                      .arg(shown, db.lastError().text());
        return false;
    }
    // SQLite reads the header only at the first statement: a foreign file
    // shows here.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        m_error =
            QCoreApplication::translate("Archive", "The archive %1 is not a database.").arg(shown);
        db.close();
        return false;
    }
    probe.finish();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

bool ArchiveDatabase::openPostgres()
{
    const QUrl url(m_location, QUrl::StrictMode);
    const QString database = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || database.isEmpty() || database.contains('/')) {
        m_error =
            QCoreApplication::translate("Archive", "The archive location %1 is not valid: write "
                                                   "postgresql://user@host[:port]/database.")
                .arg(m_location);
        return false;
    }
    if (!url.password().isEmpty()) {
        m_error = QCoreApplication::translate(
            "Archive", "The archive location must not hold a password: the PostgreSQL password "
                       "file or service file supplies it.");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_error =
            QCoreApplication::translate("Archive", "The PostgreSQL driver of Qt is not installed.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setDatabaseName(database);
    if (!url.userName().isEmpty())
        db.setUserName(url.userName());
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds));
    if (!db.open()) {
        m_error = QCoreApplication::translate(
                      "Archive", "The archive server %1 cannot be reached or refused the login: %2")
                      .arg(url.host() +
                               (url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString()),
                           db.lastError().text().trimmed());
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
    return true;
}

bool ArchiveDatabase::beginWrite()
{
    QSqlDatabase db = database();
    QSqlQuery q(db);
    if (m_postgres) {
        if (!q.exec(QStringLiteral("BEGIN"))) {
            m_error = q.lastError().text();
            return false;
        }
        q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        q.addBindValue(WriterLockKey);
        if (!q.exec()) {
            m_error = q.lastError().text();
            rollback();
            return false;
        }
        return true;
    }
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_error = q.lastError().text();
        return false;
    }
    return true;
}

bool ArchiveDatabase::commit()
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        m_error = q.lastError().text();
        rollback();
        return false;
    }
    return true;
}

void ArchiveDatabase::rollback()
{
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
}
