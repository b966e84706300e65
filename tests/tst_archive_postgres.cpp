// The audit archive on a real PostgreSQL server, started by this test from
// the Debian packages in a temporary folder: the same history as SQLite, two
// tools writing at once, and a server that is down or refuses the login.
#include "archivefixtures.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QtTest>

using namespace ArchiveFixtures;

class TestArchivePostgres : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(error), qPrintable(error));
    }

    // The same imports give the same installations and the same history on
    // both kinds of archive.
    void sameAsSqlite()
    {
        QString error;
        QVERIFY2(m_server.createDatabase(QStringLiteral("same"), error), qPrintable(error));
        const QByteArray files[] = {downloadFile("K1", timelineRecords(100, 299), at(10)),
                                    downloadFile("K1", timelineRecords(0, 199), at(5)),
                                    downloadFile("K2", timelineRecords(0, 99, 4), at(5, 10, 3)),
                                    downloadFile("", timelineRecords(0, 29, 2), at(5, 10, 6)),
                                    downloadFile("K1", timelineRecords(250, 420), at(20))};
        ArchiveDatabase sqlite(m_home.path() + QStringLiteral("/Archive.sqlite"));
        ArchiveDatabase postgres(m_server.location(QStringLiteral("same")));
        QVERIFY2(sqlite.open(), qPrintable(sqlite.errorString()));
        QVERIFY2(postgres.open(), qPrintable(postgres.errorString()));
        for (ArchiveDatabase *archive : {&sqlite, &postgres}) {
            ArchiveImporter importer(*archive);
            for (const QByteArray &file : files) {
                const ArchiveImportResult r = importer.import({file, {}, QStringLiteral("pc|usb")});
                QVERIFY2(r.status == ArchiveImportResult::Imported, qPrintable(r.error));
            }
        }
        QVector<ArchiveSite> a, b;
        QVERIFY(ArchiveQueries(sqlite).sites(a));
        QVERIFY(ArchiveQueries(postgres).sites(b));
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].name, a[i].name);
            QCOMPARE(b[i].locks, a[i].locks);
            QCOMPARE(b[i].downloads, a[i].downloads);
            QCOMPARE(b[i].events, a[i].events);
        }
        QVector<ArchiveDevice> da, db;
        QVERIFY(ArchiveQueries(sqlite).devicesOfSite(QStringLiteral("K1"), da));
        QVERIFY(ArchiveQueries(postgres).devicesOfSite(QStringLiteral("K1"), db));
        QCOMPARE(db.size(), 3); // both locks and the keypad of the visit
        QVector<ArchiveHistoryRow> ra, rb;
        QVERIFY(ArchiveQueries(sqlite).history(da, ra));
        QVERIFY(ArchiveQueries(postgres).history(db, rb));
        QCOMPARE(rb.size(), 421 + 100 + 30);
        QCOMPARE(rb.size(), ra.size());
        for (int i = 0; i < ra.size(); ++i) {
            QCOMPARE(rb[i].event, ra[i].event);
            QCOMPARE(rb[i].downloadId, ra[i].downloadId);
        }
        QByteArray back;
        QVERIFY(ArchiveQueries(postgres).fileOf(4, back));
        QCOMPARE(back, files[3]);
    }

    // Two command-line tools import overlapping downloads of one lock into
    // one archive at the same time (and one file both): every download is
    // kept once, numbered without gaps, and the history has every record
    // exactly once.
    void twoWritersLoseNothing()
    {
        QString error;
        QVERIFY2(m_server.createDatabase(QStringLiteral("shared"), error), qPrintable(error));
        QStringList first, second;
        for (int i = 0; i < 16; ++i) {
            const QString name = m_home.path() + QStringLiteral("/d%1.aud").arg(i);
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(downloadFile("K7", timelineRecords(i * 50, i * 50 + 199), at(i)));
            file.close();
            (i % 2 ? second : first) << name;
        }
        second.prepend(first.first()); // the same file from both
        const QString location = m_server.location(QStringLiteral("shared"));
        QProcess a, b;
        for (QProcess *p : {&a, &b})
            p->setProcessChannelMode(QProcess::MergedChannels);
        a.start(QStringLiteral(VKL_AUDIT_CLI),
                QStringList{"archive", "import", "--archive", location} + first);
        b.start(QStringLiteral(VKL_AUDIT_CLI),
                QStringList{"archive", "import", "--archive", location} + second);
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QVERIFY2(a.exitCode() == 0, a.readAll().constData());
        QVERIFY2(b.exitCode() == 0, b.readAll().constData());

        ArchiveDatabase archive(location);
        QVERIFY(archive.open());
        ArchiveQueries queries(archive);
        QVector<ArchiveDownload> downloads;
        QVERIFY(queries.downloads(downloads));
        QCOMPARE(downloads.size(), 16);
        for (int i = 0; i < downloads.size(); ++i)
            QCOMPARE(downloads[i].id, qint64(i + 1));
        QVector<ArchiveDevice> devices;
        QVERIFY(queries.lockBySerial(QStringLiteral("K7"), devices));
        QCOMPARE(devices.size(), 1);
        QVector<ArchiveHistoryRow> rows;
        QVERIFY(queries.history(devices, rows));
        QCOMPARE(rows.size(), 15 * 50 + 200);
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i].event.time < rows[i - 1].event.time);
    }

    // Two tools import shuffled, overlapping windows of one lock (with gaps
    // and bridges) into one archive at the same time: the history is the
    // one a single tool makes from the same files in any order.
    void twoWritersInterleavedGiveOneHistory()
    {
        QString error;
        QVERIFY2(m_server.createDatabase(QStringLiteral("interleaved"), error), qPrintable(error));
        QVector<QByteArray> files;
        for (int i = 0; i < 24; ++i) {
            const int oldest = (i * 7 % 24) * 40; // windows out of their order
            files << downloadFile("K5", timelineRecords(oldest, oldest + 59 + (i % 3) * 20),
                                  at(i * 5 % 24, 10, i));
        }
        QStringList first, second;
        for (int i = 0; i < files.size(); ++i) {
            const QString name = m_home.path() + QStringLiteral("/w%1.aud").arg(i);
            QVERIFY(writeAll(name, files[i]));
            (i % 2 ? second : first) << name;
        }
        std::reverse(second.begin(), second.end());
        const QString location = m_server.location(QStringLiteral("interleaved"));
        QProcess a, b;
        for (QProcess *p : {&a, &b})
            p->setProcessChannelMode(QProcess::MergedChannels);
        a.start(QStringLiteral(VKL_AUDIT_CLI),
                QStringList{"archive", "import", "--archive", location} + first);
        b.start(QStringLiteral(VKL_AUDIT_CLI),
                QStringList{"archive", "import", "--archive", location} + second);
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QVERIFY2(a.exitCode() == 0, a.readAll().constData());
        QVERIFY2(b.exitCode() == 0, b.readAll().constData());

        ArchiveDatabase shared(location);
        QVERIFY(shared.open(ArchiveDatabase::Access::Read));
        ArchiveDatabase single(m_home.path() + QStringLiteral("/single.sqlite"));
        QVERIFY(single.open());
        ArchiveImporter importer(single);
        for (const QByteArray &file : files)
            QCOMPARE(importer.import({file, {}, {}}).status, ArchiveImportResult::Imported);
        QVector<ArchiveHistoryRow> rows[2];
        ArchiveDatabase *archives[2] = {&shared, &single};
        for (int k = 0; k < 2; ++k) {
            QVector<ArchiveDevice> devices;
            QVERIFY(ArchiveQueries(*archives[k]).lockBySerial(QStringLiteral("K5"), devices));
            QVERIFY(ArchiveQueries(*archives[k]).history(devices, rows[k]));
        }
        QCOMPARE(rows[0].size(), rows[1].size());
        for (int i = 0; i < rows[0].size(); ++i) {
            QCOMPARE(rows[0][i].event, rows[1][i].event);
            QCOMPARE(rows[0][i].firstSeen, rows[1][i].firstSeen);
        }
        for (int i = 1; i < rows[0].size(); ++i)
            QVERIFY(rows[0][i].event.time < rows[0][i - 1].event.time);
    }

    // A writer waits for another one for a bounded time, then says so.
    void writerWaitEnds_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::newRow("SQLite") << false;
        QTest::newRow("PostgreSQL") << true;
    }

    void writerWaitEnds()
    {
        QFETCH(bool, postgres);
        QString location = m_home.path() + QStringLiteral("/busy.sqlite");
        if (postgres) {
            QString error;
            QVERIFY2(m_server.createDatabase(QStringLiteral("busy"), error), qPrintable(error));
            location = m_server.location(QStringLiteral("busy"));
        }
        ArchiveDatabase holder(location);
        QVERIFY2(holder.open(), qPrintable(holder.errorString()));
        QVERIFY(holder.beginWrite());
        ArchiveDatabase writer(location);
        QVERIFY(writer.open());
        const ArchiveImportResult r = ArchiveImporter(writer).import(
            {downloadFile("K1", timelineRecords(0, 9), at(1)), {}, {}});
        holder.rollback();
        QCOMPARE(r.status, ArchiveImportResult::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("Another import holds the archive")),
                 qPrintable(r.error));
    }

    // The server goes away in the middle of a run: every file after that
    // fails with the lost connection and its reason.
    void lostConnectionIsNamed()
    {
        QString error;
        QVERIFY2(m_server.createDatabase(QStringLiteral("lost"), error), qPrintable(error));
        const QString location = m_server.location(QStringLiteral("lost"));
        ArchiveDatabase archive(location);
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        QCOMPARE(importer.import({downloadFile("K1", timelineRecords(0, 9), at(1)), {}, {}}).status,
                 ArchiveImportResult::Imported);
        {
            ArchiveDatabase admin(location);
            QVERIFY(admin.open());
            QVERIFY(QSqlQuery(admin.database())
                        .exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM "
                                             "pg_stat_activity WHERE datname = 'lost' AND pid <> "
                                             "pg_backend_pid()")));
        }
        for (int i = 2; i <= 3; ++i) {
            const ArchiveImportResult r =
                importer.import({downloadFile("K1", timelineRecords(0, 9 + i), at(i)), {}, {}});
            QCOMPARE(r.status, ArchiveImportResult::Failed);
            QVERIFY2(r.error.contains(QStringLiteral("connection to the archive server")) &&
                         r.error.contains(QStringLiteral("was lost: ")),
                     qPrintable(r.error));
            QVERIFY2(!r.error.trimmed().endsWith(QLatin1Char(':')), qPrintable(r.error));
        }
    }

    // Reading an empty server database creates nothing in it; one with
    // tables of something else is refused and left unchanged.
    void readingCreatesNothing()
    {
        QString error;
        QVERIFY2(m_server.createDatabase(QStringLiteral("empty"), error), qPrintable(error));
        QVERIFY2(m_server.createDatabase(QStringLiteral("foreign"), error), qPrintable(error));
        {
            ArchiveDatabase reader(m_server.location(QStringLiteral("empty")));
            QVERIFY(!reader.open(ArchiveDatabase::Access::Read));
            QVERIFY2(reader.errorString().contains(QStringLiteral("No archive at")),
                     qPrintable(reader.errorString()));
            QVERIFY(reader.database().tables().isEmpty());
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(m_server.port());
        db.setDatabaseName(QStringLiteral("foreign"));
        db.setUserName(QStringLiteral("vkl"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE invoices (id INTEGER)")));
        {
            ArchiveDatabase writer(m_server.location(QStringLiteral("foreign")));
            QVERIFY(!writer.open());
            QVERIFY2(writer.errorString().contains(QStringLiteral("is not an audit archive")),
                     qPrintable(writer.errorString()));
        }
        QCOMPARE(db.tables(), QStringList{QStringLiteral("invoices")});
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    // A server that is not there, and one that refuses the user: a message
    // within the connect timeout, never a hang.
    void serverThatCannotServe_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QString>("user");
        QTest::newRow("down") << false << "vkl";
        QTest::newRow("login refused") << true << "nobody";
    }

    void serverThatCannotServe()
    {
        QFETCH(bool, serverUp);
        QFETCH(QString, user);
        int port = m_server.port();
        if (!serverUp) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        QElapsedTimer timer;
        timer.start();
        ArchiveDatabase archive(
            QStringLiteral("postgresql://%1@127.0.0.1:%2/archive").arg(user).arg(port));
        QVERIFY(!archive.open());
        QVERIFY(timer.elapsed() < (ArchiveDatabase::ConnectTimeoutSeconds + 2) * 1000);
        QVERIFY2(archive.errorString().contains(QStringLiteral("cannot be reached or refused")),
                 qPrintable(archive.errorString()));
    }

private:
    TestHome m_home;
    PostgresServer m_server;
};

QTEST_GUILESS_MAIN(TestArchivePostgres)
#include "tst_archive_postgres.moc"
