// The audit archive on a real PostgreSQL server, started by this test from
// the Debian packages in a temporary folder: the same history as SQLite, two
// tools writing at once, and a server that is down or refuses the login.
#include "archivefixtures.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"

#include <QElapsedTimer>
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
