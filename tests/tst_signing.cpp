// Signatures of audit files: our signatures checked by Debian's minisign,
// minisign's checked by us, tampering detected, the key store and the
// trusted-key folder, and signature and key files that are not what they
// should be.
#include "clirun.h"
#include "signingfixtures.h"
#include "testsupport.h"

#include "signing/auditsignature.h"
#include "signing/signingkeystore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace SigningFixtures;
using AuditSignature::Status;

namespace {

QString minisign()
{
    return QStandardPaths::findExecutable(QStringLiteral("minisign"));
}

// minisign -Vm FILE -p KEY, as anyone checks a signed audit.
CliRun minisignVerify(const QString &file, const QString &publicKey)
{
    return runProgram(minisign(), {QStringLiteral("-Vm"), file, QStringLiteral("-p"), publicKey},
                      20000);
}

// The signature file's lines with one of them replaced.
QByteArray withLine(const QByteArray &text, int line, const QByteArray &replacement)
{
    QList<QByteArray> lines = text.split('\n');
    lines[line] = replacement;
    return lines.join('\n');
}

} // namespace

// Each slot works in its own folder under m_home, picked by name. Slots that share a name, such as
// "own", share the key made by whichever of them first calls loadOrCreate, because a store loads
// an existing key rather than making a new one.
class TestSigning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void minisignChecksOurSignature();
    void weCheckMinisignsSignature();
    void tampering_data();
    void tampering();
    void malformedSignature_data();
    void malformedSignature();
    void trustedKeyFolder();
    void secretKeyIsPrivateAndKept();
    void missingSecretKeyMakesANewOne();
    void damagedSecretKeyIsLeftAlone();
    void settingsFolderThatIsNoFolder();

private:
    // Joins the name to m_home's folder with '/'. Two calls with the same name give the same file,
    // even across slots.
    QString path(const QString &name) const { return m_home.path() + QLatin1Char('/') + name; }
    // An audit file and its signature by the key of `store`, both written.
    QString signedFile(SigningKeyStore &store, const QString &name, const QByteArray &bytes);

    TestHome m_home;
    // The bytes of a full download audit file. They are made once in initTestCase and then signed,
    // changed or compared by the slots.
    QByteArray m_file;
};

void TestSigning::initTestCase()
{
    QVERIFY2(!minisign().isEmpty(), "the minisign program (Debian package minisign) is needed");
    // QVERIFY failing here stops the whole test, so no slot runs without minisign on the PATH.
    m_file = AuditFileWriter::toBytes(fullDownload());
    // Guards against an empty or short fixture before every slot relies on m_file.
    QVERIFY(m_file.size() > 130000);
}

QString TestSigning::signedFile(SigningKeyStore &store, const QString &name,
                                const QByteArray &bytes)
{
    // Loads the store's key if it has one, else makes one. Any failure ends in an empty string,
    // which each caller turns into a failed QVERIFY.
    AuditSignature::Key key;
    if (!store.loadOrCreate(key))
        return QString();
    const QString file = path(name);
    QString error;
    // The audit file is written first and its signature second, beside it under signatureFileName.
    // The trusted comment comes from the fixture facts, which minisignChecksOurSignature expects
    // to read back from minisign.
    if (!writeAll(file, bytes) ||
        !AuditSignature::writeSignatureFile(
            file, AuditSignature::sign(bytes, key, AuditSignature::trustedComment(facts())), error))
        return QString();
    return file;
}

