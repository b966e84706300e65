/*
 * Stores one audit file in the archive: ImportArchiver::import loads and checks the file, hashes
 * its bytes with SHA-256, opens a write transaction and hands the work to ImportRun, then commits,
 * or rolls back on any failure or when the file is already archived. ImportRun::run finds or
 * creates the installation and the device, rebuilds the device's history from all of its stored
 * downloads plus this one, writes or updates the downloads row, and replaces the device's
 * segments. deviceRecords counts a file's raw records without decoding them, and is called once
 * for every stored download of the device on each import.
 */
#include "archiveimport.h"

#include "archivedatabase.h"
#include "archivehistory.h"
#include "archivesignatures.h"
#include "archivesql.h"
#include "historyalignment.h"

#include "documents/auditdocument.h"
#include "protocol/lockfamily.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostInfo>
#include <QSet>

#include <algorithm>

namespace {

// Largest gap, in seconds, between a recent download's downloaded_at and this download's time for
// the recent one to count as part of the same visit.
constexpr qint64 VisitSeconds = 3600;

// The date and clock time are read as UTC whatever the time spec, so 2000-01-01 01:00 gives 3600;
// an invalid time gives 0, which visitSite treats as no time.
qint64 secondsSince2000(const QDateTime &time)
{
    if (!time.isValid())
        return 0;
    static const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch.secsTo(QDateTime(time.date(), time.time(), Qt::UTC));
}

// The whole write of one file; false on any failed statement.
class ImportRun
{
public:
    // Holds references only: the request and the result must outlive the run, and the result is
    // filled in place even when the run fails.
    ImportRun(ArchiveDatabase &archive, const ArchiveImportRequest &request,
              ArchiveImportResult &result)
        : m_archive(archive), m_request(request), m_result(result)
    {
    }

    // True with status Imported or AlreadyArchived; on false the statements already run stay in
    // the transaction, and the caller rolls them back.
    bool run(const AuditDocument &document, const QString &digest);

private:
    qint64 nextId(const char *table);
    qint64 siteNamed(const QString &name); // created when missing; 0 on error
    // The flag tells a failed query apart from a visit that names no installation, since both
    // return 0.
    qint64 visitSite(qint64 downloadedAt, bool *failed);

