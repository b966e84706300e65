#pragma once

#include "auditsignature.h"

// This installation's signing key and the public keys it trusts, in the
// settings folder beside Settings.ini:
//
//   AuditSigning.key   the secret key (minisign's format, no password),
//                      mode 0600, made at first need and never replaced
//   AuditSigning.pub   its public key, for the user to hand out
//   TrustedKeys/*.pub  public keys of other installations whose signatures
//                      count as trusted
//
// A secret key that went missing is made anew; its predecessor's public key
// (still in AuditSigning.pub) moves to TrustedKeys, so the audits signed
// before stay checkable. A key file that cannot be read is never replaced.
class SigningKeyStore
{
public:
    // `folder` empty: the folder of the window's Settings.ini.
    explicit SigningKeyStore(const QString &folder = QString());

    QString folder() const { return m_folder; }
    QString secretKeyPath() const;
    QString publicKeyPath() const;
    QString trustedFolder() const;

    // The key, made and stored when there is none yet. False with
    // errorString() when it can be neither read nor made.
    bool loadOrCreate(AuditSignature::Key &key);
    // The public key of the key there is, without making one; an empty key
    // ID when there is none (or it cannot be read).
    Minisign::PublicKey ownPublicKey();

    // The public keys a check knows: this installation's and those of
    // `trustedFolder` (empty: TrustedKeys of the settings folder).
    AuditSignature::KeyRing keyRing(const QString &trustedFolder = QString());

    // The signature file's text for an audit this installation witnessed
    // coming off a device (making the key at first need); empty, with
    // errorString(), when there is no key to sign with.
    QByteArray sign(const QByteArray &fileBytes, const AuditSignature::Facts &facts);

    // Writes the public key as a minisign public-key file (making the key
    // at first need).
    bool exportPublicKey(const QString &fileName);

    // English; the window and the command line show it as it is.
    QString errorString() const { return m_error; }

private:
    bool load(AuditSignature::Key &key, bool &missing);
    bool create(AuditSignature::Key &key);
    void retireOldPublicKey(const QByteArray &newKeyId);

    QString m_folder;
    QString m_error;
};
