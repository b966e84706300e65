// vkl-audit-cli and the files around it: a full disk, outputs and inputs that
// are no regular files, an export over its own input, the checks before a
// download, file names that are not UTF-8, and a stderr that carries only the
// tool's own messages.
#include "auditfixtures.h"
#include "filelimits.h"
#include "testsupport.h"

#include "clirun.h"
#include <QProcess>

#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Fixtures;

namespace {

using Run = CliRun;

const QByteArray OlderFile = QByteArrayLiteral("an older file");

// Every line on stderr is one of the tool's: the window's texts, its own
// "vkl-audit-cli:" lines and a device command's progress.
bool onlyOwnMessages(const QByteArray &err)
{
    for (const QByteArray &line : err.split('\n')) {
        if (line.isEmpty() || line.startsWith("vkl-audit-cli: ") ||
            line.startsWith("Unable to save file") || line.startsWith("Unable to export file") ||
            line.startsWith("Reading Dallas key") || line == "Done")
            continue;
        return false;
    }
    return true;
}

class TestCliFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fullDisk_data();
    void fullDisk();
    void outputsThatAreNoFiles_data();
    void outputsThatAreNoFiles();
    void outputLinkFollowed_data();
    void outputLinkFollowed();
    void exportOverItsInput_data();
    void exportOverItsInput();
    void inputsThatAreNoFiles_data();
    void inputsThatAreNoFiles();
    void checkedBeforeTheDevice_data();
    void checkedBeforeTheDevice();
    void noSpaceBeforeTheDevice();
    void namesThatAreNotUtf8();
    void exportPrintsOnlyItsOwnMessages();

private:
    Run cli(const QStringList &args, qint64 fileSizeLimit = -1);
    // Runs a shell script with the tool as $0 and the output folder as $1:
    // the only way to hand it argument bytes that are not UTF-8.
    Run shell(const QString &script);
    QString out(const QString &name) const { return m_out->filePath(name); }
    QStringList outputEntries() const
    {
        return QDir(m_out->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Replaces the placeholders IN and OUT of a table row's arguments.
    QStringList arguments(QStringList args, const QString &output) const;

    TestHome m_home;
    std::unique_ptr<QTemporaryDir> m_out;
    QString m_download;
};

Run TestCliFiles::cli(const QStringList &args, qint64 fileSizeLimit)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/.cache"));
    p.setProcessEnvironment(env);
    p.setProgram(QStringLiteral(VKL_AUDIT_CLI));
    p.setArguments(args);
    if (fileSizeLimit >= 0) {
        // The child inherits the limit; this process gets its own back.
        FileSizeLimit limit(fileSizeLimit);
        if (!limit.active())
            return Run();
        p.start();
        p.waitForStarted();
    } else {
        p.start();
    }
    return finishRun(p, 30000);
}

Run TestCliFiles::shell(const QString &script)
{
    return runProgram(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(VKL_AUDIT_CLI), m_out->path()},
                      30000);
}

QStringList TestCliFiles::arguments(QStringList args, const QString &output) const
{
    for (QString &a : args) {
        if (a == QLatin1String("IN"))
            a = m_download;
        else if (a == QLatin1String("OUT"))
            a = output;
    }
    return args;
}

void TestCliFiles::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(VKL_AUDIT_CLI)));
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = QStringLiteral("Download time and date: 05/03/2018 17.04.09");
    d.device = 1;
    d.auditImage = downloadImage(30);
    d.timeLock = emptyTimeLock();
    d.identity = identityImage("KP1 v1.23 ABCDEFG12/05/17", "123456789", QByteArray(91, '5'),
                               bytes({18, 3, 5, 17, 4, 9}));
    m_download = m_home.path() + QStringLiteral("/download.aud");
    QVERIFY(writeAll(m_download, AuditFileWriter::toBytes(d)));
}

void TestCliFiles::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
}

void TestCliFiles::fullDisk_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("limit"); // bytes a file may grow to
    // Small files: the bytes are still in the write buffer at the commit.
    QTest::newRow("empty-key") << QStringList{"empty-key", "lumo", "-o", "OUT"} << 4096;
    QTest::newRow("read-key") << QStringList{"read-key", "-o", "OUT", "--simulated"} << 4096;
    QTest::newRow("export --pdf") << QStringList{"export", "IN", "--pdf", "OUT"} << 4096;
    QTest::newRow("export --xlsx") << QStringList{"export", "IN", "--xlsx", "OUT"} << 2048;
}

void TestCliFiles::fullDisk()
{
    // No success with a truncated file, and the older file stays whole.
    QFETCH(QStringList, args);
    QFETCH(int, limit);
    const QString target = out(QStringLiteral("target"));
    QVERIFY(writeAll(target, OlderFile));
    const Run r = cli(arguments(args, target), limit);
    QCOMPARE(r.status, 1);
    QVERIFY2(!r.err.contains("saved"), r.err.constData());
    QVERIFY2(onlyOwnMessages(r.err), r.err.constData());
    QCOMPARE(readAll(target), OlderFile);
    QCOMPARE(outputEntries(), QStringList{"target"}); // no temporary file left
}

