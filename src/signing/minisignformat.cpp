/*
 * Reads and writes the three minisign text formats: public key, unencrypted secret key and
 * signature files. Each starts with an "untrusted comment:" line and a base64 blob, and readHead
 * checks those two lines for every parser; the parser then splits the blob by its fixed size and
 * algorithm mark. Signature files add a "trusted comment:" line and the base64 signature of that
 * comment. Parse errors are phrases such as "has 3 lines, not 2", which callers append to a name
 * like "the signature file".
 */
#include "minisignformat.h"

#include "sodiumadapter.h"

#include <QList>

namespace Minisign {

namespace {

const QByteArray UntrustedPrefix = QByteArrayLiteral("untrusted comment: ");
const QByteArray TrustedPrefix = QByteArrayLiteral("trusted comment: ");
// Algorithm marks at the start of a blob: "Ed" for plain data, "ED" for a signature over a BLAKE2b
// prehash.
const QByteArray PlainAlgorithm = QByteArrayLiteral("Ed");
const QByteArray PrehashedAlgorithm = QByteArrayLiteral("ED");
// The key-derivation field of a secret key stored without a password; any other value is refused
// as password-protected.
const QByteArray NoPassword("\0\0", 2);
const QByteArray CheckAlgorithm = QByteArrayLiteral("B2");
constexpr int PasswordParameters = 32 + 8 + 8; // salt, operations and memory limits
constexpr int CheckSize = 32;

// The lines of a file, without their line ends; trailing empty lines dropped.
QList<QByteArray> linesOf(const QByteArray &text)
{
    // E.g. "a\r\nb\n\n" splits into "a\r", "b", "", "", then becomes "a", "b", "", "" and ends as
    // "a", "b".
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool decode(const QByteArray &line, QByteArray &out)
{
    const auto result =
        QByteArray::fromBase64Encoding(line.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    out = result.decoded;
    return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !out.isEmpty();
}

// What a base64 line of this many bytes would hold, for a file of another kind.
QString kindOfBlob(int size)
{
    switch (size) {
    case PublicKeyBlobSize:
        return QStringLiteral("a public key");
    case SignatureBlobSize:
        return QStringLiteral("a signature");
    case SecretKeyBlobSize:
        return QStringLiteral("a secret key");
    default:
        return QString();
    }
}

// E.g. a signature-sized blob where a public key is wanted gives "holds a signature, not a public
// key"; any other unknown size names its byte count.
QString wrongKind(const QByteArray &blob, const QString &wanted)
{
    const QString kind = kindOfBlob(blob.size());
    if (!kind.isEmpty())
        return QStringLiteral("holds %1, not %2").arg(kind, wanted);
    return QStringLiteral("holds %1 bytes, not %2").arg(blob.size()).arg(wanted);
}

// The comment line and the base64 line that every minisign file starts with.
bool readHead(const QList<QByteArray> &lines, int expectedLines, QByteArray &blob, QString &error)
{
    if (lines.isEmpty() || !lines.first().startsWith(UntrustedPrefix)) {
        error = QStringLiteral("is no minisign file (no \"untrusted comment:\" line)");
        return false;
    }
    if (lines.size() < 2 || !decode(lines.at(1), blob)) {
        error = QStringLiteral("has a second line that is not base64");
        return false;
    }
    // A wrong line count is forgiven when the blob has a known size, so that the caller's size
    // check can instead say which kind of file this is.
    if (lines.size() != expectedLines && kindOfBlob(blob.size()).isEmpty()) {
        error = QStringLiteral("has %1 lines, not %2").arg(lines.size()).arg(expectedLines);
        return false;
    }
    return true;
}

// A checksum over the algorithm, key ID and secret, stored after the secret and compared by
// parseSecretKeyFile to detect a damaged key.
QByteArray checkOf(const QByteArray &algorithm, const QByteArray &keyId, const QByteArray &secret)
{
    return Sodium::blake2b(algorithm + keyId + secret, CheckSize);
}

// Carriage returns and line feeds become spaces, so a comment cannot add lines that would break
// the fixed line layout.
QByteArray oneLine(const QByteArray &comment)
{
    QByteArray line = comment;
    line.replace('\r', ' ').replace('\n', ' ');
    return line;
}

} // namespace

// Bytes are written last to first, as two upper-case hex digits each; e.g. bytes 0x01, 0xab give
// "AB01".
QString keyIdText(const QByteArray &keyId)
{
    QString text;
    for (int i = keyId.size() - 1; i >= 0; --i)
        text += QStringLiteral("%1").arg(quint8(keyId.at(i)), 2, 16, QLatin1Char('0'));
    return text.toUpper();
}

QByteArray publicKeyFileText(const PublicKey &key, const QByteArray &comment)
{
    return UntrustedPrefix + oneLine(comment) + '\n' +
           (PlainAlgorithm + key.keyId + key.key).toBase64() + '\n';
}

// Stored unencrypted: NoPassword as the key-derivation field and zeroed password parameters, then
// key ID, secret and checksum, in the order parseSecretKeyFile reads them.
QByteArray secretKeyFileText(const SecretKey &key, const QByteArray &comment)
{
    const QByteArray blob = PlainAlgorithm + NoPassword + CheckAlgorithm +
                            QByteArray(PasswordParameters, '\0') + key.keyId + key.secret +
                            checkOf(PlainAlgorithm, key.keyId, key.secret);
    return UntrustedPrefix + oneLine(comment) + '\n' + blob.toBase64() + '\n';
}

// Four lines: the untrusted comment, base64 of the mark, key ID and signature, the trusted
// comment, then base64 of the global signature.
QByteArray signatureFileText(const Signature &s)
{
    return UntrustedPrefix + oneLine(s.untrustedComment) + '\n' +
           ((s.prehashed ? PrehashedAlgorithm : PlainAlgorithm) + s.keyId + s.signature)
               .toBase64() +
           '\n' + TrustedPrefix + oneLine(s.trustedComment) + '\n' + s.globalSignature.toBase64() +
           '\n';
}

bool parsePublicKeyFile(const QByteArray &text, PublicKey &key, QString &error)
{
    QByteArray blob;
    if (!readHead(linesOf(text), 2, blob, error))
        return false;
    if (blob.size() != PublicKeyBlobSize) {
        error = wrongKind(blob, QStringLiteral("a public key"));
        return false;
    }
    if (blob.left(AlgorithmSize) != PlainAlgorithm) {
        error = QStringLiteral("has a key that is not an Ed25519 key");
        return false;
    }
    key.keyId = blob.mid(AlgorithmSize, KeyIdSize);
    key.key = blob.mid(AlgorithmSize + KeyIdSize);
    return true;
}

bool parseSecretKeyFile(const QByteArray &text, SecretKey &key, QString &error)
{
    QByteArray blob;
    if (!readHead(linesOf(text), 2, blob, error))
        return false;
    if (blob.size() != SecretKeyBlobSize) {
        error = wrongKind(blob, QStringLiteral("a secret key"));
        return false;
    }
    int at = 0;
    const QByteArray algorithm = blob.mid(at, AlgorithmSize);
    const QByteArray kdf = blob.mid(at += AlgorithmSize, AlgorithmSize);
    const QByteArray check = blob.mid(at += AlgorithmSize, AlgorithmSize);
    at += AlgorithmSize + PasswordParameters;
    const QByteArray keyId = blob.mid(at, KeyIdSize);
    QByteArray secret = blob.mid(at += KeyIdSize, Sodium::SecretKeySize);
    const QByteArray sum = blob.mid(at + Sodium::SecretKeySize, CheckSize);
    // The blob held the secret too, so it is wiped once the fields are sliced out.
    Sodium::wipe(blob);
    // The tests run in order, so the first problem found is the one reported; the checksum is
    // compared only for a plain key without a password.
    if (algorithm != PlainAlgorithm || check != CheckAlgorithm) {
        error = QStringLiteral("has a key that is not an Ed25519 key");
    } else if (kdf != NoPassword) {
        error = QStringLiteral("is protected by a password");
    } else if (sum != checkOf(algorithm, keyId, secret)) {
        error = QStringLiteral("has a check sum that does not match (the key is damaged)");
    } else {
        key.keyId = keyId;
        key.secret = secret;
        return true;
    }
    Sodium::wipe(secret);
    return false;
}

bool parseSignatureFile(const QByteArray &text, Signature &signature, QString &error)
{
    const QList<QByteArray> lines = linesOf(text);
    QByteArray blob;
    if (!readHead(lines, 4, blob, error))
        return false;
    if (blob.size() != SignatureBlobSize) {
        error = wrongKind(blob, QStringLiteral("a signature"));
        return false;
    }
    const QByteArray algorithm = blob.left(AlgorithmSize);
    if (algorithm != PrehashedAlgorithm && algorithm != PlainAlgorithm) {
        error = QStringLiteral("has a signature that is not an Ed25519 signature");
        return false;
    }
    // The line checks come after the blob checks, so a key file passed in as a signature is first
    // named by its blob's kind.
    if (lines.size() < 3 || !lines.at(2).startsWith(TrustedPrefix)) {
        error = QStringLiteral("has no \"trusted comment:\" line as its third");
        return false;
    }
    if (lines.size() < 4 || !decode(lines.at(3), signature.globalSignature) ||
        signature.globalSignature.size() != Sodium::SignatureSize) {
        error = QStringLiteral("has no signature of the trusted comment as its fourth line");
        return false;
    }
    // Only now is an extra line rejected, since readHead let a known-size blob through with any
    // line count.
    if (lines.size() > 4) {
        error = QStringLiteral("has %1 lines, not 4").arg(lines.size());
        return false;
    }
    signature.prehashed = algorithm == PrehashedAlgorithm;
    signature.keyId = blob.mid(AlgorithmSize, KeyIdSize);
    signature.signature = blob.mid(AlgorithmSize + KeyIdSize);
    signature.trustedComment = lines.at(2).mid(TrustedPrefix.size());
    signature.untrustedComment = lines.at(0).mid(UntrustedPrefix.size());
    return true;
}

} // namespace Minisign
