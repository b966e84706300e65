#pragma once

#include "signing/auditsignature.h"

#include <QHash>

class ArchiveDatabase;

// The signature filed with each download (its .minisig text and key ID), as
// the downloads table keeps it since schema version 2. A file whose
// signature does not match is archived all the same, marked as changed.
namespace ArchiveSignatures {

// Checks `signature` against the file's bytes and stores both with the
// download; `status` gets the check's answer. Runs inside the import's
// transaction.
bool store(ArchiveDatabase &archive, qint64 downloadId, const QByteArray &fileBytes,
           const QByteArray &signature, const AuditSignature::KeyRing &keys,
           AuditSignature::Status &status);

// The state of every download's signature as these keys see it: a download
// marked changed stays changed, the others are checked again (a key may have
// become trusted since). Downloads without a signature are not in `states`.
bool states(ArchiveDatabase &archive, const AuditSignature::KeyRing &keys,
            QHash<qint64, AuditSignature::Status> &states);

// The signature file's text filed with a download; empty when it has none.
bool signatureOf(ArchiveDatabase &archive, qint64 downloadId, QByteArray &signature);

// "this installation", "trusted", "unknown key", "none", "changed".
QString columnText(AuditSignature::Status status);

} // namespace ArchiveSignatures
