/*
 * Keeps this installation's minisign secret key, a public-key copy beside it and a folder of
 * trusted public keys. loadOrCreate reads the secret key through load and calls create only when
 * load reports it missing, so a key file that exists but cannot be read or parsed is never written
 * over. create places the secret key first, then moves the previous public key into the trusted
 * folder and rewrites the public copy. sign and exportPublicKey go through loadOrCreate and wipe
 * the secret afterwards, while ownPublicKey and keyRing only load. Failures leave an English
 * reason in m_error, which only loadOrCreate clears.
 */
#include "signingkeystore.h"

#include "app/appinfo.h"
#include "app/settingspath.h"
#include "files/pathcheck.h"
#include "sodiumadapter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString SecretKeyName = QStringLiteral("AuditSigning.key");
const QString PublicKeyName = QStringLiteral("AuditSigning.pub");
const QString TrustedFolderName = QStringLiteral("TrustedKeys");

// Reads at most MaxFileSize + 1 bytes, so an oversized file is noticed without reading it whole:
// 8192 bytes pass, 8193 set the error. The text is still returned when the error is set, so every
// caller tests error before parsing. Messages are worded to follow the file's name.
QByteArray readSmallFile(const QString &name, QString &error)
{
    const PathCheck::Problem problem = PathCheck::checkInput(name);
    if (problem != PathCheck::Problem::None) {
        error = QStringLiteral("cannot be used: %1").arg(PathCheck::describe(problem));
        return QByteArray();
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return QByteArray();
    }
    const QByteArray text = file.read(Minisign::MaxFileSize + 1);
    if (text.size() > Minisign::MaxFileSize)
        error = QStringLiteral("is too large for a key file");
    return text;
}

// The public key file's comment line, as UTF-8: the application title, "public key", the key ID
// text and this machine's host name.
QByteArray publicKeyComment(const QString &idText)
{
    return (AppInfo::applicationTitle() + QStringLiteral(" public key ") + idText +
            QStringLiteral(" of ") + QSysInfo::machineHostName())
        .toUtf8();
}

// The path must first pass PathCheck's output check. QSaveFile writes to a temporary file and
// replaces the target only at the checked commit; any failed step leaves the reason in error.
bool writeFileAtomically(const QString &name, const QByteArray &bytes, QString &error)
{
    const PathCheck::Problem problem = PathCheck::checkOutput(name);
    if (problem != PathCheck::Problem::None) {
        error = PathCheck::describe(problem);
        return false;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !PathCheck::commitChecked(file)) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Puts a new secret key in place only when there is none: two programs
// making the first key at once end with one key, the one that came first.
// The file is made with mode 0600 before a byte of the key is in it.
// Gives 1 when written, 0 when another key got there first, -1 on failure.
int placeSecretKey(const QString &name, const QByteArray &text, QString &error)
{
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(name);
    // mkstemp replaces the XXXXXX in place, so the buffer must be writable; the temporary file
    // sits beside the target, which link needs.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // mode 0600
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    // Sets the mode explicitly, so the file is exactly 0600 before any key byte is written.
    bool ok = ::fchmod(fd, 0600) == 0;
    qint64 written = 0;
    // Writes in a loop because write may store only part of the text; EINTR retries, and any other
    // error or a zero-byte write ends with ok false.
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += ok ? n : 0;
    }
    // fsync puts the bytes on disk before the name appears. close runs even when ok is already
    // false, so the descriptor is always released.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // result stays -1 unless link succeeds or finds the name taken; every path except a successful
    // rename unlinks the temporary name, and after a link the target keeps the data.
    int result = -1;
    if (!ok) {
        error = QString::fromLocal8Bit(std::strerror(errno));
    } else if (::link(temporary.constData(), target.constData()) == 0) {
        result = 1;
    } else if (errno == EEXIST) {
        result = 0;
    } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
        // A file system without hard links: the check and the rename are
        // two steps, which only two first signatures at one moment can race.
        if (::access(target.constData(), F_OK) == 0)
            result = 0;
        else if (::rename(temporary.constData(), target.constData()) == 0)
            return 1;
        else
            error = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::unlink(temporary.constData());
    return result;
#else
    // Without POSIX calls, the existence check and the write are separate steps, and the mode is
    // narrowed to owner read and write after the file is in place.
    if (QFileInfo::exists(name))
        return 0;
    if (!writeFileAtomically(name, text, error))
        return -1;
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    return 1;
#endif
}

} // namespace