void TestSigning::minisignChecksOurSignature()
{
    SigningKeyStore store(path(QStringLiteral("own")));
    const QString file = signedFile(store, QStringLiteral("full.aud"), m_file);
    QVERIFY(!file.isEmpty());
    const QString publicKey = path(QStringLiteral("own.pub"));
    // The exported file is in minisign's public key format, so it can be handed straight to
    // minisign -p.
    QVERIFY2(store.exportPublicKey(publicKey), qPrintable(store.errorString()));

    // minisign finds FILE.minisig beside the file on its own. Status 0 means it accepted both the
    // signature and the trusted comment's global signature.
    const CliRun run = minisignVerify(file, publicKey);
    QVERIFY2(run.status == 0, run.err.constData());
    // minisign prints the trusted comment only after checking it, so this shows that
    // trustedComment(facts()) reached the signature unchanged.
    QVERIFY2(run.out.contains("Trusted comment: lock serial 123456789; downloaded 2018-03-05 "
                              "17:04:09; computer workshop-pc; Brinvale VKL Audit 1.0.6.4"),
             run.out.constData());
    // The signature is the pre-hashed kind, and names our key as minisign does.
    const QByteArray signature = readAll(AuditSignature::signatureFileName(file));
    // The signature line decodes to two algorithm bytes, eight key id bytes and the signature.
    // "ED" marks minisign's pre-hashed variant, in which the file's BLAKE2b hash is signed rather
    // than the raw bytes.
    const QByteArray blob = QByteArray::fromBase64(signature.split('\n').value(1));
    QCOMPARE(blob.left(2), QByteArray("ED"));
    const QByteArray publicText = readAll(publicKey);
    // A public key's decoded line also starts with two algorithm bytes and then the key id. So
    // bytes 2 to 9 must be equal in the key and the signature.
    QCOMPARE(QByteArray::fromBase64(publicText.split('\n').value(1)).mid(2, 8), blob.mid(2, 8));
    QVERIFY(publicText.startsWith("untrusted comment: "));

    // Our own key gives ThisInstallation, not Trusted. keyId is the printable form that keyIdText
    // makes of the raw eight bytes.
    const AuditSignature::Check check = AuditSignature::checkFile(file, m_file, store.keyRing());
    QCOMPARE(check.status, Status::ThisInstallation);
    QCOMPARE(check.keyId, Minisign::keyIdText(store.ownPublicKey().keyId));

    // The secret key file is minisign's own: minisign signs with it, and we
    // take that signature for ours.
    const QString other = path(QStringLiteral("by-minisign.aud"));
    QVERIFY(writeAll(other, m_file));
    // -S signs and -s names the store's secret key file directly, so minisign has to read the file
    // exactly as the store wrote it. The signature goes to other.aud.minisig, where checkFile then
    // looks.
    const CliRun sign = runProgram(minisign(),
                                   {QStringLiteral("-S"), QStringLiteral("-s"),
                                    store.secretKeyPath(), QStringLiteral("-m"), other},
                                   20000);
    QVERIFY2(sign.status == 0, sign.err.constData());
    QCOMPARE(AuditSignature::checkFile(other, m_file, store.keyRing()).status,
             Status::ThisInstallation);
}

void TestSigning::weCheckMinisignsSignature()
{
    // A key pair and a signature made by minisign itself, its public key
    // trusted here.
    const QString folder = path(QStringLiteral("theirs"));
    // keyRing reads public keys from the TrustedKeys folder inside the store's folder, so minisign
    // writes the public half there.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/TrustedKeys")));
    const QString publicKey = folder + QStringLiteral("/TrustedKeys/workshop.pub");
    const QString secretKey = folder + QStringLiteral("/minisign.key");
    // -G makes a key pair and -W makes it without a password. -p and -s say where the public and
    // secret halves go.
    CliRun run = runProgram(minisign(),
                            {QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"),
                             publicKey, QStringLiteral("-s"), secretKey},
                            20000);
    QVERIFY2(run.status == 0, run.err.constData());
    const QString file = folder + QStringLiteral("/theirs.aud");
    QVERIFY(writeAll(file, m_file));
    // -t sets the trusted comment, which checkFile must report back word for word.
    run = runProgram(minisign(),
                     {QStringLiteral("-S"), QStringLiteral("-s"), secretKey, QStringLiteral("-m"),
                      file, QStringLiteral("-t"), QStringLiteral("signed elsewhere")},
                     20000);
    QVERIFY2(run.status == 0, run.err.constData());

    SigningKeyStore store(folder);
    const AuditSignature::KeyRing keys = store.keyRing();
    // problems collects files in the trusted folder that are not usable public keys, as
    // trustedKeyFolder shows. This folder holds only workshop.pub.
    QVERIFY(keys.problems.isEmpty());
    const AuditSignature::Check check = AuditSignature::checkFile(file, m_file, keys);
    QCOMPARE(check.status, Status::Trusted);
    QCOMPARE(check.keyFile, QStringLiteral("workshop.pub"));
    QCOMPARE(check.trustedComment, QStringLiteral("signed elsewhere"));
    QByteArray changed = m_file;
    // Flipping the low bit of byte 10 changes the hash. The signature file on disk is unchanged,
    // yet the result is Changed, so checkFile judges the bytes it is given, not the file it reads.
    changed[10] = char(changed[10] ^ 1);
    QCOMPARE(AuditSignature::checkFile(file, changed, keys).status, Status::Changed);
}

