/*
 * Makes and checks detached minisign signatures of audit files, and reads, writes and removes the
 * signature file beside each. Signing signs the file's BLAKE2b digest, then signs that signature
 * together with a one-line trusted comment built from the download's facts. check() verifies the
 * two signatures in reverse order, with the key that the signature's ID finds in the ring.
 * checkFile joins reading and checking: no signature file gives NotSigned, and an unreadable one
 * gives Changed.
 */
#include "auditsignature.h"

#include "app/appinfo.h"
#include "files/pathcheck.h"
#include "sodiumadapter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

namespace AuditSignature {

namespace {

// The trusted comment is one line: control characters would end it early or
// make minisign print something else than what was signed.
QString printable(QString text)
{
    // Control characters and semicolons become spaces, so no field can end the line or fake the ";
    // " separator; simplified() then trims and collapses runs, e.g. "ws;01\n" gives "ws 01".
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c == QLatin1Char(';'))
            c = QLatin1Char(' ');
    return text.simplified();
}

// A Changed result naming the key; keyFile and trustedComment stay empty.
Check changed(const Minisign::Signature &s, const QString &detail)
{
    Check c;
    c.status = Status::Changed;
    c.keyId = Minisign::keyIdText(s.keyId);
    c.detail = detail;
    return c;
}

} // namespace

QString signatureFileName(const QString &auditFileName)
{
    return auditFileName + QStringLiteral(".minisig");
}

QByteArray trustedComment(const Facts &facts)
{
    // A whitespace-only serial counts as none; printable() trims the others.
    const QString serial =
        facts.lockSerial.trimmed().isEmpty() ? QStringLiteral("none") : facts.lockSerial;
    const QString when = facts.downloadTime.isValid()
                             ? facts.downloadTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             : QStringLiteral("none");
    const QString computer =
        facts.computer.isEmpty() ? QSysInfo::machineHostName() : facts.computer;
    const QString tool = facts.tool.isEmpty() ? AppInfo::windowTitle() : facts.tool;
    const QString text = QStringLiteral("lock serial %1; downloaded %2; computer %3; %4")
                             .arg(printable(serial), when, printable(computer), printable(tool));
    // The limit counts UTF-8 bytes; anything past it is cut off the end, the tool title first.
    return text.toUtf8().left(Minisign::MaxTrustedCommentSize);
}

QByteArray sign(const QByteArray &fileBytes, const Key &key, const QByteArray &comment)
{
    Minisign::Signature s;
    // Always prehashed: the signed message is the file's BLAKE2b digest of PrehashSize bytes,
    // which check() recomputes.
    s.prehashed = true;
    s.keyId = key.publicKey.keyId;
    s.signature = Sodium::sign(Sodium::blake2b(fileBytes, Sodium::PrehashSize), key.secret.secret);
    s.trustedComment = comment;
    // The global signature covers the file signature followed by the comment, tying the two
    // together.
    s.globalSignature = Sodium::sign(s.signature + comment, key.secret.secret);
    s.untrustedComment = "signature from " + AppInfo::applicationTitle().toUtf8() + " key " +
                         key.idText().toLatin1();
    // If either signing call gave nothing, no half-signed file text is produced.
    if (s.signature.isEmpty() || s.globalSignature.isEmpty())
        return QByteArray();
    return Minisign::signatureFileText(s);
}

Check check(const QByteArray &fileBytes, const QByteArray *signatureText, const KeyRing &keys)
{
    Check result;
    if (!signatureText)
        return result;
    Minisign::Signature s;
    QString error;
    if (!Minisign::parseSignatureFile(*signatureText, s, error)) {
        result.status = Status::Changed;
        result.detail = QStringLiteral("the signature file %1").arg(error);
        return result;
    }
    // Set before the lookup so that an unknown key's ID can still be shown.
    result.keyId = Minisign::keyIdText(s.keyId);
    const Minisign::PublicKey *key = nullptr;
    // The own key is tried only when it has an ID, and it wins over trusted keys with the same ID.
    if (!keys.own.keyId.isEmpty() && keys.own.keyId == s.keyId) {
        key = &keys.own;
        result.status = Status::ThisInstallation;
    } else {
        for (const TrustedKey &t : keys.trusted) {
            if (t.key.keyId == s.keyId) {
                key = &t.key;
                result.status = Status::Trusted;
                result.keyFile = t.fileName;
                break;
            }
        }
    }
    // No matching key: nothing is verified and no comment is returned.
    if (!key) {
        result.status = Status::UnknownKey;
        return result;
    }
    // The trusted comment first: it says what the file is, and the file's
    // signature is part of what it signs.
    if (!Sodium::verify(s.globalSignature, s.signature + s.trustedComment, key->key))
        return changed(s, QStringLiteral("the trusted comment does not match its signature"));
    const QByteArray message =
        s.prehashed ? Sodium::blake2b(fileBytes, Sodium::PrehashSize) : fileBytes;
    if (!Sodium::verify(s.signature, message, key->key))
        return changed(s, QStringLiteral("the file does not match its signature"));
    // Both signatures verified; the status set by the lookup stands.
    result.trustedComment = QString::fromUtf8(s.trustedComment);
    return result;
}

bool readSignatureFile(const QString &auditFileName, QByteArray &text, QString &error)
{
    const QString name = signatureFileName(auditFileName);
    error.clear();
    // Only a missing file returns false; any other path problem or read failure returns true with
    // error set, which checkFile reports as Changed.
    const PathCheck::Problem problem = PathCheck::checkInput(name);
    if (problem == PathCheck::Problem::Missing)
        return false;
    if (problem != PathCheck::Problem::None) {
        error = QStringLiteral("cannot be used: %1").arg(PathCheck::describe(problem));
        return true;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return true;
    }
    // Reading one byte past the limit detects an oversized file without loading all of it.
    text = file.read(Minisign::MaxFileSize + 1);
    if (text.size() > Minisign::MaxFileSize)
        error = QStringLiteral("is too large for a signature");
    return true;
}

Check checkFile(const QString &auditFileName, const QByteArray &fileBytes, const KeyRing &keys)
{
    QByteArray text;
    QString error;
    if (!readSignatureFile(auditFileName, text, error))
        return check(fileBytes, nullptr, keys);
    if (!error.isEmpty()) {
        Check c;
        c.status = Status::Changed;
        c.detail = QStringLiteral("the signature file %1").arg(error);
        return c;
    }
    return check(fileBytes, &text, keys);
}

bool writeSignatureFile(const QString &auditFileName, const QByteArray &text, QString &error)
{
    const QString name = signatureFileName(auditFileName);
    const PathCheck::Problem problem = PathCheck::checkOutput(name);
    if (problem != PathCheck::Problem::None) {
        error = PathCheck::describe(problem);
        return false;
    }
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any older
    // signature in place.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !PathCheck::commitChecked(file)) {
        error = file.errorString();
        return false;
    }
    return true;
}

void removeSignatureFile(const QString &auditFileName)
{
    const QString name = signatureFileName(auditFileName);
    // Only a regular file is removed; the removal's result is not reported.
    if (QFileInfo(name).isFile())
        QFile::remove(name);
}

} // namespace AuditSignature