    ArchiveDatabase &m_archive;
    const ArchiveImportRequest &m_request;
    ArchiveImportResult &m_result;
};

qint64 ImportRun::nextId(const char *table)
{
    // Ids count from 1 in the order rows arrive; the writer lock makes this
    // safe against a second tool.
    ArchiveSql q(m_archive, QStringLiteral("SELECT max(id) FROM %1").arg(QLatin1String(table)));
    // An empty table has a null max, read as 0, so the first id is 1; a failed query gives 0,
    // which callers treat as an error.
    return q.ok() ? q.scalar(0).toLongLong() + 1 : 0;
}

qint64 ImportRun::siteNamed(const QString &name)
{
    // Names are unique, so at most one row matches; a value of 0 or less is taken to mean there is
    // no such site yet.
    ArchiveSql find(m_archive, QStringLiteral("SELECT id FROM sites WHERE name = ?"), {name});
    if (!find.ok())
        return 0;
    const qint64 existing = find.scalar(0).toLongLong();
    if (existing > 0)
        return existing;
    const qint64 id = nextId("sites");
    if (id <= 0)
        return 0;
    ArchiveSql insert(m_archive, QStringLiteral("INSERT INTO sites (id, name) VALUES (?, ?)"),
                      {id, name});
    return insert.ok() ? id : 0;
}

qint64 ImportRun::visitSite(qint64 downloadedAt, bool *failed)
{
    *failed = false;
    // A file imported without a source, or a download without a valid time, never belongs to a
    // visit.
    if (m_request.source.isEmpty() || downloadedAt == 0)
        return 0;
    // Only the 20 latest downloads by id are looked at, newest first.
    ArchiveSql q(m_archive,
                 QStringLiteral("SELECT d.source, d.downloaded_at, COALESCE(v.site_id, d.site_id) "
                                "FROM downloads d LEFT JOIN devices v ON v.id = d.device_id "
                                "ORDER BY d.id DESC LIMIT 20"));
    if (!q.ok()) {
        *failed = true;
        return 0;
    }
    QSet<qint64> sites;
    bool unassigned = false;
    // Stops at the first row from another source or more than an hour from this download's time.
    // For example, with this download at t and rows A at t-600, A at t-3000 and B, only the first
    // two rows count.
    while (q.next()) {
        if (q.value(0).toString() != m_request.source ||
            qAbs(q.value(1).toLongLong() - downloadedAt) > VisitSeconds)
            break;
        // Null when neither the download's device nor the download itself has a site.
        if (q.value(2).isNull())
            unassigned = true;
        else
            sites.insert(q.value(2).toLongLong());
    }
    // In doubt (two installations, or a download nobody assigned): none.
    return sites.size() == 1 && !unassigned ? *sites.begin() : 0;
}

// The order matters: duplicate check, installation, device, history merge, downloads row, then
// segments, because each step uses ids produced by the steps before it.
bool ImportRun::run(const AuditDocument &document, const QString &digest)
{
    // A file already archived is stored once. Given an installation, an
    // archived download that belongs to none is assigned to it now.
    qint64 assignId = 0;
    {
        // digest is a unique column, so at most one row matches.
        ArchiveSql known(m_archive,
                         QStringLiteral("SELECT id, device_id, site_id FROM downloads WHERE digest "
                                        "= ?"),
                         {digest});
        if (!known.ok())
            return false;
        if (known.next()) {
            const qint64 id = known.value(0).toLongLong();
            const bool unassigned = known.value(1).isNull() && known.value(2).isNull();
            // Returns without writing anything; the caller still rolls back because the status is
            // not Imported.
            if (!unassigned || m_request.site.trimmed().isEmpty()) {
                m_result.status = ArchiveImportResult::AlreadyArchived;
                m_result.downloadId = id;
                return true;
            }
            // The existing row is updated in place under its own id rather than inserted again.
            assignId = id;
        }
    }

    const HeldAudit &held = document.held();
    const bool keyFile = document.isKeyFile();
    const bool keypad = !keyFile && document.file().device == KeypadAddress;
    // Identifies a device together with its serial: 0 for a key file, KeypadAddress for a keypad,
    // and 1 for any other device.
    const int code = keyFile ? 0 : keypad ? KeypadAddress : 1;
    // Never a null text: the column takes an empty one.
    const QString serial =
        keypad ? QStringLiteral("") : QStringLiteral("") + held.identity.lockSerialNumber.trimmed();
    const qint64 downloadedAt = secondsSince2000(held.identity.downloadTime);
    // Counts the records of both lists in the file, whether or not they are new.
    m_result.events = held.keypadList.size() + held.lockList.size();

    // The installation.
    qint64 siteId = 0;
    // An explicit site name takes priority; a visit is looked up only when no name is given.
    if (!m_request.site.trimmed().isEmpty()) {
        siteId = siteNamed(m_request.site.trimmed());
        if (siteId == 0)
            return false;
    }
    bool failed = false;
    const qint64 visit = siteId ? 0 : visitSite(downloadedAt, &failed);
    if (failed)
        return false;

    // The device, and with it the history the records join.
    qint64 deviceId = 0;
    if (!keyFile && !serial.isEmpty()) {
        ArchiveSql find(m_archive,
                        QStringLiteral("SELECT id, site_id FROM devices WHERE code = ? AND "
                                       "serial = ?"),
                        {code, serial});
        if (!find.ok())
            return false;
        if (find.next()) {
            deviceId = find.value(0).toLongLong();
            // An existing lock changes installation only for an explicit site name; a site found
            // from a visit never moves it.
            if (siteId && find.value(1).toLongLong() != siteId &&
                !ArchiveSql(m_archive,
                            QStringLiteral("UPDATE devices SET site_id = ? WHERE id = ?"),
                            {siteId, deviceId})
                     .ok())
                return false;
        } else {
            // A lock new to the archive takes the visit's installation, or else one named by its
            // serial and created if it is missing.
            if (!siteId)
                siteId = visit ? visit : siteNamed(serial);
            deviceId = nextId("devices");
            if (!siteId || !deviceId ||
                !ArchiveSql(m_archive,
                            QStringLiteral("INSERT INTO devices (id, code, serial, site_id) "
                                           "VALUES (?, ?, ?, ?)"),
                            {deviceId, code, serial, siteId})
                     .ok())
                return false;
        }
    } else if (keypad) {
        // A keypad is known only through its installation.
        if (!siteId)
            siteId = visit;
        // A keypad is one device per installation and code; with no installation it gets no
        // device, and the download is stored unassigned.
        if (siteId) {
            ArchiveSql find(m_archive,
                            QStringLiteral("SELECT id FROM devices WHERE code = ? AND site_id = ?"),
                            {code, siteId});
            if (!find.ok())
                return false;
            deviceId = find.scalar(0).toLongLong();
            if (deviceId == 0) {
                deviceId = nextId("devices");
                if (!deviceId ||
                    !ArchiveSql(m_archive,
                                QStringLiteral("INSERT INTO devices (id, code, serial, site_id) "
                                               "VALUES (?, ?, ?, ?)"),
                                {deviceId, code, serial, siteId})
                         .ok())
                    return false;
            }
        }
    }

    // The device's history, built again from all of its downloads in an
    // order of their own (download time, then digest): the same set of
    // downloads gives the same history whatever order they came in.
    const qint64 id = assignId ? assignId : nextId("downloads");
    // A failed nextId gives 0 and aborts the run.
    if (id <= 0)
        return false;
    HistoryAlignment::Merged merged;
    QVector<qint64> downloadIds;
    int rowsBefore = 0;
    if (deviceId) {
        ArchiveSql previous(m_archive,
                            QStringLiteral("SELECT downloaded_at FROM downloads WHERE device_id = "
                                           "? ORDER BY id DESC LIMIT 1"),
                            {deviceId});
        if (!previous.ok())
            return false;
        // Read before this download's row carries the device, so it is the download before this
        // one; it is 0 when there is none.
        m_result.previousTime = previous.scalar(0).toLongLong();
        ArchiveSql before(m_archive,
                          QStringLiteral("SELECT sum(records) FROM segments WHERE device_id = ?"),
                          {deviceId});
        if (!before.ok())
            return false;
        // A device with no segments gives a null sum, read as 0.
        rowsBefore = before.scalar(0).toInt();

        struct Entry
        {
            qint64 id;
            qint64 downloadedAt;
            QString digest;
            HistoryAlignment::Records records;
        };
        QVector<Entry> entries;
        {
            // Every other stored download of the device, decoded again from its stored bytes; the
            // current id is excluded because its bytes come from the request instead.
            ArchiveSql all(m_archive,
                           QStringLiteral("SELECT id, downloaded_at, digest, file FROM downloads "
                                          "WHERE device_id = ? AND id <> ?"),
                           {deviceId, id});
            if (!all.ok())
                return false;
            while (all.next())
                entries.append({all.value(0).toLongLong(), all.value(1).toLongLong(),
                                all.value(2).toString(),
                                ArchiveImporter::deviceRecords(all.value(3).toByteArray())});
        }
        entries.append(
            {id, downloadedAt, digest, ArchiveImporter::deviceRecords(m_request.fileBytes)});
        // Ties on download time are broken by digest, so the order does not depend on the order in
        // which files arrived.
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return a.downloadedAt != b.downloadedAt ? a.downloadedAt < b.downloadedAt
                                                    : a.digest < b.digest;
        });
        QVector<HistoryAlignment::Records> downloads;
        // track is this download's position in the sorted list, and downloadIds maps each position
        // to its download id for the segment rows.
        int track = -1;
        for (const Entry &e : entries) {
            if (e.id == id)
                track = downloads.size();
            downloads << e.records;
            downloadIds << e.id;
        }
        merged = HistoryAlignment::merge(downloads, track);
    }
    // What this download added to the history as it was.
    const int added = qMax(0, merged.records.size() - rowsBefore);
    m_result.newer = qMin(merged.newer, added);
    m_result.older = qMin(merged.older, added - m_result.newer);
    m_result.between = qMin(merged.between, added - m_result.newer - m_result.older);

    // A typed null, so the id columns receive NULL as a 64-bit integer.
    const QVariant noId(QVariant::LongLong);
    const QVariant device = deviceId ? QVariant(deviceId) : noId;
    // The site is stored on the download only when there is no device; otherwise the device
    // carries it.
    const QVariant site = !deviceId && siteId ? QVariant(siteId) : noId;
    if (assignId) {
        if (!ArchiveSql(m_archive,
                        QStringLiteral("UPDATE downloads SET device_id = ?, site_id = ?, "
                                       "new_events = ? WHERE id = ?"),
                        {device, site, m_result.newEvents(), id})
                 .ok())
            return false;
    } else {
        // archived_at is the current UTC time in ISO form; warning is NULL when the session noted
        // nothing.
        ArchiveSql insert(
            m_archive,
            QStringLiteral("INSERT INTO downloads (id, digest, kind, code, serial, device_id, "
                           "site_id, downloaded_at, archived_at, source, events, new_events, file, "
                           "warning) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, digest, int(document.file().kind), code, serial, device, site, downloadedAt,
             QDateTime::currentDateTimeUtc().toString(Qt::ISODate), m_request.source,
             m_result.events, m_result.newEvents(), m_request.fileBytes,
             m_request.warning.isEmpty() ? QVariant() : QVariant(m_request.warning)});
        if (!insert.ok())
            return false;
    }
    m_result.downloadId = id;

    // The segments are rewritten in full from the merged history, because the merge may reorder
    // older records.
    if (deviceId) {
        if (!ArchiveSql(m_archive, QStringLiteral("DELETE FROM segments WHERE device_id = ?"),
                        {deviceId})
                 .ok())
            return false;
        // One segment per run of records with the same first download inside
        // one stretch.
        qint64 ord = 0;
        int from = 0, stretch = 0;
        const int total = merged.records.size();
        // A segment is written when the first download changes, a stretch ends, or the end is
        // reached. For example, with source [0,0,1,1,1] and no stretch ends, the loop writes (from
        // 0, 2 records) and then (from 2, 3 records).
        for (int i = 1; i <= total; ++i) {
            // Once there are no stretch ends left, total stands in for the next one.
            const bool stretchEnds = i == merged.stretchEnds.value(stretch, total);
            if (i < total && !stretchEnds && merged.source[i] == merged.source[from])
                continue;
            // Each row stores the download that first brought the run, the record count and the
            // record bytes; ord keeps the order of the history.
            if (!ArchiveSql(m_archive,
                            QStringLiteral("INSERT INTO segments (device_id, ord, download_id, "
                                           "records, data) VALUES (?, ?, ?, ?, ?)"),
                            {deviceId, ord++, downloadIds[merged.source[from]], i - from,
                             HistoryAlignment::toBytes(merged.records, from, i - from)})
                     .ok())
                return false;
            from = i;
            if (stretchEnds)
                ++stretch;
        }
    }
    m_result.status = ArchiveImportResult::Imported;
    return true;
}

} // namespace