void TestCliFiles::outputsThatAreNoFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("kind");
    const QList<QPair<const char *, QStringList>> commands = {
        {"empty-key", {"empty-key", "lumo", "-o", "OUT"}},
        {"download", {"download", "kestrel", "--device", "1", "-o", "OUT", "--simulated"}},
        {"read-key", {"read-key", "-o", "OUT", "--simulated"}},
        {"export --pdf", {"export", "IN", "--pdf", "OUT"}},
        {"export --xlsx", {"export", "IN", "--xlsx", "OUT"}},
    };
    for (const auto &c : commands)
        for (const char *kind : {"fifo", "folder"})
            QTest::addRow("%s, %s", c.first, kind) << c.second << QString::fromLatin1(kind);
}

void TestCliFiles::outputsThatAreNoFiles()
{
    // Written through a temporary file renamed over it, a FIFO or a device
    // node would be replaced (as root even /dev/null); a folder cannot be.
    QFETCH(QStringList, args);
    QFETCH(QString, kind);
    const QString target = out(QStringLiteral("target"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else
        QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("target")));
    const Run r = cli(arguments(args, target));
    QCOMPARE(r.status, 1);
    const QByteArray reason =
        kind == QLatin1String("fifo") ? ": is not a regular file" : ": is a folder, not a file";
    QVERIFY2(r.err.contains(target.toUtf8() + reason), r.err.constData());
    QVERIFY2(!r.err.contains("Done"), r.err.constData()); // refused before the device
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &st), 0);
    QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    QCOMPARE(outputEntries(), QStringList{"target"});
}

void TestCliFiles::outputLinkFollowed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("start");    // the written file's first bytes
    QTest::addColumn<QStringList>("entries"); // the folder's afterwards
    QByteArray emptyKey(8192, '\0');
    DallasKey::buildEmptyKeyImage(DallasKey::LumoMarker,
                                  reinterpret_cast<quint8 *>(emptyKey.data()));
    // The signature lies beside the name given, where minisign looks for it.
    QTest::newRow("empty-key") << QStringList{"empty-key", "lumo", "-o", "OUT"} << emptyKey
                               << QStringList{"link", "link.minisig", "real"};
    QTest::newRow("export --pdf") << QStringList{"export", "IN", "--pdf", "OUT"}
                                  << QByteArray("%PDF") << QStringList{"link", "real"};
    QTest::newRow("export --xlsx") << QStringList{"export", "IN", "--xlsx", "OUT"}
                                   << QByteArray("PK") << QStringList{"link", "real"};
}

void TestCliFiles::outputLinkFollowed()
{
    // A link to a regular file: the file is replaced, the link stays a link.
    QFETCH(QStringList, args);
    QFETCH(QByteArray, start);
    QFETCH(QStringList, entries);
    const QString real = out(QStringLiteral("real"));
    const QString link = out(QStringLiteral("link"));
    QVERIFY(writeAll(real, OlderFile));
    QVERIFY(QFile::link(real, link));
    const Run r = cli(arguments(args, link));
    QCOMPARE(r.status, 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(readAll(real).startsWith(start));
    QCOMPARE(outputEntries(), entries);
}

void TestCliFiles::exportOverItsInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("--pdf is the input") << QStringList{"export", "IN", "--pdf", "IN"};
    QTest::newRow("--xlsx is the input") << QStringList{"export", "IN", "--xlsx", "IN"};
    QTest::newRow("--xlsx links to the input") << QStringList{"export", "IN", "--xlsx", "LINK"};
    QTest::newRow("--pdf and --xlsx one file")
        << QStringList{"export", "IN", "--pdf", "OUT", "--xlsx", "OUT"};
}

void TestCliFiles::exportOverItsInput()
{
    QFETCH(QStringList, args);
    const QByteArray input = readAll(m_download);
    const QString link = out(QStringLiteral("link.aud"));
    QVERIFY(QFile::link(m_download, link));
    args.replaceInStrings(QStringLiteral("LINK"), link);
    const Run r = cli(arguments(args, out(QStringLiteral("both"))));
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.startsWith("vkl-audit-cli: "));
    QCOMPARE(readAll(m_download), input);
    QCOMPARE(outputEntries(), QStringList{"link.aud"});
}

void TestCliFiles::inputsThatAreNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << QByteArray("is not a regular file (a device, a FIFO or a socket)");
    QTest::newRow("folder") << "folder" << QByteArray("is a folder, not a file");
    QTest::newRow("missing") << "missing" << QByteArray("no such file");
    QTest::newRow("no permission") << "unreadable" << QByteArray("no permission to read it");
}