void TestSigning::tampering_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("signature"); // empty: the one made for the original

    // This is the same "own" folder that tampering signs with, so good is made with the very key
    // its key ring will hold.
    SigningKeyStore store(path(QStringLiteral("own")));
    AuditSignature::Key key;
    QVERIFY(store.loadOrCreate(key));
    const QByteArray good =
        AuditSignature::sign(m_file, key, AuditSignature::trustedComment(facts()));

    // Each change keeps the file valid (its digests recomputed), as a careful
    // forger would: only the signature tells.
    AuditFileData record = fullDownload();
    // One bit of one audit image byte is flipped. toBytes then writes the whole file anew.
    record.auditImage[8 * 42 + 6] = char(record.auditImage[8 * 42 + 6] ^ 0x01);
    QTest::newRow("a record") << AuditFileWriter::toBytes(record) << QByteArray();
    AuditFileData identity = fullDownload();
    identity.identity[20] = '9';
    QTest::newRow("the identity") << AuditFileWriter::toBytes(identity) << QByteArray();
    AuditFileData timeLock = fullDownload();
    timeLock.timeLock[1] = 9;
    QTest::newRow("the time lock") << AuditFileWriter::toBytes(timeLock) << QByteArray();
    AuditFileData caption = fullDownload();
    caption.caption = QStringLiteral("Download time and date: 06/03/2018 17.04.09");
    QTest::newRow("the caption") << AuditFileWriter::toBytes(caption) << QByteArray();
    QTest::newRow("the trusted comment")
        << m_file
        << withLine(good, 2, "trusted comment: lock serial 987654321; downloaded 2018-03-05");
    // Dropping the last 20 bytes cuts into the global signature line.
    QTest::newRow("a truncated signature") << m_file << good.left(good.size() - 20);
    // Keeps only the untrusted comment and the signature line, so both the trusted comment and its
    // global signature are gone.
    QTest::newRow("a signature cut after two lines")
        << m_file << good.left(good.indexOf("trusted comment"));
}

void TestSigning::tampering()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, signature);
    SigningKeyStore store(path(QStringLiteral("own")));
    // Signs the original m_file first. The signature on disk stays the good one unless the row
    // brings its own.
    const QString name = signedFile(store, QStringLiteral("tampered.aud"), m_file);
    QVERIFY(!name.isEmpty());
    // Every row must still parse, so a rejection comes from the signature and not from the audit
    // format.
    QVERIFY(AuditFileReader().read(file)); // still a valid audit file
    QVERIFY(writeAll(name, file));
    // An empty row signature keeps the one signedFile wrote for the original bytes.
    if (!signature.isEmpty())
        QVERIFY(writeAll(AuditSignature::signatureFileName(name), signature));

    const AuditSignature::Check check = AuditSignature::checkFile(name, file, store.keyRing());
    QCOMPARE(check.status, Status::Changed);
    QVERIFY(!check.detail.isEmpty());
    // minisign says the same.
    const QString publicKey = path(QStringLiteral("own.pub"));
    QVERIFY(store.exportPublicKey(publicKey));
    // Any nonzero status counts: minisign has to reject every row as well.
    QVERIFY(minisignVerify(name, publicKey).status != 0);
}

