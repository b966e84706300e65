/*
 * Builds archive test inputs from one synthetic timeline: because timelineRecord fixes each
 * index's time, event and user, files cut from overlapping ranges of timelineRecords hold
 * identical bytes where they overlap. downloadFile wraps such records with zero padding, a reset
 * time-lock image and an identity block stamped with the download moment, and at() supplies those
 * moments. PostgresServer needs a successful start() before location() or createDatabase() reach a
 * server, and its destructor stops only a server it started.
 */
#pragma once

#include "audit/auditdecoder.h"
// Audit files made for the archive tests: lock and keypad downloads cut from
// one long timeline of records, and a throw-away PostgreSQL server.

#include "audit/heldaudit.h"
#include "documents/auditfile.h"
#include "protocol/lockfamily.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVector>

#include <cstring>
#include <unistd.h>

namespace ArchiveFixtures {

// Record `i` of a lock's life (a larger i is newer): one event every 97
// seconds from 2020-01-01, cycling through ordinary events and users.
inline QByteArray timelineRecord(int i, int salt = 0)
{
    static const int events[] = {2, 5, 249, 8, 9, 160, 161, 12, 245};
    const qint64 start = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                             .secsTo(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
    // Record i lies i * 97 seconds after 2020-01-01 in device seconds; salt shifts only the event
    // and user cycles, so files built with different salts share times but differ in content.
    return AuditDecoder::encodeDownloadRecord(start + qint64(i) * 97, events[(i + salt) % 9],
                                              2 + (i + salt) % 17);
}

// Records `newest` down to `oldest` of the timeline, newest first.
inline QByteArray timelineRecords(int oldest, int newest, int salt = 0)
{
    QByteArray out;
    out.reserve((newest - oldest + 1) * 8);
    for (int i = newest; i >= oldest; --i)
        out += timelineRecord(i, salt);
    return out;
}

// A download file of a lock (serial) or of the keypad (empty serial) holding
// `records` (newest first), downloaded at `when`.
inline QByteArray downloadFile(const QByteArray &serial, const QByteArray &records,
                               const QDateTime &when)
{
    AuditFileData data;
    data.kind = AuditFile::KindDownload;
    data.device = serial.isEmpty() ? KeypadAddress : 1;
    QByteArray audit = records;
    if (audit.size() < AuditFile::StoredAuditSize)
        audit.append(QByteArray(AuditFile::StoredAuditSize - audit.size(), '\0'));
    data.auditImage = audit;
    QByteArray timeLock(HeldAudit::TimeLockImageSize, '\0');
    HeldAudit::resetTimeLock(reinterpret_cast<quint8 *>(timeLock.data()));
    data.timeLock = timeLock;
    QByteArray identity(256, ' ');
    // The first six identity bytes hold the download moment as raw values, year less 2000: at(3,
    // 14, 30) gives 24, 1, 4, 14, 30, 0.
    const int t[6] = {when.date().year() - 2000, when.date().month(),  when.date().day(),
                      when.time().hour(),        when.time().minute(), when.time().second()};
    for (int b = 0; b < 6; ++b)
        identity[b] = char(t[b]);
    const QByteArray keypadText("KST1 v3.12 KESTREL14/03/23      ");
    // The 32-byte keypad text follows at offset 6, and the lock serial, cut to 9 bytes, at offset
    // 38; a keypad file leaves those bytes as spaces.
    std::memcpy(identity.data() + 6, keypadText.constData(), 32);
    if (!serial.isEmpty())
        std::memcpy(identity.data() + 38, serial.constData(), size_t(qMin(9, serial.size())));
    data.identity = identity;
    data.caption = QStringLiteral("Download time and date: ");
    return AuditFileWriter::toBytes(data);
}

inline QDateTime at(int day, int hour = 10, int minute = 0)
{
    // Days count from 2024-01-01 in UTC: at(0) is 2024-01-01 10:00, at(31, 8) is 2024-02-01 08:00.
    return QDateTime(QDate(2024, 1, 1).addDays(day), QTime(hour, minute), Qt::UTC);
}

// A PostgreSQL server of the Debian packages in a temporary folder, on a
// free local port, for one test. Run as root (as CI does), the server runs
// as the "postgres" user, since initdb refuses root.
class PostgresServer
{
public:
    // stop() runs in the destructor body, before m_dir is destroyed, so the server shuts down
    // before its temporary folder is removed.
    ~PostgresServer() { stop(); }

    bool start(QString &error)
    {
        const QString bin = binFolder();
        if (bin.isEmpty()) {
            error = QStringLiteral("no PostgreSQL server installed (package postgresql)");
            return false;
        }
        if (!m_dir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        m_bin = bin;
        m_data = m_dir.path() + QStringLiteral("/data");
        {
            // Listening on port 0 lets the system pick a free port; the probe closes at the end of
            // the block so the server can take it.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            m_port = probe.serverPort();
        }
        // As root the whole folder goes to the postgres user, under which run() starts every tool,
        // so that user must own the data folder.
        if (geteuid() == 0 && QProcess::execute(QStringLiteral("chown"),
                                                {QStringLiteral("-R"), QStringLiteral("postgres"),
                                                 m_dir.path()}) != 0) {
            error = QStringLiteral("cannot hand the folder to the postgres user");
            return false;
        }
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), m_data, QStringLiteral("-U"), QStringLiteral("vkl"),
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-sync")},
                 error))
            return false;
        if (!run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), m_data, QStringLiteral("-w"), QStringLiteral("-l"),
                  m_dir.path() + QStringLiteral("/server.log"), QStringLiteral("-o"),
                  QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                      .arg(m_port)
                      .arg(m_dir.path()),
                  QStringLiteral("start")},
                 error))
            return false;
        // Set only once the server is up, so stop() does nothing after a failed start.
        m_running = true;
        return createDatabase(QStringLiteral("archive"), error);
    }

    bool createDatabase(const QString &name, QString &error)
    {
        return run(QStringLiteral("createdb"),
                   {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                    QString::number(m_port), QStringLiteral("-U"), QStringLiteral("vkl"), name},
                   error);
    }

    QString location(const QString &database = QStringLiteral("archive")) const
    {
        return QStringLiteral("postgresql://vkl@127.0.0.1:%1/%2").arg(m_port).arg(database);
    }
    int port() const { return m_port; }

    void stop()
    {
        if (!m_running)
            return;
        QString ignored;
        run(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("fast"),
             QStringLiteral("-w"), QStringLiteral("stop")},
            ignored);
        m_running = false;
    }

    static QString binFolder()
    {
        const QDir root(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Versions are sorted by numeric value, highest first, so 16 is tried before 10 and 9; the
        // first one holding initdb wins.
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &v : versions)
            if (QFile::exists(root.filePath(v + QStringLiteral("/bin/initdb"))))
                return root.filePath(v + QStringLiteral("/bin"));
        return QString();
    }

private:
    bool run(const QString &tool, const QStringList &args, QString &error) const
    {
        QProcess p;
        QString program = m_bin + QLatin1Char('/') + tool;
        QStringList arguments = args;
        if (geteuid() == 0) {
            arguments = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                    QStringLiteral("--"), program} +
                        args;
            program = QStringLiteral("runuser");
        }
        p.setWorkingDirectory(m_dir.path());
        p.start(program, arguments);
        // A timeout, a crash or a non-zero exit all count as failure; error then holds the tool
        // name and its standard error.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            error = tool + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_data;
    int m_port = 0;
    bool m_running = false;
};

} // namespace ArchiveFixtures
