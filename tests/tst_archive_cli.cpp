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

private:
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