void TestSigning::malformedSignature_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("detail");

    SigningKeyStore store(path(QStringLiteral("own")));
    AuditSignature::Key key;
    QVERIFY(store.loadOrCreate(key));
    // The empty, text and binary rows all fail the first test, a missing untrusted comment line,
    // and so give the same detail.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("no \"untrusted comment:\" line");
    QTest::newRow("a text") << QByteArray("checked by hand\n")
                            << QStringLiteral("no \"untrusted comment:\" line");
    QTest::newRow("not base64") << QByteArray("untrusted comment: x\n%%%%\n")
                                << QStringLiteral("has a second line that is not base64");
    // Key files also begin with an untrusted comment, so the check has to tell them from a
    // signature by what their second line decodes to.
    QTest::newRow("a public key") << readAll(store.publicKeyPath())
                                  << QStringLiteral("holds a public key, not a signature");
    QTest::newRow("a secret key") << readAll(store.secretKeyPath())
                                  << QStringLiteral("holds a secret key, not a signature");
    QTest::newRow("binary") << QByteArray(5000, '\xff')
                            << QStringLiteral("no \"untrusted comment:\" line");
}

void TestSigning::malformedSignature()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, detail);
    SigningKeyStore store(path(QStringLiteral("own")));
    // check takes the signature text itself, so no file is written. A malformed signature gives
    // Changed, just as a mismatch does, and detail says why.
    const AuditSignature::Check check = AuditSignature::check(m_file, &text, store.keyRing());
    QCOMPARE(check.status, Status::Changed);
    QVERIFY2(check.detail.contains(detail), qPrintable(check.detail));
}

void TestSigning::trustedKeyFolder()
{
    SigningKeyStore other(path(QStringLiteral("other")));
    const QString file = signedFile(other, QStringLiteral("other.aud"), m_file);
    QVERIFY(!file.isEmpty());
    // The id printed for other's key. Both the UnknownKey result and the later Trusted result must
    // name this key.
    const QString otherId = Minisign::keyIdText(other.ownPublicKey().keyId);

    SigningKeyStore here(path(QStringLiteral("here")));
    AuditSignature::Key key;
    QVERIFY(here.loadOrCreate(key));
    // Here holds only its own key, so it cannot judge other's signature. It still reports the key
    // id read from the signature line.
    AuditSignature::Check check = AuditSignature::checkFile(file, m_file, here.keyRing());
    QCOMPARE(check.status, Status::UnknownKey);
    QCOMPARE(check.keyId, otherId);

    // The other installation's public key among files that are no public keys.
    QVERIFY(QDir().mkpath(here.trustedFolder()));
    QVERIFY(other.exportPublicKey(here.trustedFolder() + QStringLiteral("/other.pub")));
    // broken.pub holds no key at all, and x.pub is a secret key file under a .pub name. Both end
    // up in problems, leaving exactly one trusted key.
    QVERIFY(writeAll(here.trustedFolder() + QStringLiteral("/broken.pub"), "not a key\n"));
    QVERIFY(QFile::copy(other.secretKeyPath(), here.trustedFolder() + QStringLiteral("/x.pub")));
    const AuditSignature::KeyRing keys = here.keyRing();
    QCOMPARE(keys.trusted.size(), 1);
    QCOMPARE(keys.problems.size(), 2);
    QVERIFY(
        keys.problems.join('\n').contains(QStringLiteral("holds a secret key, not a public key")));
    check = AuditSignature::checkFile(file, m_file, keys);
    QCOMPARE(check.status, Status::Trusted);
    QCOMPARE(check.keyFile, QStringLiteral("other.pub"));

    // A folder given by name replaces the settings folder's.
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QCOMPARE(AuditSignature::checkFile(file, m_file, here.keyRing(elsewhere)).status,
             Status::UnknownKey);
}

