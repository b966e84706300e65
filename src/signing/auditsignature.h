#pragma once

#include "minisignformat.h"

#include <QDateTime>
#include <QVector>

// Detached signatures of audit files: FILE.aud.minisig beside FILE.aud, made
// when the tool writes what it read from a device, and checked whenever an
// audit file is looked at. An audit file is evidence: its MD5 digest catches
// accidents, the signature also whoever edits a record and recomputes it.
namespace AuditSignature {

// "FILE.aud.minisig", where minisign looks for it.
QString signatureFileName(const QString &auditFileName);

// What the signature vouches for besides the file's bytes.
struct Facts
{
    QString lockSerial;     // empty: none known (a keypad, an empty key)
    QDateTime downloadTime; // the download time the audit carries; invalid: none
    QString computer;       // empty: this computer's name
    QString tool;           // empty: this tool's title and version
};

// "lock serial 123456789; downloaded 2018-03-05 17:04:09; computer ws-01;
// Brinvale VKL Audit 1.0.6.4": one line of printable characters.
QByteArray trustedComment(const Facts &facts);

// A signing key and the name minisign shows for it.
struct Key
{
    Minisign::SecretKey secret;
    Minisign::PublicKey publicKey;
    QString idText() const { return Minisign::keyIdText(publicKey.keyId); }
};

// The signature file's text for these bytes; empty when the key is unusable.
QByteArray sign(const QByteArray &fileBytes, const Key &key, const QByteArray &trustedComment);

// The keys a check knows: this installation's public key (when it has one)
// and the trusted ones with the files they came from.
struct TrustedKey
{
    Minisign::PublicKey key;
    QString fileName;
};
struct KeyRing
{
    Minisign::PublicKey own; // empty key ID: this installation has no key yet
    QVector<TrustedKey> trusted;
    QStringList problems; // trusted key files that could not be used, with why
};

enum class Status { NotSigned, ThisInstallation, Trusted, UnknownKey, Changed };

struct Check
{
    Status status = Status::NotSigned;
    QString keyId;          // of the signature, as minisign shows it
    QString trustedComment; // checked text (signed by a known key); empty otherwise
    QString keyFile;        // the trusted key's file
    QString detail;         // Changed: what does not match, in English
};

// Checks the bytes of an audit file against the text of its signature file
// (`signatureText` null: there is none).
Check check(const QByteArray &fileBytes, const QByteArray *signatureText, const KeyRing &keys);

// Reads FILE.aud.minisig beside the file, if there is one, and checks it. A
// signature file that cannot be read counts as changed: it is there but
// vouches for nothing.
Check checkFile(const QString &auditFileName, const QByteArray &fileBytes, const KeyRing &keys);

// Reads a signature file beside an audit file: false when there is none;
// `error` set when there is one that cannot be read.
bool readSignatureFile(const QString &auditFileName, QByteArray &text, QString &error);

// Writes a signature file beside an audit file through a temporary file, so
// an older signature is replaced only by a complete one. False with an
// English reason.
bool writeSignatureFile(const QString &auditFileName, const QByteArray &text, QString &error);

// Removes a signature beside a file that no longer holds what it signed.
void removeSignatureFile(const QString &auditFileName);

} // namespace AuditSignature