// The folder is fixed at construction; an empty argument means the folder that holds the settings
// file.
SigningKeyStore::SigningKeyStore(const QString &folder)
    : m_folder(folder.isEmpty() ? QFileInfo(settingsFilePath(false)).absolutePath() : folder)
{
}

QString SigningKeyStore::secretKeyPath() const
{
    return m_folder + QLatin1Char('/') + SecretKeyName;
}

QString SigningKeyStore::publicKeyPath() const
{
    return m_folder + QLatin1Char('/') + PublicKeyName;
}

QString SigningKeyStore::trustedFolder() const
{
    return m_folder + QLatin1Char('/') + TrustedFolderName;
}

// missing is set only when nothing is at the path and the folder can be looked into.
// QFileInfo::exists follows links, so the isSymLink test makes a link to nothing count as present;
// reading it then fails instead of a new key being made.
bool SigningKeyStore::load(AuditSignature::Key &key, bool &missing)
{
    const QString name = secretKeyPath();
    missing = false;
    if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) {
        // A folder that cannot be looked into hides a key that may be there.
        const QFileInfo folder(m_folder);
        // exists() can be false only because the folder cannot be read, so this case reports an
        // error instead of missing, which would make loadOrCreate create a new key.
        if (folder.exists() &&
            (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())) {
            m_error = QStringLiteral("the settings folder %1 cannot be read")
                          .arg(QDir::toNativeSeparators(m_folder));
            return false;
        }
        missing = true;
        return false;
    }
    QString error;
    QByteArray text = readSmallFile(name, error);
    // Parsing runs only when reading succeeded; the raw text holds the secret and is wiped whether
    // or not parsing succeeded.
    const bool parsed = error.isEmpty() && Minisign::parseSecretKeyFile(text, key.secret, error);
    Sodium::wipe(text);
    if (!parsed) {
        m_error = QStringLiteral("the signing key %1 %2; it is left as it is")
                      .arg(QDir::toNativeSeparators(name), error);
        return false;
    }
    key.publicKey.keyId = key.secret.keyId;
    // The public key comes from the public half of the stored secret, not from AuditSigning.pub.
    // An empty result, such as when the library cannot start, makes load fail without setting
    // m_error.
    key.publicKey.key = Sodium::publicKeyOf(key.secret.secret);
    return !key.publicKey.key.isEmpty();
}

bool SigningKeyStore::create(AuditSignature::Key &key)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("the settings folder %1 cannot be made")
                      .arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QByteArray publicKey, secret;
    if (!Sodium::makeKeyPair(publicKey, secret)) {
        m_error = QStringLiteral("no signing key can be made (the system gives no random bytes)");
        return false;
    }
    // The ID names the key; derived from it, so it is the same wherever the
    // key is looked at.
    const QByteArray keyId = Sodium::blake2b(publicKey, 16).left(Minisign::KeyIdSize);
    key.secret = {keyId, secret};
    key.publicKey = {keyId, publicKey};
    QByteArray text = Minisign::secretKeyFileText(
        key.secret, (AppInfo::applicationTitle() + QStringLiteral(" secret key")).toUtf8());
    // The raw secret is wiped once it has been copied into the file text; the text is wiped right
    // after placing.
    Sodium::wipe(secret);
    QString error;
    const int placed = placeSecretKey(secretKeyPath(), text, error);
    Sodium::wipe(text);
    if (placed < 0) {
        m_error = QStringLiteral("the signing key cannot be stored in %1: %2")
                      .arg(QDir::toNativeSeparators(m_folder), error);
        return false;
    }
    // Another program's key won: load replaces the key just made with the one on disk, so callers
    // sign with the stored key.
    if (placed == 0) {
        bool missing = false;
        return load(key, missing); // another program made it just now
    }
    // Runs only after a new key was actually placed and before AuditSigning.pub is rewritten;
    // otherwise the predecessor's public key would be overwritten and lost.
    retireOldPublicKey(keyId);
    // The public key beside it is a copy for the user; the secret key is
    // what counts, so a failure here costs nothing.
    writeFileAtomically(publicKeyPath(),
                        Minisign::publicKeyFileText(key.publicKey, publicKeyComment(key.idText())),
                        error);
    return true;
}

