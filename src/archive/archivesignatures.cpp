/*
 * Stores and reads back the signature kept with each download. store checks the signature against
 * the file bytes and writes its text, key ID and changed flag in one bound UPDATE. states reads
 * every signed row. Each query goes through ArchiveSql, so a failed statement leaves its error on
 * the archive and the function returns false.
 */
#include "archivesignatures.h"

#include "archivesql.h"

namespace ArchiveSignatures {

using AuditSignature::Status;

bool store(ArchiveDatabase &archive, qint64 downloadId, const QByteArray &fileBytes,
           const QByteArray &signature, const AuditSignature::KeyRing &keys, Status &status)
{
    const AuditSignature::Check check = AuditSignature::check(fileBytes, &signature, keys);
    // status is set before the write, so the caller has the check's answer even when the UPDATE
    // fails.
    status = check.status;
    // The changed flag is stored as 0 or 1. An id that matches no row still leaves the UPDATE ok.
    return ArchiveSql(archive,
                      QStringLiteral("UPDATE downloads SET signature = ?, key_id = ?, "
                                     "signature_changed = ? WHERE id = ?"),
                      {QString::fromUtf8(signature), check.keyId,
                       int(check.status == Status::Changed), downloadId})
        .ok();
}

bool states(ArchiveDatabase &archive, const AuditSignature::KeyRing &keys,
            QHash<qint64, Status> &states)
{
    states.clear();
    ArchiveSql q(archive, QStringLiteral("SELECT id, signature, signature_changed, file FROM "
                                         "downloads WHERE signature IS NOT NULL"));
    if (!q.ok())
        return false;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // A row flagged changed when stored stays Changed without a new check, so a key trusted
        // later cannot clear it.
        if (q.value(2).toInt() != 0) {
            states.insert(id, Status::Changed);
            continue;
        }
        const QByteArray signature = q.value(1).toString().toUtf8();
        // Other rows are checked again against their stored file bytes, so the answer follows the
        // key ring passed now.
        states.insert(id, AuditSignature::check(q.value(3).toByteArray(), &signature, keys).status);
    }
    return true;
}

bool signatureOf(ArchiveDatabase &archive, qint64 downloadId, QByteArray &signature)
{
    ArchiveSql q(archive, QStringLiteral("SELECT signature FROM downloads WHERE id = ?"),
                 {downloadId});
    if (!q.ok())
        return false;
    // A missing row and a NULL column both give an empty array and still return true. False means
    // only that the query failed.
    signature = q.next() && !q.value(0).isNull() ? q.value(0).toString().toUtf8() : QByteArray();
    return true;
}

QString columnText(Status status)
{
    switch (status) {
    case Status::ThisInstallation:
        return QStringLiteral("this installation");
    case Status::Trusted:
        return QStringLiteral("trusted");
    case Status::UnknownKey:
        return QStringLiteral("unknown key");
    case Status::Changed:
        return QStringLiteral("changed");
    case Status::NotSigned:
        // NotSigned falls through to "none", as does any value outside the listed cases.
        break;
    }
    return QStringLiteral("none");
}

} // namespace ArchiveSignatures
