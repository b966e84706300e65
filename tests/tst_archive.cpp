// The audit archive on a real SQLite file: the alignment of overlapping
// downloads, the history as one long download, one transaction per file,
// the installations rule and the messages for an archive that cannot serve.
#include "archivefixtures.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "archive/archivesettings.h"
#include "archive/historyalignment.h"
#include "documents/auditdocument.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>

using namespace ArchiveFixtures;

namespace {

HistoryAlignment::Records records(const QByteArray &bytes)
{
    return HistoryAlignment::fromBytes(bytes);
}

QByteArray rec(char tag)
{
    return QByteArray(7, tag) + char(2);
}

} // namespace

// An archive whose commit fails when asked to, as a server that goes away at
// the very end of an import would: every statement has run by then.
class FailingCommitArchive : public ArchiveDatabase
{
public:
    using ArchiveDatabase::ArchiveDatabase;
    bool failCommit = false;
    bool commit() override
    {
        if (!failCommit)
            return ArchiveDatabase::commit();
        rollback();
        setError(QStringLiteral("the commit failed"));
        return false;
    }
};

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home.reset(new TestHome);
        m_location = m_home->path() + QStringLiteral("/Archive.sqlite");
    }
    void cleanup() { m_home.reset(); }

    void alignment_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<int>("newer");
        QTest::addColumn<int>("older");

        QTest::newRow("empty history") << QByteArray() << timelineRecords(0, 9) << 10 << 0;
        QTest::newRow("newer, overlapping")
            << timelineRecords(0, 99) << timelineRecords(50, 149) << 50 << 0;
        QTest::newRow("inside the history")
            << timelineRecords(0, 99) << timelineRecords(20, 60) << 0 << 0;
        QTest::newRow("older, overlapping")
            << timelineRecords(50, 149) << timelineRecords(0, 99) << 0 << 50;
        QTest::newRow("history inside the download")
            << timelineRecords(40, 60) << timelineRecords(0, 99) << 39 << 40;
        QTest::newRow("newer, no overlap")
            << timelineRecords(0, 9) << timelineRecords(20, 29) << 10 << 0;
        QTest::newRow("older, no overlap")
            << timelineRecords(20, 29) << timelineRecords(0, 9) << 10 << 0;
        // The same event twice in one second inside one download: both stay,
        // and a later download holding them again adds nothing.
        QTest::newRow("twin records, new")
            << (rec('a') + rec('b')) << (rec('x') + rec('x') + rec('a') + rec('b')) << 2 << 0;
        QTest::newRow("twin records, known") << (rec('x') + rec('x') + rec('a') + rec('b'))
                                             << (rec('x') + rec('x') + rec('a')) << 0 << 0;
        QTest::newRow("second twin is new")
            << (rec('x') + rec('a')) << (rec('x') + rec('x') + rec('a')) << 1 << 0;
        // One repeated record without a valid time at the edges is no
        // overlap: both records stay.
        QTest::newRow("repeated record without time at the edge")
            << (rec('x') + rec('a')) << (rec('b') + rec('x')) << 2 << 0;
    }

    void alignment()
    {
        QFETCH(QByteArray, history);
        QFETCH(QByteArray, download);
        QFETCH(int, newer);
        QFETCH(int, older);
        const QVector<HistoryAlignment::Records> downloads = {records(history), records(download)};
        const HistoryAlignment::Merged m = HistoryAlignment::merge(downloads, 1);
        QCOMPARE(m.newer, newer);
        QCOMPARE(m.older, older);
        QCOMPARE(m.between, 0);
        QCOMPARE(m.records.size(), history.size() / 8 + newer + older);
    }

    // The records counted for the history are the ones the decoder reads:
    // up to a record of zeros or to the end-of-list mark.
    void deviceRecordsAsDecoded_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("count");
        QByteArray marked = timelineRecords(0, 9);
        marked[5 * 8 + 6] = char(0x21); // record 5 ends the list: 5 records
        QByteArray first = timelineRecords(0, 9);
        first[6] = char(0x26);
        QTest::newRow("plain") << timelineRecords(0, 9) << 10;
        QTest::newRow("end mark") << marked << 5;
        QTest::newRow("end mark first") << first << 0;
        QTest::newRow("full image") << timelineRecords(0, 5624) << 5625;
    }

    void deviceRecordsAsDecoded()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, count);
        const QByteArray file = downloadFile("K1", records, at(1));
        AuditDocument document;
        QVERIFY(document.loadBytes(file));
        QCOMPARE(document.held().lockList.size(), count);
        QCOMPARE(ArchiveImporter::deviceRecords(file),
                 records.left(count * 8).isEmpty()
                     ? HistoryAlignment::Records()
                     : HistoryAlignment::fromBytes(records.left(count * 8)));
    }

    // Downloads arriving out of order make one history that reads exactly as
    // a single file holding all its records, dynamic users across the
    // downloads' borders included; every row knows its first download.
    void historyIsOneLongDownload()
    {
        // Records 0..399 of the lock, newest first at the front of `all`.
        QByteArray all = timelineRecords(0, 399);
        auto put = [&](int newestFirstPos, int event, int user) {
            all[newestFirstPos * 8 + 6] = char(event);
            all[newestFirstPos * 8 + 7] = char(user);
        };
        // A dynamic opening whose companion lies in the older download.
        put(199, 5, 93);
        put(200, 98, 7);
        // "Dynamic codes enabled" followed by the master's code entry.
        put(50, 17, 93);
        put(51, 2, 0);
        const QByteArray newest = all.mid(0, 200 * 8);       // records 399..200
        const QByteArray middle = all.mid(100 * 8, 200 * 8); // 299..100
        const QByteArray oldest = all.mid(200 * 8);          // 199..0
        ArchiveDatabase archive(m_location);
        QVERIFY2(archive.open(), qPrintable(archive.errorString()));
        ArchiveImporter importer(archive);
        const QByteArray files[] = {downloadFile("K1", middle, at(10)),
                                    downloadFile("K1", oldest, at(5)),
                                    downloadFile("K1", newest, at(20))};
        int added = 0;
        for (const QByteArray &file : files) {
            ArchiveImportRequest request;
            request.fileBytes = file;
            const ArchiveImportResult r = importer.import(request);
            QVERIFY2(r.status == ArchiveImportResult::Imported, qPrintable(r.error));
            added += r.newEvents();
        }
        QCOMPARE(added, 400);

        ArchiveQueries queries(archive);
        QVector<ArchiveDevice> devices;
        QVERIFY(queries.lockBySerial(QStringLiteral("K1"), devices));
        QCOMPARE(devices.size(), 1);
        QVector<ArchiveHistoryRow> rows;
        QVERIFY(queries.history(devices, rows));

        AuditDocument single;
        QVERIFY(single.loadBytes(downloadFile("K1", all, at(20))));
        const AuditEventList &expected = single.held().eventList;
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].event, expected[i]);
        // The border pair resolved as in one download (the older download
        // alone leaves the user-93 row without companion).
        const int resolved = 10000 + (98 & 0x1F) * 256 + 7;
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
                            [&](const ArchiveHistoryRow &r) { return r.event.user == resolved; }));
        // First downloads, by download time whatever the arrival: 399..300
        // only in download 3, 299..200 first in 1, 199..0 first in 2 (the
        // earliest, imported second).
        QCOMPARE(rows.first().downloadId, qint64(3));
        QCOMPARE(rows.last().downloadId, qint64(2));
        QCOMPARE(rows[150].downloadId, qint64(1));
        QCOMPARE(rows[250].downloadId, qint64(2));
        QCOMPARE(rows.first().firstSeen,
                 qint64(QDate(2000, 1, 1).daysTo(at(20).date())) * 86400 + 10 * 3600);

        // The same file again is stored once.
        ArchiveImportRequest again;
        again.fileBytes = files[0];
        const ArchiveImportResult r = importer.import(again);
        QCOMPARE(r.status, ArchiveImportResult::AlreadyArchived);
        QCOMPARE(r.downloadId, qint64(1));
        QVector<ArchiveDownload> downloads;
        QVERIFY(queries.downloads(downloads));
        QCOMPARE(downloads.size(), 3);
        QByteArray back;
        QVERIFY(queries.fileOf(2, back));
        QCOMPARE(back, files[1]);
    }

    // A download that had trouble on the line (here: a record read again)
    // is archived with that fact; the rows it brought first are marked, the
    // rows a later download added are not.
    void downloadWithWarning()
    {
        ArchiveDatabase archive(m_location);
        QVERIFY2(archive.open(), qPrintable(archive.errorString()));
        ArchiveImporter importer(archive);
        ArchiveImportRequest first;
        first.fileBytes = downloadFile("K1", timelineRecords(0, 99), at(5));
        first.warning = QStringLiteral("record 51 read again");
        QCOMPARE(importer.import(first).status, ArchiveImportResult::Imported);
        ArchiveImportRequest later;
        later.fileBytes = downloadFile("K1", timelineRecords(50, 120), at(9));
        QCOMPARE(importer.import(later).status, ArchiveImportResult::Imported);

        ArchiveQueries queries(archive);
        QVector<ArchiveDevice> devices;
        QVERIFY(queries.lockBySerial(QStringLiteral("K1"), devices));
        QVector<ArchiveHistoryRow> rows;
        QVERIFY(queries.history(devices, rows));
        QCOMPARE(rows.size(), 121);
        for (int i = 0; i < rows.size(); ++i) {
            const bool fromLater = i <= 20; // records 120..100
            QCOMPARE(rows[i].downloadId, fromLater ? qint64(2) : qint64(1));
            QCOMPARE(rows[i].withWarning, !fromLater);
        }
    }

    // A failure at the very end of an import leaves the archive as it was,
    // and the numbering of downloads goes on without a gap.
    void failedImportChangesNothing()
    {
        FailingCommitArchive archive(m_location);
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        ArchiveImportRequest first{downloadFile("K1", timelineRecords(0, 99), at(1)), {}, {}};
        QCOMPARE(importer.import(first).status, ArchiveImportResult::Imported);
        QFile file(m_location);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        archive.failCommit = true;
        ArchiveImportRequest second{
            downloadFile("K2", timelineRecords(50, 149), at(2)), QStringLiteral("Branch"), {}};
        QCOMPARE(importer.import(second).status, ArchiveImportResult::Failed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        ArchiveQueries queries(archive);
        QVector<ArchiveSite> sites;
        QVERIFY(queries.sites(sites));
        QCOMPARE(sites.size(), 1); // no "Branch"
        archive.failCommit = false;
        const ArchiveImportResult r = importer.import(second);
        QCOMPARE(r.status, ArchiveImportResult::Imported);
        QCOMPARE(r.downloadId, qint64(2));
    }

    // Which installation a download lands in. Each row is a sequence of
    // imports "serial/source/minutes[/site]"; the last one is checked.
    void installations_data()
    {
        QTest::addColumn<QStringList>("imports");
        QTest::addColumn<QString>("expected");
        const QString na = notAssignedText();
        QTest::newRow("keypad file alone") << QStringList{"//0"} << na;
        QTest::newRow("keypad after its lock") << QStringList{"A/pc|usb/0", "/pc|usb/10"} << "A";
        QTest::newRow("second lock joins the visit")
            << QStringList{"A/pc|usb/0", "B/pc|usb/5"} << "A";
        QTest::newRow("keypad of a visit over two sites")
            << QStringList{"B//0/Other", "A/pc|usb/0", "B/pc|usb/5", "/pc|usb/10"} << na;
        QTest::newRow("keypad two hours later") << QStringList{"A/pc|usb/0", "/pc|usb/120"} << na;
        QTest::newRow("keypad on another interface")
            << QStringList{"A/pc|usb/0", "/pc|other/10"} << na;
        QTest::newRow("something else in between")
            << QStringList{"A/pc|usb/0", "C/laptop|usb/1", "/pc|usb/2"} << na;
        QTest::newRow("imported files never group") << QStringList{"A//0", "//1"} << na;
        QTest::newRow("known lock keeps its site")
            << QStringList{"B//0/Other", "A/pc|usb/0", "B/pc|usb/5"} << "Other";
        QTest::newRow("explicit site") << QStringList{"//0/Bank"} << "Bank";
        // The same keypad file again, now with a site: assigned, not doubled.
        QTest::newRow("assigned later") << QStringList{"A//0", "//1", "//1/A"} << "A";
    }

    void installations()
    {
        QFETCH(QStringList, imports);
        QFETCH(QString, expected);
        ArchiveDatabase archive(m_location);
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        for (const QString &line : imports) {
            const QStringList f = line.split(QLatin1Char('/'));
            ArchiveImportRequest request;
            const int minute = f[2].toInt(); // the same minute makes the same file
            request.fileBytes =
                downloadFile(f[0].toLatin1(), timelineRecords(minute * 10, minute * 10 + 9, minute),
                             at(0, 10, minute));
            request.source = f[1];
            request.site = f.value(3);
            QCOMPARE(importer.import(request).status, ArchiveImportResult::Imported);
        }
        QVector<ArchiveDownload> downloads;
        QVERIFY(ArchiveQueries(archive).downloads(downloads));
        if (QTest::currentDataTag() == QLatin1String("assigned later"))
            QCOMPARE(downloads.size(), 2);
        const QString site = downloads.last().site;
        QCOMPARE(site.isEmpty() ? notAssignedText() : site, expected);
    }

    void sitesAndRename()
    {
        ArchiveDatabase archive(m_location);
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        importer.import({downloadFile("K9", timelineRecords(0, 99), at(1)), {}, "pc|usb"});
        importer.import(
            {downloadFile("K8", timelineRecords(0, 49, 3), at(1, 10, 5)), {}, "pc|usb"});
        importer.import({downloadFile("K9", timelineRecords(50, 159), at(30)), {}, {}});
        ArchiveQueries queries(archive);
        QVector<ArchiveSite> sites;
        QVERIFY(queries.sites(sites));
        QCOMPARE(sites.size(), 1);
        QCOMPARE(sites[0].name, QStringLiteral("K9"));
        QCOMPARE(sites[0].locks, (QStringList{"K8", "K9"}));
        QCOMPARE(sites[0].downloads, 3);
        QCOMPARE(sites[0].events, 160 + 50);
        QVERIFY(queries.renameSite(sites[0].id, QStringLiteral("Bank 'north'; --")));
        QVERIFY(queries.sites(sites));
        QCOMPARE(sites[0].name, QStringLiteral("Bank 'north'; --"));
        QVector<ArchiveDevice> devices;
        QVERIFY(queries.devicesOfSite(QStringLiteral("Bank 'north'; --"), devices));
        QCOMPARE(devices.size(), 2);
    }

    void archiveThatCannotServe_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database")
            << QByteArray("this is a text file, not SQLite\n").repeated(200) << "is not a database";
        QTest::newRow("newer schema") << QByteArray("newer") << "newer version";
    }

    void archiveThatCannotServe()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        if (content == "newer") {
            {
                ArchiveDatabase archive(m_location);
                QVERIFY(archive.open());
                QVERIFY(QSqlQuery(archive.database())
                            .exec(QStringLiteral("UPDATE archive_schema SET version = 99")));
            }
        } else {
            QFile file(m_location);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QFile file(m_location);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        ArchiveDatabase archive(m_location);
        QVERIFY(!archive.open());
        QVERIFY2(archive.errorString().contains(message), qPrintable(archive.errorString()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void readOnlyArchive()
    {
        {
            ArchiveDatabase archive(m_location);
            QVERIFY(archive.open());
        }
        QFile::setPermissions(m_location, QFile::ReadOwner | QFile::ReadGroup);
        ArchiveDatabase archive(m_location);
        const bool opened = archive.open();
        if (geteuid() == 0) {
            // Root writes to any file: the archive serves.
            QVERIFY(opened);
            return;
        }
        QVERIFY(!opened);
        QVERIFY2(archive.errorString().contains(QStringLiteral("read-only")),
                 qPrintable(archive.errorString()));
    }

    void locationsThatAreNoArchive()
    {
        ArchiveDatabase noDatabase(QStringLiteral("postgresql://u@localhost"));
        QVERIFY(!noDatabase.open());
        QVERIFY(noDatabase.errorString().contains(QStringLiteral("not valid")));
        ArchiveDatabase folder(m_home->path());
        QVERIFY(!folder.open());
        QVERIFY(folder.errorString().contains(QStringLiteral("not a database")));
    }

    // A location is a PostgreSQL address exactly when it starts with
    // postgresql:// or postgres:// in any letter case; a password in any
    // form and any other scheme are refused before anything is created, and
    // no message shows the password.
    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        const QString password = QStringLiteral("must not hold a password");
        const QString scheme = QStringLiteral("neither a file nor a PostgreSQL address");
        const QString server = QStringLiteral("cannot be reached or refused the login");
        // A closed local port: refused at once.
        QTest::newRow("upper-case scheme") << "POSTGRESQL://u@127.0.0.1:1/db" << server;
        QTest::newRow("short scheme, mixed case") << "Postgres://u@127.0.0.1:1/db" << server;
        QTest::newRow("one slash") << "postgresql:/archive/db" << scheme;
        QTest::newRow("misspelt scheme") << "postgresq://u@host/db" << scheme;
        QTest::newRow("file URL") << "file:///var/archive.sqlite" << scheme;
        QTest::newRow("other scheme, no slashes") << "sqlite:archive.sqlite" << scheme;
        QTest::newRow("user:password@") << "postgresql://u:secret@host/db" << password;
        QTest::newRow("user:password@, mistyped") << "postgresq://u:secret@host/db" << password;
        QTest::newRow("?password=") << "postgresql://u@host/db?password=secret" << password;
        QTest::newRow("&Password=")
            << "postgres://u@host/db?sslmode=require&Password=secret" << password;
        QTest::newRow("key/value") << "host=db.example dbname=vkl password = secret" << password;
    }

    void locations()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_home->path());
        ArchiveDatabase archive(location);
        const bool opened = archive.open();
        const QStringList left =
            QDir(m_home->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QDir::setCurrent(before);
        QVERIFY(!opened);
        QVERIFY2(archive.errorString().contains(message), qPrintable(archive.errorString()));
        QVERIFY2(!archive.errorString().contains(QStringLiteral("secret")),
                 qPrintable(archive.errorString()));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        QVERIFY(!ArchiveDatabase::shownLocation(location).contains(QStringLiteral("secret")));
    }

    // Reading never creates, upgrades or changes an archive; a database
    // with tables of its own is refused for reading and writing alike.
    void readingChangesNothing_data()
    {
        QTest::addColumn<QString>("content"); // "none", "empty", "other", "archive"
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("message"); // empty: opens
        const int read = int(ArchiveDatabase::Access::Read);
        const int write = int(ArchiveDatabase::Access::Write);
        QTest::newRow("read, no file") << "none" << read << "No archive at";
        QTest::newRow("read, empty file") << "empty" << read << "No archive at";
        QTest::newRow("read, other tables") << "other" << read << "is not an audit archive";
        QTest::newRow("write, other tables") << "other" << write << "is not an audit archive";
        QTest::newRow("read, an archive") << "archive" << read << "";
    }

    void readingChangesNothing()
    {
        QFETCH(QString, content);
        QFETCH(int, access);
        QFETCH(QString, message);
        if (content == QLatin1String("empty")) {
            QVERIFY(writeAll(m_location, QByteArray()));
        } else if (content == QLatin1String("other")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            db.setDatabaseName(m_location);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE invoices (id INTEGER)")));
            db.close();
        } else if (content == QLatin1String("archive")) {
            ArchiveDatabase archive(m_location);
            QVERIFY(archive.open());
            ArchiveImporter(archive).import(
                {downloadFile("K1", timelineRecords(0, 9), at(1)), {}, {}});
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        const bool existed = QFile::exists(m_location);
        const QByteArray before = readAll(m_location);
        {
            ArchiveDatabase archive(m_location);
            const bool opened = archive.open(ArchiveDatabase::Access(access));
            QCOMPARE(opened, message.isEmpty());
            QVERIFY2(archive.errorString().contains(message), qPrintable(archive.errorString()));
            if (opened) {
                QVector<ArchiveSite> sites;
                QVERIFY(ArchiveQueries(archive).sites(sites));
                QCOMPARE(sites.size(), 1);
                // A read-only archive takes no write.
                QVERIFY(!archive.beginWrite());
            }
        }
        QCOMPARE(QFile::exists(m_location), existed);
        QCOMPARE(readAll(m_location), before);
    }

    // The archive, the settings file and the folders made for them are for
    // their owner only, whatever the umask.
    void privateFiles()
    {
        const mode_t old = ::umask(0);
        const QString nested = m_home->path() + QStringLiteral("/a/b/Archive.sqlite");
        bool opened = false;
        {
            ArchiveDatabase archive(nested);
            opened = archive.open();
        }
        writeSetting(QStringLiteral("DateFormat"), 1);
        ArchiveSettings::store(QString(), true);
        ::umask(old);
        QVERIFY(opened);
        auto mode = [](const QString &path) {
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777)
                                                                         : -1;
        };
        QCOMPARE(mode(nested), 0600);
        QCOMPARE(mode(m_home->path() + QStringLiteral("/a/b")), 0700);
        QCOMPARE(mode(m_home->path() + QStringLiteral("/a")), 0700);
        const QString settings = TestHome::settingsFile();
        QCOMPARE(mode(settings), 0600);
        QCOMPARE(mode(QFileInfo(settings).absolutePath()), 0700);
        QCOMPARE(mode(QFileInfo(QFileInfo(settings).absolutePath()).absolutePath()), 0700);
    }

    // "Not assigned" names the downloads without an installation: no
    // installation takes that name, in any letter case.
    void reservedSiteName()
    {
        ArchiveDatabase archive(m_location);
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        const ArchiveImportResult r =
            importer.import({downloadFile("K1", timelineRecords(0, 9), at(1)),
                             QStringLiteral(" not  ASSIGNED "),
                             {}});
        QCOMPARE(r.status, ArchiveImportResult::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("choose another name")), qPrintable(r.error));
        QCOMPARE(importer.import({downloadFile("K1", timelineRecords(0, 9), at(1)), {}, {}}).status,
                 ArchiveImportResult::Imported);
        ArchiveQueries queries(archive);
        QVector<ArchiveSite> sites;
        QVERIFY(queries.sites(sites));
        QVERIFY(!queries.renameSite(sites[0].id, notAssignedText()));
        QVERIFY(queries.sites(sites));
        QCOMPARE(sites[0].name, QStringLiteral("K1"));
    }

private:
    std::unique_ptr<TestHome> m_home;
    QString m_location;
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
