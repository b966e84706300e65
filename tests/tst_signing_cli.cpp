// Signed audits from the command line: download, read-key and empty-key
// sign what they write, keys export-public gives the key minisign needs,
// and verify names the signature's state after the digest.
#include "clirun.h"
#include "signingfixtures.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A home of its own for every installation the test plays.
class Installation
{
public:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // The folder the tool keeps its settings and keys in, for this home.
    QString settingsFolder() const
    {
        // XDG_DATA_HOME as set in run(), followed by the tool's own folder under it.
        return path(QStringLiteral(".local/share/Brinvale/VKLAudit"));
    }

    CliRun run(const QStringList &args) const
    {
        QProcess process;
        // Starts from the system environment and points HOME and both XDG folders into this
        // installation's temporary folder. That way each Installation has its own settings and
        // key. VKL_AUDIT_CLI is a string macro naming the program to run.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VKL_AUDIT_CLI), args);
        return finishRun(process, 60000);
    }

private:
    // With QTemporaryDir's default, the folder and everything in it is removed when the
    // Installation is destroyed.
    QTemporaryDir m_dir;
};

CliRun minisignVerify(const QString &file, const QString &publicKey)
{
    // -V verifies the file against the public key given by -p. minisign looks for FILE.minisig
    // beside the file.
    return runProgram(QStandardPaths::findExecutable(QStringLiteral("minisign")),
                      {QStringLiteral("-Vm"), file, QStringLiteral("-p"), publicKey}, 20000);
}

// The line of verify's output that follows the digest line.
QString lineAfterDigest(const QByteArray &out)
{
    // The loop stops one line early, so lines[i + 1] always exists. It returns an empty string
    // when there is no digest line or the digest line is the last one.
    const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("digest: ")))
            return lines[i + 1];
    return QString();
}

} // namespace

class TestSigningCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceCommandsSign_data();
    void deviceCommandsSign();
    void verifyNamesTheSignature_data();
    void verifyNamesTheSignature();
    void noSignatureKeepsTheFile();
    void archiveKeepsTheSignature();
    void usage_data();
    void usage();

private:
    TestHome m_home;
    Installation m_workshop; // the installation that signs
    QString m_signed;        // a download it signed
    QString m_publicKey;     // its exported public key
};

void TestSigningCli::initTestCase()
{
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("minisign")).isEmpty());
    m_signed = m_workshop.path(QStringLiteral("lock1.aud"));
    // Download signs what it writes. It leaves lock1.aud.minisig beside the file and
    // AuditSigning.key in the settings folder.
    const CliRun download = m_workshop.run(
        {"download", "kestrel", "--device", "1", "--count", "30", "--simulated", "-o", m_signed});
    QVERIFY2(download.status == 0, download.err.constData());
    m_publicKey = m_workshop.path(QStringLiteral("workshop.pub"));
    const CliRun keys = m_workshop.run({"keys", "export-public", "-o", m_publicKey});
    QVERIFY2(keys.status == 0, keys.err.constData());
    // The secret key never reaches the terminal.
    const QByteArray secret = readAll(m_workshop.settingsFolder() + "/AuditSigning.key");
    QVERIFY(!secret.isEmpty());
    QVERIFY(!keys.err.contains(secret.split('\n').value(1)));
    QVERIFY(!keys.out.contains(secret.split('\n').value(1)));
}

void TestSigningCli::deviceCommandsSign_data()
{
    QTest::addColumn<QStringList>("args"); // without the output
    QTest::addColumn<QString>("serial");   // in the trusted comment
    // The serial is only a prefix for the device commands, since the test does not fix it.
    // empty-key has no serial and no download time at all.
    QTest::newRow("download") << QStringList{"download", "kestrel", "--device", "2", "--simulated"}
                              << QStringLiteral("lock serial ");
    QTest::newRow("read-key") << QStringList{"read-key", "--simulated"}
                              << QStringLiteral("lock serial ");
    QTest::newRow("empty-key") << QStringList{"empty-key", "lumo"}
                               << QStringLiteral("lock serial none; downloaded none");
}