// Scans record by record without decoding, since each import calls this for every stored download
// of a device.
HistoryAlignment::Records ArchiveImporter::deviceRecords(const QByteArray &fileBytes)
{
    AuditFileReader reader;
    // A key file, or a file the reader rejects, gives no records.
    if (!reader.read(fileBytes) || reader.data().isKeyFile())
        return {};
    const QByteArray &image = reader.data().auditImage;
    // The records the decoder reads (AuditDecoder::decodeAuditImage): up to
    // a record of zeros, or up to a record whose successor marks the list's
    // end. Counted here without decoding: every import counts the records
    // of all of a device's downloads.
    constexpr int Size = HistoryAlignment::RecordSize;
    auto endsList = [](char event) { return quint8(event) == 0x21 || quint8(event) == 0x26; };
    // A trailing partial record is ignored.
    const int records = image.size() / Size;
    int count = 0;
    // When the first record's event byte, at offset 6, is one of the two list-end codes, the count
    // stays 0.
    if (records > 0 && !endsList(image[6])) {
        for (; count < records; ++count) {
            const char *r = image.constData() + count * Size;
            // A record of all zero bytes ends the list and is not counted.
            if (std::all_of(r, r + Size, [](char b) { return b == 0; }))
                break;
            // The current record is counted and the following one, which marks the end, is not.
            // For example, with 4 records where the third marks the end, count becomes 2.
            if (count + 1 < records && endsList(r[Size + 6])) {
                ++count;
                break;
            }
        }
    }
    return HistoryAlignment::fromBytes(image.left(count * Size));
}

