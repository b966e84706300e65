/*
 * Opens the audit archive as either a SQLite file or a PostgreSQL database, under a Qt connection
 * name unique to each ArchiveDatabase, and turns every failure into a translated message in
 * m_error. open() first refuses bad locations, then calls openSqlite or openPostgres, then lets
 * ArchiveSchema check or upgrade the schema; a SQLite file created during that call is deleted
 * again if any step fails. Writers call beginWrite() and then commit() or rollback().
 * setSqlError() records failed statements and, on PostgreSQL, probes whether the server connection
 * is gone, so that connectionLost() stays true for every later call.
 */
#include "archivedatabase.h"

#include "archiveschema.h"

#include "app/settingspath.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Each instance gets its own named Qt connection, so several archives can be open at once without
// sharing a QSqlDatabase; the atomic counter keeps names distinct across threads, e.g.
// vkl-archive-0, then vkl-archive-1.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("vkl-archive-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Any number identifies the archive's writer lock among the server's
// advisory locks; every tool uses the same one.
constexpr qint64 WriterLockKey = 0x564B4C41;

// Creates the missing folders of `folder`, each readable by its owner only.
bool makePrivateFolders(const QString &folder)
{
    // Recursion climbs to the first folder that exists and then creates downward. Only folders
    // made here get owner-only permissions; an existing folder returns at once and is left as it
    // is.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    // parent != path ends the recursion at the root, whose parent is itself.
    if (parent != path && !makePrivateFolders(parent))
        return false;
    // A mkdir that fails because the folder appeared meanwhile still counts as success, since the
    // isDir check follows.
    if (!QDir().mkdir(path) && !QFileInfo(path).isDir())
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Tells whether a PostgreSQL error code may mean the connection is gone: an empty code (the driver
// gave none), SQLSTATE class 08 (connection exceptions) or the 57P0 codes PostgreSQL uses for
// shutdowns and ended sessions.
bool isConnectionCode(const QString &code)
{
    return code.isEmpty() || code.startsWith(QLatin1String("08")) ||
           code.startsWith(QLatin1String("57P0"));
}

} // namespace

ArchiveDatabase::ArchiveDatabase(const QString &location)
    : m_location(location), m_connection(nextConnectionName()),
      m_postgres(isPostgresLocation(location))
{
}

// The inner scope destroys the QSqlDatabase handle before removeDatabase; Qt warns about a
// connection still in use if a handle outlives that call.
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
    // settingsFilePath(false) only supplies the folder; its file name is replaced by
    // Archive.sqlite.
    return QFileInfo(settingsFilePath(false)).absolutePath() + QStringLiteral("/Archive.sqlite");
}

bool ArchiveDatabase::isPostgresLocation(const QString &location)
{
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

bool ArchiveDatabase::holdsPassword(const QString &location)
{
    static const QRegularExpression userInfo(QStringLiteral("//[^/?#@]*:[^/?#@]*@"));
    static const QRegularExpression keyValue(QStringLiteral("password\\s*="),
                                             QRegularExpression::CaseInsensitiveOption);
    return userInfo.match(location).hasMatch() || keyValue.match(location).hasMatch();
}

QString ArchiveDatabase::locationProblem(const QString &location)
{
    if (holdsPassword(location))
        return QCoreApplication::translate(
            "Archive", "The archive location must not hold a password: the PostgreSQL password "
                       "file or service file supplies it.");
    // One letter before the colon is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (!isPostgresLocation(location) &&
        (location.contains(QLatin1String("://")) || scheme.match(location).hasMatch()))
        return QCoreApplication::translate(
                   "Archive",
                   "The archive location %1 is neither a file nor a PostgreSQL address: write a "
                   "file path or postgresql://user@host[:port]/database.")
            .arg(shownLocation(location));
    return QString();
}