void TestSigningCli::deviceCommandsSign()
{
    QFETCH(QStringList, args);
    QFETCH(QString, serial);
    // Each row writes out-<tag>, so rows do not overwrite one another.
    const QString file = m_workshop.path(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
    const CliRun r = m_workshop.run(args + QStringList{"-o", file});
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(QFile::exists(file + QStringLiteral(".minisig")));
    const CliRun check = minisignVerify(file, m_publicKey);
    QVERIFY2(check.status == 0, check.err.constData());
    // minisign prints the trusted comment only after checking it, so its presence proves the tool
    // put it into the signature.
    QVERIFY2(check.out.contains("Trusted comment: " + serial.toUtf8()), check.out.constData());
    QVERIFY(check.out.contains("; Brinvale VKL Audit 1.0.6.4"));
}

void TestSigningCli::verifyNamesTheSignature_data()
{
    QTest::addColumn<QString>("who"); // workshop, elsewhere, trusting
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");

    // %1 becomes the key id read from the exported public key. Status 0 means verify succeeded,
    // and 4 means the signature no longer matches, as the help text says.
    QTest::newRow("here") << "workshop" << QString() << 0
                          << "signature: signed by this installation's key (%1)";
    QTest::newRow("elsewhere") << "elsewhere" << QString() << 0
                               << "signature: signed by an unknown key (%1), not checked";
    QTest::newRow("trusted") << "trusting" << QString() << 0
                             << "signature: signed by a trusted key (%1, workshop.pub)";
    QTest::newRow("not signed") << "workshop"
                                << "no signature" << 0 << "signature: not signed";
    QTest::newRow("record changed")
        << "workshop"
        << "record" << 4
        << "signature: changed after signing (the file does not match its signature)";
    // The file's own digest is broken here too, yet the line after the digest still reports a
    // changed signature.
    QTest::newRow("record flipped, digest broken")
        << "workshop"
        << "flip" << 4
        << "signature: changed after signing (the file does not match its signature)";
    QTest::newRow("signature cut")
        << "workshop"
        << "cut" << 4
        << "signature: changed after signing (the signature file has no signature of the "
           "trusted comment as its fourth line)";
}

void TestSigningCli::verifyNamesTheSignature()
{
    QFETCH(QString, who);
    QFETCH(QString, change);
    QFETCH(int, status);
    QFETCH(QString, line);

    const QString file = m_workshop.path(QStringLiteral("check.aud"));
    const QString signature = file + QStringLiteral(".minisig");
    // Clears what an earlier row left behind, so the "not signed" row really has no .minisig file.
    QFile::remove(file);
    QFile::remove(signature);
    QByteArray bytes = readAll(m_signed);
    QByteArray signatureText = readAll(m_signed + QStringLiteral(".minisig"));
    if (change == QLatin1String("record")) {
        // A forger who knows the format recomputes the digest.
        AuditFileReader reader;
        QVERIFY(reader.read(bytes));
        AuditFileData data = reader.data();
        // Changes a record and rewrites the file with fresh digests, so only the signature can
        // tell.
        data.auditImage[3] = char(data.auditImage[3] ^ 1);
        bytes = AuditFileWriter::toBytes(data);
    } else if (change == QLatin1String("flip")) {
        // Flips one byte without recomputing anything, so the file's own digest fails as well.
        bytes[200] = char(bytes[200] ^ 1);
    } else if (change == QLatin1String("cut")) {
        // Removing the last 30 bytes cuts into the global signature line.
        signatureText.chop(30);
    }
    QVERIFY(writeAll(file, bytes));
    if (change != QLatin1String("no signature"))
        QVERIFY(writeAll(signature, signatureText));

    // A fresh home without the workshop's key. The "elsewhere" row verifies there against a key it
    // does not know, and the "trusting" row adds workshop.pub through --trusted.
    Installation elsewhere;
    QStringList args{"verify", file};
    if (who == QLatin1String("trusting")) {
        QVERIFY(QDir().mkpath(elsewhere.path(QStringLiteral("keys"))));
        QVERIFY(QFile::copy(m_publicKey, elsewhere.path(QStringLiteral("keys/workshop.pub"))));
        args << "--trusted" << elsewhere.path(QStringLiteral("keys"));
    }
    const CliRun r = (who == QLatin1String("workshop") ? m_workshop : elsewhere).run(args);
    QCOMPARE(r.status, status);
    // The key id is bytes 2 to 9 of the public key's decoded second line, in the printable form
    // keyIdText gives.
    const QString id = Minisign::keyIdText(
        QByteArray::fromBase64(readAll(m_publicKey).split('\n').value(1)).mid(2, 8));
    QCOMPARE(lineAfterDigest(r.out), line.contains(QLatin1String("%1")) ? line.arg(id) : line);
    // A successful verify prints nothing on stderr.
    if (status == 0)
        QVERIFY(r.err.isEmpty());
}

void TestSigningCli::noSignatureKeepsTheFile()
{
    // A file where the settings folder should be: no key can be made.
    Installation blocked;
    QVERIFY(QDir().mkpath(blocked.path(QStringLiteral(".local/share"))));
    // A file named Brinvale under XDG_DATA_HOME blocks the settings folder path.
    QVERIFY(writeAll(blocked.path(QStringLiteral(".local/share/Brinvale")), "not a folder"));
    const QString file = blocked.path(QStringLiteral("kept.aud"));
    const CliRun r = blocked.run(
        {"download", "kestrel", "--device", "1", "--count", "10", "--simulated", "-o", file});
    // The exit status is 1, yet the audit is still written and readable, only without its
    // .minisig.
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains("kept.aud: saved without a signature: the settings folder"),
             r.err.constData());
    QVERIFY(AuditFileReader().readFile(file));
    QVERIFY(!QFile::exists(file + QStringLiteral(".minisig")));
    const CliRun keys =
        blocked.run({"keys", "export-public", "-o", blocked.path(QStringLiteral("k.pub"))});
    QCOMPARE(keys.status, 1);
    QVERIFY(keys.err.startsWith("vkl-audit-cli: the settings folder"));
}

