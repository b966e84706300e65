#pragma once

#include <QByteArray>
#include <QString>

// The three small text files of minisign, so that anyone can check our
// signatures with the widely packaged `minisign` program:
//
//   public key   "untrusted comment: ..." / base64("Ed" || key ID || public key)
//   secret key   "untrusted comment: ..." / base64("Ed" "\0\0" "B2" || 48 bytes
//                of unused password parameters || key ID || secret key ||
//                BLAKE2b-256 check of "Ed" || key ID || secret key)
//   signature    "untrusted comment: ..." / base64("ED" || key ID || signature
//                of the BLAKE2b-512 of the file) / "trusted comment: TEXT" /
//                base64(signature of the file's signature || TEXT)
//
// The key ID is 8 bytes as stored; it is shown as minisign shows it, the
// bytes read as a little-endian number in upper-case hexadecimal. The secret
// key is kept without a password (the file's mode guards it): the password
// parameters are zero and its bytes are stored as they are.
namespace Minisign {

constexpr int KeyIdSize = 8;
constexpr int AlgorithmSize = 2;
constexpr int PublicKeyBlobSize = AlgorithmSize + KeyIdSize + 32;
constexpr int SignatureBlobSize = AlgorithmSize + KeyIdSize + 64;
constexpr int SecretKeyBlobSize = 3 * AlgorithmSize + 32 + 8 + 8 + KeyIdSize + 64 + 32;
// Longer files are no minisign files; nothing larger is read.
constexpr int MaxFileSize = 8192;
constexpr int MaxTrustedCommentSize = 1024;

struct PublicKey
{
    QByteArray keyId; // 8 bytes
    QByteArray key;   // 32 bytes
};

struct SecretKey
{
    QByteArray keyId;  // 8 bytes
    QByteArray secret; // 64 bytes: seed and public key
};

struct Signature
{
    bool prehashed = true;      // "ED": the file's BLAKE2b-512 was signed, "Ed": the file
    QByteArray keyId;           // 8 bytes
    QByteArray signature;       // 64 bytes
    QByteArray trustedComment;  // without its prefix, UTF-8, one line
    QByteArray globalSignature; // 64 bytes over signature || trustedComment
    QByteArray untrustedComment;
};

QString keyIdText(const QByteArray &keyId);

QByteArray publicKeyFileText(const PublicKey &key, const QByteArray &comment);
QByteArray secretKeyFileText(const SecretKey &key, const QByteArray &comment);
QByteArray signatureFileText(const Signature &signature);

// Each parser gives false with an English description of what is wrong,
// to follow the file's name ("has a second line that is not base64"),
// naming the kind of file it holds instead when it is another minisign file.
bool parsePublicKeyFile(const QByteArray &text, PublicKey &key, QString &error);
bool parseSecretKeyFile(const QByteArray &text, SecretKey &key, QString &error);
bool parseSignatureFile(const QByteArray &text, Signature &signature, QString &error);

} // namespace Minisign