void TestCliFiles::inputsThatAreNoFiles()
{
    // A FIFO would block the open for ever; each gets its reason.
    QFETCH(QString, kind);
    QFETCH(QByteArray, reason);
    const QString name = out(QStringLiteral("in.aud"));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("in.aud")));
    } else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(QFile::copy(m_download, name));
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    }
    for (const char *command : {"events", "verify", "export"}) {
        QStringList args{QString::fromLatin1(command), name};
        if (args.first() == QLatin1String("export"))
            args << QStringLiteral("--pdf") << out(QStringLiteral("x.pdf"));
        const Run r = cli(args);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, "File not valid\nvkl-audit-cli: " + name.toUtf8() + ": " + reason + '\n');
    }
}

void TestCliFiles::checkedBeforeTheDevice_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("download") << QStringList{"download", "kestrel", "--device", "1"};
    QTest::newRow("read-key") << QStringList{"read-key"};
}

void TestCliFiles::checkedBeforeTheDevice()
{
    // A name that does not fit the file system is found before the device is
    // asked, not after the whole download.
    QFETCH(QStringList, command);
    const QString name = out(QString(300, QLatin1Char('n')) + QStringLiteral(".aud"));
    const Run r = cli(command + QStringList{"-o", name, "--simulated"});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err,
             "Unable to save file\nvkl-audit-cli: " + name.toUtf8() + ": the name is too long\n");
    QVERIFY(outputEntries().isEmpty());
}

void TestCliFiles::noSpaceBeforeTheDevice()
{
    // A small file system of its own; mounting needs the right to mount.
    const QString mountPoint = out(QStringLiteral("small"));
    QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("small")));
    const QByteArray point = QFile::encodeName(mountPoint);
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no tmpfs can be mounted here");
    const QString name = mountPoint + QStringLiteral("/out.aud");
    const Run download =
        cli({"download", "kestrel", "--device", "1", "--count", "0", "-o", name, "--simulated"});
    const Run key = cli({"read-key", "-o", name, "--simulated"});
    const QStringList left = QDir(mountPoint).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(::umount(point.constData()), 0);
    for (const Run &r : {download, key}) {
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, "Unable to save file\nvkl-audit-cli: " + name.toUtf8() +
                            ": not enough free space for it\n");
    }
    QVERIFY(left.isEmpty());
}

void TestCliFiles::namesThatAreNotUtf8()
{
    // "clé" in Latin-1 on a UTF-8 system: the byte 0xE9 alone is no UTF-8.
    const QString latin1 = QStringLiteral("\"$1\"/\"$(printf 'cl\\351')\"");
    const Run key =
        shell(QStringLiteral("exec \"$0\" empty-key lumo -o ") + latin1 + QStringLiteral(".bin"));
    QCOMPARE(key.status, 0);
    struct stat st;
    const QByteArray keyName = QFile::encodeName(m_out->path()) + "/cl\xe9.bin";
    QCOMPARE(::stat(keyName.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(8192));

    // An audit file of such a name is read, and exported to such a name.
    const QByteArray auditName = QFile::encodeName(m_out->path()) + "/cl\xe9.aud";
    QCOMPARE(::link(QFile::encodeName(m_download).constData(), auditName.constData()), 0);
    const Run events =
        shell(QStringLiteral("exec \"$0\" events ") + latin1 + QStringLiteral(".aud"));
    QCOMPARE(events.status, 0);
    QCOMPARE(events.out.count("\r\n"), 31);
    const Run exported = shell(QStringLiteral("exec \"$0\" export ") + latin1 +
                               QStringLiteral(".aud --pdf ") + latin1 + QStringLiteral(".pdf"));
    QCOMPARE(exported.status, 0);
    const QByteArray pdfName = QFile::encodeName(m_out->path()) + "/cl\xe9.pdf";
    QCOMPARE(::stat(pdfName.constData(), &st), 0);
    QVERIFY(st.st_size > 1000);
}

void TestCliFiles::exportPrintsOnlyItsOwnMessages()
{
    // Without a runtime folder the toolkit would warn about it; a workbook
    // that cannot be written made the library print "[ERROR]" lines.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VKL_AUDIT_CLI),
            {QStringLiteral("export"), m_download, QStringLiteral("--pdf"),
             out(QStringLiteral("a.pdf")), QStringLiteral("--xlsx"),
             out(QStringLiteral("a.xlsx"))});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardError(), QByteArray());

    const QString target = out(QStringLiteral("b.xlsx"));
    const Run full = cli({"export", m_download, "--xlsx", target}, 2048);
    QCOMPARE(full.status, 1);
    QCOMPARE(full.err, "Unable to export file: " + target.toUtf8() + '\n');
}

} // namespace

QTEST_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