void TestSigning::secretKeyIsPrivateAndKept()
{
    SigningKeyStore store(path(QStringLiteral("private")));
    // Before loadOrCreate the public key id is empty, so asking for the public key makes no key.
    QVERIFY(store.ownPublicKey().keyId.isEmpty()); // not made by looking
    AuditSignature::Key first, second;
    QVERIFY(store.loadOrCreate(first));
#ifdef Q_OS_UNIX
    // The secret key file's permission bits must be exactly 0600. Masking with 07777 keeps the
    // setuid, setgid and sticky bits in the comparison.
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(store.secretKeyPath()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
#endif
    // A new store over the same folder must load the saved pair, with both halves equal, rather
    // than make a new one.
    QVERIFY(SigningKeyStore(path(QStringLiteral("private"))).loadOrCreate(second));
    QCOMPARE(second.publicKey.key, first.publicKey.key);
    QCOMPARE(second.secret.secret, first.secret.secret);
    // The public file holds nothing of the secret half.
    const QByteArray publicText = readAll(store.publicKeyPath());
    // The first 32 bytes of the secret must not appear in the decoded public key line.
    QVERIFY(!QByteArray::fromBase64(publicText.split('\n').value(1))
                 .contains(first.secret.secret.left(32)));
}

void TestSigning::missingSecretKeyMakesANewOne()
{
    SigningKeyStore store(path(QStringLiteral("lost")));
    const QString file = signedFile(store, QStringLiteral("before.aud"), m_file);
    QVERIFY(!file.isEmpty());
    const QString exported = path(QStringLiteral("lost-old.pub"));
    QVERIFY(store.exportPublicKey(exported));
    const QByteArray oldId = store.ownPublicKey().keyId;

    // Only the secret file is removed. loadOrCreate then makes a new pair, whose key id differs
    // from the old one.
    QVERIFY(QFile::remove(store.secretKeyPath()));
    AuditSignature::Key key;
    QVERIFY(store.loadOrCreate(key));
    QVERIFY(key.publicKey.keyId != oldId);
    // The audits signed before stay checkable: here as trusted, anywhere
    // with the exported public key.
    const AuditSignature::Check check = AuditSignature::checkFile(file, m_file, store.keyRing());
    QCOMPARE(check.status, Status::Trusted);
    QCOMPARE(check.keyId, Minisign::keyIdText(oldId));
    QCOMPARE(minisignVerify(file, exported).status, 0);
}

void TestSigning::damagedSecretKeyIsLeftAlone()
{
    SigningKeyStore store(path(QStringLiteral("damaged")));
    AuditSignature::Key key;
    QVERIFY(store.loadOrCreate(key));
    QByteArray text = readAll(store.secretKeyPath());
    // indexOf('\n') + 1 is the start of the second line, and 120 characters on lies within its
    // base64.
    const int inKey = text.indexOf('\n') + 1 + 120; // the secret key's own bytes
    // Swapping 'A' and 'B' keeps the line valid base64, so only the key's contents show the
    // damage.
    text[inKey] = text[inKey] == 'A' ? 'B' : 'A';
    QVERIFY(writeAll(store.secretKeyPath(), text));
    // loadOrCreate fails instead of replacing the file. The damaged text stays on disk and no
    // public key id is set.
    QVERIFY(!store.loadOrCreate(key));
    QVERIFY2(store.errorString().contains(QStringLiteral("it is left as it is")),
             qPrintable(store.errorString()));
    QCOMPARE(readAll(store.secretKeyPath()), text);
    QVERIFY(store.ownPublicKey().keyId.isEmpty());
}

void TestSigning::settingsFolderThatIsNoFolder()
{
    // A file where the settings folder should be: nothing can be made there,
    // whoever runs the test.
    const QString blocked = path(QStringLiteral("blocked"));
    // A plain file in the way makes blocked/VKLAudit impossible as a folder, with a
    // not-a-directory error that even full privileges do not get past.
    QVERIFY(writeAll(blocked, "a file"));
    SigningKeyStore store(blocked + QStringLiteral("/VKLAudit"));
    AuditSignature::Key key;
    QVERIFY(!store.loadOrCreate(key));
    QVERIFY2(store.errorString().contains(QStringLiteral("cannot be made")),
             qPrintable(store.errorString()));
    // exportPublicKey fails as well, and no file is left where it was asked to write.
    QVERIFY(!store.exportPublicKey(path(QStringLiteral("none.pub"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("none.pub"))));
    // The file that blocks the path is left untouched.
    QCOMPARE(readAll(blocked), QByteArray("a file"));
}

QTEST_GUILESS_MAIN(TestSigning)
#include "tst_signing.moc"