QString ArchiveDatabase::shownLocation(const QString &location)
{
    QString shown = location;
    shown.replace(QRegularExpression(QStringLiteral("(//[^/?#@:]*):[^/?#@]*@")),
                  QStringLiteral("\\1:***@"));
    shown.replace(QRegularExpression(QStringLiteral("(password\\s*=\\s*)[^\\s&;]*"),
                                     QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("\\1***"));
    // Only file paths get native separators; a URL keeps its slashes.
    return isPostgresLocation(location) ? shown : QDir::toNativeSeparators(shown);
}

QSqlDatabase ArchiveDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool ArchiveDatabase::open(Access access)
{
    // A password or a mistyped address is refused before anything is
    // touched.
    m_error = locationProblem(m_location);
    if (!m_error.isEmpty())
        return false;
    m_open = m_postgres ? openPostgres(access) : openSqlite(access);
    if (m_open) {
        // Read, and a Browse that fell back to reading, only check the schema, so they never
        // change the archive; every writing open brings it up to date.
        const bool ready =
            m_readOnly ? ArchiveSchema::isReadable(*this) : ArchiveSchema::bringUpToDate(*this);
        if (!ready) {
            database().close();
            m_open = false;
        }
    }
    // Any failure, the schema step included, removes a SQLite file this call created.
    if (!m_open)
        dropCreatedFile();
    // Cleared after success too, so a later failed open on the same object cannot delete an
    // archive that has become real.
    m_createdFile.clear();
    return m_open;
}

// Creates the folders and an empty owner-only file before the SQLite driver opens it, and records
// it in m_createdFile for removal on failure.
bool ArchiveDatabase::createSqliteFile(const QString &shown)
{
    const QFileInfo info(m_location);
    if (!makePrivateFolders(info.absolutePath()) || !QFileInfo(info.absolutePath()).isWritable()) {
        m_error = QCoreApplication::translate("Archive",
                                              "The archive %1 cannot be created in its folder.")
                      .arg(shown);
        return false;
    }
#ifdef Q_OS_UNIX
    // Audit trails are for their owner only, whatever the umask.
    const int fd = ::open(QFile::encodeName(m_location).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // O_EXCL makes creation atomic: a file that appeared meanwhile is not recorded here and so
        // is never dropped.
        if (errno == EEXIST)
            return true;
        m_error = QCoreApplication::translate("Archive",
                                              "The archive %1 cannot be created in its folder.")
                      .arg(shown);
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
#endif
    // On other platforms the driver creates the file, but it is still recorded, so a failed open
    // removes it.
    m_createdFile = m_location;
    return true;
}

void ArchiveDatabase::dropCreatedFile()
{
    if (m_createdFile.isEmpty())
        return;
    // A new archive that never became one (a full disk, a failed step)
    // leaves nothing behind.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::database(m_connection, false).close();
    // The connection is closed first so the files can go; the journal, WAL and shared-memory side
    // files SQLite may have made are removed with the archive.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(m_createdFile + QLatin1String(suffix));
    m_createdFile.clear();
}

bool ArchiveDatabase::openSqlite(Access access)
{
    if (m_location.isEmpty()) {
        m_error = QCoreApplication::translate("Archive", "No archive location is set.");
        return false;
    }
    const QFileInfo info(m_location);
    const QString shown = shownLocation(m_location);
    if (info.exists() && !info.isFile()) {
        m_error =
            QCoreApplication::translate("Archive", "The archive %1 is not a database.").arg(shown);
        return false;
    }
    if (access == Access::Read && !info.exists()) {
        m_error = QCoreApplication::translate("Archive", "No archive at %1.").arg(shown);
        return false;
    }
    // Read is always read-only; Browse falls back to read-only only for an existing archive it
    // cannot write; Write, and Browse of a missing file, go on to write and may create the file.
    m_readOnly =
        access == Access::Read || (access == Access::Browse && info.exists() && !info.isWritable());
    // Only Write reaches this refusal, since Browse already fell back to reading for an unwritable
    // file.
    if (!m_readOnly && info.exists() && !info.isWritable()) {
        m_error = QCoreApplication::translate("Archive", "The archive %1 is read-only.").arg(shown);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_error =
            QCoreApplication::translate("Archive", "The SQLite driver of Qt is not installed.");
        return false;
    }
    if (!m_readOnly && !info.exists() && !createSqliteFile(shown))
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_location);
    // A second writer waits for the first instead of failing at once.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(WriterWaitSeconds * 1000);
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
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
    // SQLite enforces foreign keys only when a connection switches them on, so each writing
    // connection does.
    if (!m_readOnly)
        QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

bool ArchiveDatabase::openPostgres(Access access)
{
    const QUrl url(m_location, QUrl::StrictMode);
    const QString database = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || database.isEmpty() || database.contains('/')) {
        m_error =
            QCoreApplication::translate("Archive", "The archive location %1 is not valid: write "
                                                   "postgresql://user@host[:port]/database.")
                .arg(shownLocation(m_location));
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
    // A missing port means PostgreSQL's default, 5432.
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
    // Browse always writes on PostgreSQL; only Read makes every transaction of the session
    // read-only.
    m_readOnly = access == Access::Read;
    if (m_readOnly)
        QSqlQuery(db).exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    return true;
}

// Names the server by host and port, e.g. dbhost:5433, with the reason setSqlError kept; it is
// reached only once a PostgreSQL connection was found lost.
QString ArchiveDatabase::lostText() const
{
    const QUrl url(m_location);
    return QCoreApplication::translate("Archive",
                                       "The connection to the archive server %1 was lost: %2")
        .arg(url.host() + (url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString()),
             m_lostReason);
}

void ArchiveDatabase::setSqlError(const QSqlError &error)
{
    // Once the connection is lost, every later error repeats the lost-server text instead of its
    // own.
    if (connectionLost()) {
        m_error = lostText();
        return;
    }
    m_error = error.text().trimmed();
    if (!m_postgres || !isConnectionCode(error.nativeErrorCode()))
        return;
    // The server answers a probe unless the connection is gone (a
    // transaction that failed refuses the probe with a code of its own).
    QSqlQuery probe(database());
    if (probe.exec(QStringLiteral("SELECT 1")) ||
        !isConnectionCode(probe.lastError().nativeErrorCode()))
        return;
    // One line: the message is printed once per file it affects.
    m_lostReason = m_error.simplified();
    // The fallbacks keep m_lostReason non-empty, because an empty reason would make
    // connectionLost() false again.
    if (m_lostReason.isEmpty())
        m_lostReason = probe.lastError().text().simplified();
    if (m_lostReason.isEmpty())
        m_lostReason = QStringLiteral("no reason given");
    m_error = lostText();
}

bool ArchiveDatabase::beginWrite()
{
    if (connectionLost()) {
        m_error = lostText();
        return false;
    }
    if (m_readOnly) {
        m_error = QCoreApplication::translate("Archive", "The archive %1 is read-only.")
                      .arg(shownLocation(m_location));
        return false;
    }
    QSqlDatabase db = database();
    QSqlQuery q(db);
    // %2 is WriterWaitSeconds, which also sets the SQLite busy timeout and the PostgreSQL
    // lock_timeout, so both backends give up after the same wait.
    const QString busy =
        QCoreApplication::translate(
            "Archive",
            "Another import holds the archive %1; it was given up after %2 seconds. Try again "
            "when that import has finished.")
            .arg(shownLocation(m_location))
            .arg(WriterWaitSeconds);
    if (m_postgres) {
        if (!q.exec(QStringLiteral("BEGIN"))) {
            setSqlError(q.lastError());
            return false;
        }
        // The wait for the writer lock ends like SQLite's busy timeout.
        if (!q.exec(QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(WriterWaitSeconds))) {
            setSqlError(q.lastError());
            rollback();
            return false;
        }
        // The server releases a transaction-level advisory lock at COMMIT or ROLLBACK, so no
        // unlock is needed; every tool using the same key waits for the others here.
        q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        q.addBindValue(WriterLockKey);
        if (!q.exec()) {
            const QSqlError error = q.lastError();
            setSqlError(error);
            // 55P03 (lock_not_available) is what an expired lock_timeout raises; only then is the
            // message replaced by the busy text.
            if (error.nativeErrorCode() == QLatin1String("55P03"))
                m_error = busy;
            rollback();
            return false;
        }
        return true;
    }
    // BEGIN IMMEDIATE takes SQLite's write lock at once, waiting up to the busy timeout set in
    // openSqlite; native code 5 is SQLITE_BUSY.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QSqlError error = q.lastError();
        setSqlError(error);
        if (error.nativeErrorCode() == QLatin1String("5") ||
            error.databaseText().contains(QLatin1String("locked")))
            m_error = busy;
        return false;
    }
    return true;
}

bool ArchiveDatabase::commit()
{
    QSqlQuery q(database());
    // A failed COMMIT is followed by ROLLBACK so no transaction stays open on the connection, and
    // the commit's message is what errorString() reports.
    if (!q.exec(QStringLiteral("COMMIT"))) {
        setSqlError(q.lastError());
        const QString error = m_error;
        rollback();
        m_error = error;
        return false;
    }
    return true;
}

void ArchiveDatabase::rollback()
{
    // The result is ignored: this is cleanup after a failure or an abandoned write and sets no
    // error.
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
}
