// vkl-audit-cli archive: the contracts of its subcommands (headers, JSON
// keys, exit statuses), its default location, and the device commands that
// archive only when asked.
#include "archivefixtures.h"
#include "testsupport.h"

#include "clirun.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ArchiveFixtures;

namespace {

struct Run : CliRun
{
    // CSV records end in CRLF.
    QList<QByteArray> lines() const
    {
        QByteArray text = out.trimmed();
        text.replace("\r\n", "\n");
        return text.split('\n');
    }
};

} // namespace

class TestArchiveCli : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home.reset(new TestHome);
        m_archive = m_home->path() + QStringLiteral("/archives/Archive.sqlite");
        QDir().mkpath(m_home->path() + QStringLiteral("/archives"));
    }
    void cleanup() { m_home.reset(); }

    void importNamesTheBadFileAndKeepsTheOthers()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 99), at(1)));
        const QString b = file("b.aud", downloadFile("K1", timelineRecords(50, 179), at(9)));
        const QString bad = file("bad.aud", QByteArray("not an audit file"));
        Run r = cli({"archive", "import", a, bad, b, a, "--archive", m_archive});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("bad.aud: File not valid"), r.err.constData());
        QVERIFY(r.err.contains("already in the archive as download 1"));

        r = cli({"archive", "downloads", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.lines().value(0), QByteArray("Download,Site,Lock,Downloaded,Events,Signature"));
        QCOMPARE(r.lines().value(1), QByteArray("1,K1,K1,02/01/2024 10.00.00,100,none"));
        QCOMPARE(r.lines().value(2), QByteArray("2,K1,K1,10/01/2024 10.00.00,130,none"));
        QCOMPARE(r.lines().size(), 3);
    }

    void listsAsCsvAndJson()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 99), at(1)));
        const QString k = file("k.aud", downloadFile("", timelineRecords(0, 9, 5), at(1)));
        QCOMPARE(cli({"archive", "import", a, "--site", "Bank, \"North\"", "--archive", m_archive})
                     .status,
                 0);
        QCOMPARE(cli({"archive", "import", k, "--archive", m_archive}).status, 0);

        Run r = cli({"archive", "sites", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.lines(), (QList<QByteArray>{"Site,Locks,Downloads,Last download,Events",
                                               "\"Bank, \"\"North\"\"\",K1,1,02/01/2024 "
                                               "10.00.00,100",
                                               "Not assigned,,1,02/01/2024 10.00.00,0"}));
        r = cli({"archive", "sites", "--format", "json", "--archive", m_archive});
        const QJsonArray sites = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(sites.size(), 2);
        QCOMPARE(sites[0].toObject().keys(),
                 (QStringList{"downloads", "events", "lastDownload", "locks", "site"}));
        r = cli({"archive", "downloads", "--format", "json", "--archive", m_archive});
        QCOMPARE(QJsonDocument::fromJson(r.out).array()[1].toObject().keys(),
                 (QStringList{"download", "downloaded", "events", "lock", "signature", "site"}));
    }

    void mergedEvents()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 1999), at(1)));
        const QString b = file("b.aud", downloadFile("K1", timelineRecords(1000, 2999), at(9)));
        QCOMPARE(cli({"archive", "import", a, b, "--archive", m_archive}).status, 0);
        Run r = cli({"archive", "events", "--lock", "K1", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = r.lines();
        QCOMPARE(lines.first(), QByteArray("Device,Date,User,Event,First seen"));
        QCOMPARE(lines.size(), 1 + 3000);
        // Newest first; record 2999 came with b, record 0 with a.
        QVERIFY2(lines[1].endsWith(",10/01/2024 10.00.00"), lines[1].constData());
        QVERIFY2(lines.last().endsWith(",02/01/2024 10.00.00"), lines.last().constData());
        QVERIFY(lines[1].startsWith("Lock K1,"));

        // Record i lies i * 97 s after 2020-01-01: from 2020-01-03 on are
        // the records 1782 to 2999.
        r = cli({"archive", "events", "--site", "K1", "--since", "2020-01-03", "--format", "json",
                 "--date-format", "mdy", "--hour-format", "12", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(rows.size(), 2999 - 1782 + 1);
        QCOMPARE(rows[0].toObject().keys(),
                 (QStringList{"date", "device", "event", "firstSeen", "user"}));
        QVERIFY(rows.last().toObject().value("date").toString().startsWith("01/03/2020"));
        QVERIFY(rows[0].toObject().value("firstSeen").toString().endsWith(" AM"));
    }

    void exportGivesTheFileBack()
    {
        const QByteArray bytes = downloadFile("K1", timelineRecords(0, 99), at(1));
        const QString a = file("a.aud", bytes);
        QCOMPARE(cli({"archive", "import", a, "--archive", m_archive}).status, 0);
        const QString out = m_home->path() + QStringLiteral("/back.aud");
        QCOMPARE(
            cli({"archive", "export", "--download", "1", "-o", out, "--archive", m_archive}).status,
            0);
        QFile back(out);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), bytes);
        QCOMPARE(cli({"verify", out}).status, 0);
        const Run missing =
            cli({"archive", "export", "--download", "7", "-o", out, "--archive", m_archive});
        QCOMPARE(missing.status, 1);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("events without a choice") << QStringList{"archive", "events"};
        QTest::newRow("events with both")
            << QStringList{"archive", "events", "--site", "x", "--lock", "y"};
        QTest::newRow("bad since")
            << QStringList{"archive", "events", "--lock", "y", "--since", "14/06/2024"};
        QTest::newRow("unknown subcommand") << QStringList{"archive", "purge"};
        QTest::newRow("export without output")
            << QStringList{"archive", "export", "--download", "1"};
        QTest::newRow("option of another subcommand")
            << QStringList{"archive", "sites", "--lock", "1"};
        QTest::newRow("import without files") << QStringList{"archive", "import"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        const Run r = cli(args + QStringList{"--archive", m_archive});
        QCOMPARE(r.status, 2);
        QVERIFY(!QFile::exists(m_archive));
    }

    void unusableArchive()
    {
        const QString text =
            file("notes.sqlite", QByteArray("plain text, no database\n").repeated(50));
        const Run r = cli({"archive", "sites", "--archive", text});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("is not a database"), r.err.constData());
    }

    // Without --archive the archive subcommands use Archive.sqlite beside the
    // window's settings file, which itself is never created or read.
    void defaultLocation()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 9), at(1)));
        QCOMPARE(cli({"archive", "import", a}).status, 0);
        QVERIFY(QFile::exists(m_home->path() +
                              QStringLiteral("/.local/share/Brinvale/VKLAudit/Archive.sqlite")));
        QVERIFY(!QFile::exists(m_home->path() +
                               QStringLiteral("/.local/share/Brinvale/VKLAudit/Settings.ini")));
    }

    // A device command archives only with --archive.
    void deviceCommandsArchiveOnlyWhenAsked()
    {
        const QString out = m_home->path() + QStringLiteral("/lock.aud");
        Run r =
            cli({"download", "kestrel", "--device", "1", "--count", "0", "-o", out, "--simulated"});
        QCOMPARE(r.status, 0);
        // No archive beside the settings (the folder holds the signing key).
        QVERIFY(!QFile::exists(m_home->path() +
                               QStringLiteral("/.local/share/Brinvale/VKLAudit/Archive.sqlite")));
        r = cli({"download", "kestrel", "--device", "2", "--count", "0", "-o", out, "--simulated",
                 "--archive", m_archive});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains("archived as download 1"), r.err.constData());
        r = cli({"download", "kestrel", "--device", "keypad", "--count", "0", "-o", out,
                 "--simulated", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        r = cli({"read-key", "-o", out, "--simulated", "--archive", m_archive});
        QCOMPARE(r.status, 0);
        r = cli({"archive", "downloads", "--archive", m_archive});
        const QList<QByteArray> lines = r.lines();
        QCOMPARE(lines.size(), 4);
        // The keypad read right after lock 2 on the same interface joins its
        // installation; the key read stays unassigned.
        QVERIFY2(lines[2].startsWith("2,K23110842,Keypad,"), lines[2].constData());
        QVERIFY2(lines[3].startsWith("3,Not assigned,K24030117,"), lines[3].constData());
    }

    // Listing and export never create an archive, nor its folders.
    void readCommandsCreateNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sites") << QStringList{"archive", "sites"};
        QTest::newRow("events") << QStringList{"archive", "events", "--lock", "K1"};
        QTest::newRow("downloads") << QStringList{"archive", "downloads"};
        QTest::newRow("export") << QStringList{"archive", "export", "--download",
                                               "1",       "-o",     "out.aud"};
    }

    void readCommandsCreateNothing()
    {
        QFETCH(QStringList, args);
        const QString missing = m_home->path() + QStringLiteral("/new/Archive.sqlite");
        Run r = cli(args + QStringList{"--archive", missing});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("No archive at"), r.err.constData());
        QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/new")));
        // Nor the default one beside the settings.
        r = cli(args);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("No archive at"), r.err.constData());
        QVERIFY(!QDir(m_home->path() + QStringLiteral("/.local")).exists());
    }

    // A mistyped server address never becomes a file in the current folder,
    // and no message shows a password.
    void mistypedLocations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("postgresql:/") << "postgresql:/host/db" << QByteArray("neither a file");
        QTest::newRow("postgresq://") << "postgresq://tech@host/db" << QByteArray("neither a file");
        QTest::newRow("password") << "postgresql://tech:secret@host/db"
                                  << QByteArray("must not hold a password");
        QTest::newRow("?password=") << "POSTGRESQL://tech@host/db?password=secret"
                                    << QByteArray("must not hold a password");
    }

    void mistypedLocations()
    {
        QFETCH(QString, location);
        QFETCH(QByteArray, message);
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 9), at(1)));
        const QString work = m_home->path() + QStringLiteral("/work");
        QDir().mkpath(work);
        QProcess p;
        p.setWorkingDirectory(work);
        p.start(QStringLiteral(VKL_AUDIT_CLI), {"archive", "import", a, "--archive", location});
        const CliRun r = finishRun(p, 30000);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message), r.err.constData());
        QVERIFY2(!r.err.contains("secret"), r.err.constData());
        QCOMPARE(QDir(work).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The inputs of import get the checks of every input: a line with the
    // reason, no hang on a FIFO, no memory run out on an endless device.
    void importChecksItsInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing") << "missing" << QByteArray(": no such file");
        QTest::newRow("folder") << "folder" << QByteArray(": is a folder, not a file");
        QTest::newRow("FIFO") << "fifo" << QByteArray(": is not a regular file");
        QTest::newRow("endless device") << "/dev/zero" << QByteArray(": is not a regular file");
        QTest::newRow("far too large") << "large" << QByteArray("File not valid");
    }

    void importChecksItsInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reason);
        QString name = m_home->path() + QLatin1Char('/') + kind;
        if (kind == QLatin1String("folder")) {
            QDir().mkpath(name);
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
        } else if (kind == QLatin1String("large")) {
            // 600 MB without using the disk: a sparse file.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(600LL * 1024 * 1024));
        } else if (kind.startsWith(QLatin1Char('/'))) {
            name = kind;
        }
        const QString good = file("a.aud", downloadFile("K1", timelineRecords(0, 9), at(1)));
        const Run r = cli({"archive", "import", name, good, "--archive", m_archive});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(reason), r.err.constData());
        QVERIFY2(r.err.contains("a.aud: download 1, 10 events"), r.err.constData());
    }

    // A read-only archive (a share, a backup) serves every read command.
    void readOnlyArchiveIsReadable()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 9), at(1)));
        QCOMPARE(cli({"archive", "import", a, "--archive", m_archive}).status, 0);
        QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray before = readAll(m_archive);
        // Root writes anything: the commands then run as an unprivileged user.
        if (::geteuid() == 0) {
            for (const QString &folder : {m_home->path(), m_home->path() + "/archives"})
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther);
        }
        const QList<QStringList> commands = {
            {"archive", "sites", "--archive", m_archive},
            {"archive", "downloads", "--archive", m_archive},
            {"archive", "events", "--lock", "K1", "--archive", m_archive},
        };
        for (const QStringList &args : commands) {
            const Run r = asUser(args);
            QVERIFY2(r.status == 0, r.err.constData());
            QVERIFY(r.lines().size() > 1);
        }
        // Only a write needs write access.
        const QString b = file("b.aud", downloadFile("K1", timelineRecords(5, 19), at(2)));
        QFile::setPermissions(b, QFile::ReadOwner | QFile::ReadOther);
        const Run write = asUser({"archive", "import", b, "--archive", m_archive});
        QCOMPARE(write.status, 1);
        QVERIFY2(write.err.contains("is read-only"), write.err.constData());
        QCOMPARE(readAll(m_archive), before);
    }

    // Control characters of a lock's serial number never reach the terminal
    // raw; JSON escapes them.
    void controlCharactersStayOffTheTerminal()
    {
        const QString a =
            file("a.aud", downloadFile("K\x1b[2J\x07X", timelineRecords(0, 9), at(1)));
        QCOMPARE(cli({"archive", "import", a, "--archive", m_archive}).status, 0);
        for (const char *sub : {"sites", "downloads"}) {
            const Run r = cli({"archive", sub, "--archive", m_archive});
            QCOMPARE(r.status, 0);
            for (char c : r.out)
                QVERIFY2(uchar(c) >= 0x20 || c == '\r' || c == '\n', sub);
            QVERIFY2(r.out.contains("K\xef\xbf\xbd[2J\xef\xbf\xbdX"), r.out.constData());
        }
    }

    // A new archive that cannot be written (a full disk) leaves no empty
    // file behind.
    void fullDiskLeavesNoFile()
    {
        const QString a = file("a.aud", downloadFile("K1", timelineRecords(0, 9), at(1)));
        QProcess p;
        // Any write beyond 0 bytes fails, as on a full disk.
        p.start(QStringLiteral("bash"),
                {"-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\"", VKL_AUDIT_CLI, "archive",
                 "import", a, "--archive", m_archive});
        const CliRun r = finishRun(p, 30000);
        QCOMPARE(r.status, 1);
        QVERIFY(!QFile::exists(m_archive));
        QVERIFY(!QFile::exists(m_archive + QStringLiteral("-journal")));
    }

private:
    Run asUser(const QStringList &args)
    {
        if (::geteuid() != 0)
            return cli(args);
        Run r;
        static_cast<CliRun &>(r) =
            runProgram(QStringLiteral("runuser"),
                       QStringList{"-u", "nobody", "--", VKL_AUDIT_CLI} + args, 60000);
        return r;
    }

    Run cli(const QStringList &args)
    {
        Run r;
        static_cast<CliRun &>(r) = runProgram(QStringLiteral(VKL_AUDIT_CLI), args, 60000);
        return r;
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_home->path() + QLatin1Char('/') + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    std::unique_ptr<TestHome> m_home;
    QString m_archive;
};

QTEST_GUILESS_MAIN(TestArchiveCli)
#include "tst_archive_cli.moc"