void TestSigningCli::archiveKeepsTheSignature()
{
    // Four files into one archive: signed here, changed after signing, not
    // signed, and signed by another installation.
    const QString archive = m_workshop.path(QStringLiteral("Archive.sqlite"));
    AuditFileReader reader;
    QVERIFY(reader.readFile(m_signed));
    AuditFileData data = reader.data();
    data.auditImage[3] = char(data.auditImage[3] ^ 1);
    const QString changed = m_workshop.path(QStringLiteral("changed.aud"));
    QVERIFY(writeAll(changed, AuditFileWriter::toBytes(data)));
    QVERIFY(
        QFile::copy(m_signed + QStringLiteral(".minisig"), changed + QStringLiteral(".minisig")));
    // XOR with 3 on the byte already flipped by 1 leaves it differing from the original by 2. So
    // plain matches neither the original nor changed.
    data.auditImage[3] = char(data.auditImage[3] ^ 3);
    const QString plain = m_workshop.path(QStringLiteral("plain.aud"));
    QVERIFY(writeAll(plain, AuditFileWriter::toBytes(data)));
    Installation other;
    const QString foreign = other.path(QStringLiteral("foreign.aud"));
    // Another Installation signs with a key of its own, which the workshop does not know.
    QCOMPARE(other.run({"download", "kestrel", "--device", "keypad", "--simulated", "-o", foreign})
                 .status,
             0);

    // The downloads are numbered in import order, 1 to 4. changed.aud becomes download 2 and
    // plain.aud download 3, as the later checks expect.
    CliRun r = m_workshop.run(
        {"archive", "import", m_signed, changed, plain, foreign, "--archive", archive});
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY2(r.err.contains("changed.aud: download 2, ") &&
                 r.err.contains(" new, changed after signing\n"),
             r.err.constData());
    r = m_workshop.run({"archive", "downloads", "--archive", archive});
    QCOMPARE(r.status, 0);
    QStringList column;
    // Takes the last comma-separated field of each line. trimmed drops the carriage return of CRLF
    // records, and the first line is the header.
    for (const QByteArray &line : r.out.trimmed().split('\n'))
        column << QString::fromUtf8(line.split(',').last().trimmed()); // CRLF records
    QCOMPARE(column,
             (QStringList{"Signature", "this installation", "changed", "none", "unknown key"}));

    // Exported with its signature, which minisign still accepts.
    const QString exported = m_workshop.path(QStringLiteral("exported.aud"));
    r = m_workshop.run(
        {"archive", "export", "--download", "1", "-o", exported, "--archive", archive});
    QVERIFY2(r.status == 0, r.err.constData());
    // The export writes the stored signature unchanged, so minisign accepts it with the workshop's
    // public key.
    QCOMPARE(readAll(exported + QStringLiteral(".minisig")),
             readAll(m_signed + QStringLiteral(".minisig")));
    QCOMPARE(minisignVerify(exported, m_publicKey).status, 0);
    // A download without one leaves none beside the export.
    r = m_workshop.run(
        {"archive", "export", "--download", "3", "-o", exported, "--archive", archive});
    QCOMPARE(r.status, 0);
    QVERIFY(!QFile::exists(exported + QStringLiteral(".minisig")));
}

void TestSigningCli::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("keys alone") << QStringList{"keys"};
    QTest::newRow("keys unknown") << QStringList{"keys", "import"};
    QTest::newRow("export without -o") << QStringList{"keys", "export-public"};
}

void TestSigningCli::usage()
{
    QFETCH(QStringList, args);
    const CliRun r = m_workshop.run(args);
    // Status 2 marks a usage error. Each row must also print the usage line on stderr.
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.contains("Usage: vkl-audit-cli"));
    const CliRun help = m_workshop.run({"--help"});
    // The help's lines wrap wherever the text before them ends.
    const QByteArray words = help.out.simplified();
    for (const char *text :
         {"keys export-public -o FILE.pub", "--trusted DIR", "; 4 verify: changed after signing;"})
        QVERIFY2(words.contains(text), text);
}

QTEST_GUILESS_MAIN(TestSigningCli)
#include "tst_signing_cli.moc"