// Copies the current AuditSigning.pub into the trusted folder as "<key ID>.pub", byte for byte
// with its comment. Nothing is copied when the file is unreadable, is no public key or already
// holds the new ID. A file of that name is left as it is, and no failure here reaches m_error.
void SigningKeyStore::retireOldPublicKey(const QByteArray &newKeyId)
{
    QString error;
    const QByteArray text = readSmallFile(publicKeyPath(), error);
    Minisign::PublicKey old;
    if (!error.isEmpty() || !Minisign::parsePublicKeyFile(text, old, error) ||
        old.keyId == newKeyId)
        return;
    const QString target = trustedFolder() + QLatin1Char('/') + Minisign::keyIdText(old.keyId) +
                           QStringLiteral(".pub");
    if (QDir().mkpath(trustedFolder()) && !QFileInfo::exists(target))
        writeFileAtomically(target, text, error);
}

// Creation is attempted only when load reported missing; a key that exists but fails to load
// returns false with load's message.
bool SigningKeyStore::loadOrCreate(AuditSignature::Key &key)
{
    m_error.clear();
    bool missing = false;
    if (load(key, missing))
        return true;
    return missing && create(key);
}

// Never creates a key. On failure it returns a default PublicKey whose empty keyId callers test;
// the secret is wiped, so only the public half leaves.
Minisign::PublicKey SigningKeyStore::ownPublicKey()
{
    AuditSignature::Key key;
    bool missing = false;
    if (!load(key, missing))
        return Minisign::PublicKey();
    Sodium::wipe(key.secret.secret);
    return key.publicKey;
}

AuditSignature::KeyRing SigningKeyStore::keyRing(const QString &trusted)
{
    AuditSignature::KeyRing ring;
    ring.own = ownPublicKey();
    // A missing default folder silently yields no trusted keys, while a missing folder the caller
    // named adds a problem line. entryInfoList on a missing folder gives an empty list.
    const QDir dir(trusted.isEmpty() ? trustedFolder() : trusted);
    if (!trusted.isEmpty() && !dir.exists())
        ring.problems
            << QStringLiteral("%1: no such folder").arg(QDir::toNativeSeparators(trusted));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.pub")}, QDir::Files, QDir::Name);
    // Files are taken in name order; each one that cannot be read or parsed becomes a "path
    // reason" problem line while the others still load.
    for (const QFileInfo &info : files) {
        QString error;
        const QByteArray text = readSmallFile(info.filePath(), error);
        AuditSignature::TrustedKey entry;
        if (error.isEmpty() && Minisign::parsePublicKeyFile(text, entry.key, error)) {
            entry.fileName = info.fileName();
            ring.trusted << entry;
        } else {
            ring.problems << QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(info.filePath()),
                                                         error);
        }
    }
    return ring;
}

QByteArray SigningKeyStore::sign(const QByteArray &fileBytes, const AuditSignature::Facts &facts)
{
    AuditSignature::Key key;
    if (!loadOrCreate(key))
        return QByteArray();
    // m_error is set here only when AuditSignature::sign gives empty text; a failed loadOrCreate
    // keeps its own message.
    const QByteArray text =
        AuditSignature::sign(fileBytes, key, AuditSignature::trustedComment(facts));
    Sodium::wipe(key.secret.secret);
    if (text.isEmpty())
        m_error = QStringLiteral("the signing key %1 cannot sign")
                      .arg(QDir::toNativeSeparators(secretKeyPath()));
    return text;
}

bool SigningKeyStore::exportPublicKey(const QString &fileName)
{
    AuditSignature::Key key;
    if (!loadOrCreate(key))
        return false;
    // Only the public half is needed, so the secret is wiped before the file is written.
    Sodium::wipe(key.secret.secret);
    QString error;
    if (!writeFileAtomically(
            fileName, Minisign::publicKeyFileText(key.publicKey, publicKeyComment(key.idText())),
            error)) {
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), error);
        return false;
    }
    return true;
}