QString ArchiveImporter::sourceOf(const QString &interfaceText)
{
    // visitSite compares the whole text, so the same interface on another computer counts as
    // another source.
    return QHostInfo::localHostName() + QLatin1Char('|') + interfaceText;
}

// The result's status starts as Failed, so any early return without a status set reports failure.
ArchiveImportResult ArchiveImporter::import(const ArchiveImportRequest &request)
{
    ArchiveImportResult result;
    AuditDocument document;
    if (!document.loadBytes(request.fileBytes)) {
        result.status = ArchiveImportResult::NotValid;
        result.error = document.errorString();
        return result;
    }
    // Checked before the transaction opens; the status stays Failed and only the error text is
    // set.
    if (isReservedSiteName(request.site)) {
        result.error = reservedSiteNameText(request.site);
        return result;
    }
    // The lowercase hex SHA-256 of the bytes is the key that detects the same file archived twice.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(request.fileBytes, QCryptographicHash::Sha256).toHex());
    if (!m_archive.beginWrite()) {
        result.error = m_archive.errorString();
        return result;
    }
    ImportRun run(m_archive, request, result);
    bool ok = run.run(document, digest);
    // A signature is stored only for a newly imported download; an already archived file is not
    // signed again.
    if (ok && result.status == ArchiveImportResult::Imported && !request.signature.isEmpty())
        ok = ArchiveSignatures::store(m_archive, result.downloadId, request.fileBytes,
                                      request.signature, request.keys, result.signature);
    // An AlreadyArchived result survives the rollback with its download id; any other failure
    // clears every field and keeps the database's error text.
    if (!ok || result.status != ArchiveImportResult::Imported) {
        const QString error = m_archive.errorString();
        m_archive.rollback();
        if (result.status != ArchiveImportResult::AlreadyArchived) {
            result = ArchiveImportResult();
            result.status = ArchiveImportResult::Failed;
            result.error = error;
        }
        return result;
    }
    // A failed commit resets the result, so it reports Failed with no download id.
    if (!m_archive.commit()) {
        result = ArchiveImportResult();
        result.error = m_archive.errorString();
    }
    return result;
}
