/*
 * Reads the archive back for lists and views: installations with their locks and counts,
 * downloads, the devices of a site or serial number, a download's stored file and a merged event
 * history, plus renaming a site. Each query goes through ArchiveSql on the shared ArchiveDatabase
 * and returns false when a statement fails. history() joins each device's stored segments in
 * order, decodes them as one image and then merges several devices newest first. Downloads and
 * locks with no installation are gathered in a synthetic "Not assigned" site with id 0.
 */
#include "archivehistory.h"

#include "archivedatabase.h"
#include "archivesql.h"
#include "historyalignment.h"

#include "audit/auditdecoder.h"

#include <QCoreApplication>
#include <QMap>

QString notAssignedText()
{
    return QCoreApplication::translate("Archive", "Not assigned");
}

bool isReservedSiteName(const QString &name)
{
    const QString n = name.simplified();
    // Both the translated and the English text are compared, ignoring case and extra spaces, so "
    // not ASSIGNED " is reserved in any language.
    return n.compare(notAssignedText(), Qt::CaseInsensitive) == 0 ||
           n.compare(QLatin1String("Not assigned"), Qt::CaseInsensitive) == 0;
}

QString reservedSiteNameText(const QString &name)
{
    return QCoreApplication::translate("Archive", "\"%1\" names the downloads that belong to no "
                                                  "installation; choose another name.")
        .arg(name.simplified());
}

// Built in four passes: the named sites, their locks, download counts with the latest time, and
// record sums. Each pass finds a row's site by id through index; a null or unknown site id lands
// in the unassigned entry, which is appended only when it got downloads or locks.
bool ArchiveQueries::sites(QVector<ArchiveSite> &sites)
{
    sites.clear();
    QMap<qint64, int> index;
    {
        ArchiveSql q(m_archive, QStringLiteral("SELECT id, name FROM sites ORDER BY name, id"));
        if (!q.ok())
            return false;
        while (q.next()) {
            ArchiveSite site;
            site.id = q.value(0).toLongLong();
            site.name = q.value(1).toString();
            index.insert(site.id, sites.size());
            sites << site;
        }
    }
    ArchiveSite unassigned;
    unassigned.name = notAssignedText();
    auto siteAt = [&](const QVariant &id) -> ArchiveSite & {
        if (id.isNull())
            return unassigned;
        const int i = index.value(id.toLongLong(), -1);
        return i < 0 ? unassigned : sites[i];
    };
    {
        // Code 126 is a keypad, so only locks are listed by serial.
        ArchiveSql q(m_archive, QStringLiteral("SELECT site_id, serial FROM devices WHERE code <> "
                                               "126 ORDER BY serial"));
        if (!q.ok())
            return false;
        while (q.next())
            siteAt(q.value(0)).locks << q.value(1).toString();
    }
    {
        // A download counts for its device's site when the device has one, otherwise for the site
        // stored on the download itself.
        ArchiveSql q(m_archive,
                     QStringLiteral("SELECT COALESCE(v.site_id, d.site_id), count(*), "
                                    "max(d.downloaded_at) FROM downloads d LEFT JOIN devices v ON "
                                    "v.id = d.device_id GROUP BY COALESCE(v.site_id, d.site_id)"));
        if (!q.ok())
            return false;
        while (q.next()) {
            ArchiveSite &site = siteAt(q.value(0));
            site.downloads += q.value(1).toInt();
            // Both += and qMax are needed because several grouped rows, a null id and unknown ids,
            // can all land in the unassigned entry.
            site.lastDownload = qMax(site.lastDownload, q.value(2).toLongLong());
        }
    }
    {
        ArchiveSql q(m_archive, QStringLiteral("SELECT v.site_id, sum(s.records) FROM segments s "
                                               "JOIN devices v ON v.id = s.device_id GROUP BY "
                                               "v.site_id"));
        if (!q.ok())
            return false;
        while (q.next())
            siteAt(q.value(0)).events += q.value(1).toInt();
    }
    if (unassigned.downloads > 0 || !unassigned.locks.isEmpty())
        sites << unassigned;
    return true;
}

bool ArchiveQueries::downloads(QVector<ArchiveDownload> &downloads)
{
    downloads.clear();
    // The left joins keep downloads without a device or site; their site name comes back null and
    // toString makes it empty.
    ArchiveSql q(m_archive,
                 QStringLiteral("SELECT d.id, s.name, d.serial, d.code, d.downloaded_at, d.events, "
                                "d.new_events FROM downloads d LEFT JOIN devices v ON v.id = "
                                "d.device_id LEFT JOIN sites s ON s.id = COALESCE(v.site_id, "
                                "d.site_id) ORDER BY d.id"));
    if (!q.ok())
        return false;
    while (q.next()) {
        ArchiveDownload d;
        d.id = q.value(0).toLongLong();
        d.site = q.value(1).toString();
        d.serial = q.value(2).toString();
        d.code = q.value(3).toInt();
        d.downloadedAt = q.value(4).toLongLong();
        d.events = q.value(5).toInt();
        d.newEvents = q.value(6).toInt();
        downloads << d;
    }
    return true;
}

namespace {
// The devices a query of "id, code, serial" rows names.
bool selectDevices(ArchiveDatabase &archive, const QString &statement, const QVariantList &values,
                   QVector<ArchiveDevice> &devices)
{
    devices.clear();
    ArchiveSql q(archive, statement, values);
    if (!q.ok())
        return false;
    while (q.next())
        devices << ArchiveDevice{q.value(0).toLongLong(), q.value(1).toInt(),
                                 q.value(2).toString()};
    return true;
}
} // namespace

bool ArchiveQueries::devicesOfSiteId(qint64 siteId, QVector<ArchiveDevice> &devices)
{
    return selectDevices(
        m_archive,
        QStringLiteral("SELECT id, code, serial FROM devices WHERE site_id = ? ORDER BY id"),
        {siteId}, devices);
}

bool ArchiveQueries::devicesOfSite(const QString &name, QVector<ArchiveDevice> &devices)
{
    devices.clear();
    ArchiveSql q(m_archive, QStringLiteral("SELECT id FROM sites WHERE name = ?"), {name});
    if (!q.ok())
        return false;
    // An id of 0 is taken as no such site and gives true with the empty list.
    const qint64 id = q.scalar(0).toLongLong();
    return id == 0 || devicesOfSiteId(id, devices);
}

bool ArchiveQueries::lockBySerial(const QString &serial, QVector<ArchiveDevice> &devices)
{
    return selectDevices(
        m_archive,
        QStringLiteral("SELECT id, code, serial FROM devices WHERE serial = ? AND code <> 126"),
        {serial}, devices);
}

namespace {

// One device's rows: its records decoded as one download, then the
// dynamic-user pass; the pass only changes users and drops rows, so the rows
// it keeps are found again in order.
QVector<ArchiveHistoryRow> decodeDevice(const ArchiveDevice &device, const QByteArray &records,
                                        const QVector<qint64> &downloadOf,
                                        const QVector<qint64> &timeOf,
                                        const QVector<bool> &warnedOf)
{
    AuditEventList keypad, decoded;
    // Only the keypad address is passed through; every other device code is decoded as 1.
    const quint8 code = device.code == KeypadAddress ? KeypadAddress : 1;
    AuditDecoder::decodeAuditImage(reinterpret_cast<const quint8 *>(records.constData()),
                                   records.size(), code, keypad, decoded);
    AuditEventList resolved = decoded;
    AuditDecoder::resolveDynamicUsers(resolved);
    QVector<ArchiveHistoryRow> rows;
    rows.reserve(resolved.size());
    int i = 0;
    for (const AuditEvent &e : resolved) {
        // Walks decoded forward to the row with the same time and event as each kept row; the pass
        // keeps order and only drops rows, so i never goes back. Example: decoded A,B,C and
        // resolved A,C: A matches at 0, then i skips B to reach C at 2.
        while (i < decoded.size() && (decoded[i].time != e.time || decoded[i].event != e.event))
            ++i;
        // qMin keeps the index inside decoded if no row matches, and value() gives defaults for an
        // index out of range.
        const int at = qMin(i, decoded.size() - 1);
        rows.append({e, downloadOf.value(at), timeOf.value(at), device.serial, warnedOf.value(at)});
        ++i;
    }
    return rows;
}

} // namespace

bool ArchiveQueries::history(const QVector<ArchiveDevice> &devices,
                             QVector<ArchiveHistoryRow> &rows)
{
    rows.clear();
    QVector<QVector<ArchiveHistoryRow>> perDevice;
    for (const ArchiveDevice &device : devices) {
        ArchiveSql q(m_archive,
                     QStringLiteral("SELECT s.data, s.download_id, d.downloaded_at, d.warning "
                                    "FROM segments s JOIN downloads d ON d.id = s.download_id "
                                    "WHERE s.device_id = ? ORDER BY s.ord"),
                     {device.id});
        if (!q.ok())
            return false;
        QByteArray records;
        QVector<qint64> downloadOf, timeOf;
        QVector<bool> warnedOf;
        while (q.next()) {
            const QByteArray data = q.value(0).toByteArray();
            // A segment's download id, time and warning flag are repeated once per record, so
            // index k of these vectors describes record k of records.
            const int count = data.size() / HistoryAlignment::RecordSize;
            records += data;
            downloadOf.insert(downloadOf.size(), count, q.value(1).toLongLong());
            timeOf.insert(timeOf.size(), count, q.value(2).toLongLong());
            // Any warning text marks that download as one that had trouble on the line.
            warnedOf.insert(warnedOf.size(), count, !q.value(3).toString().isEmpty());
        }
        perDevice << decodeDevice(device, records, downloadOf, timeOf, warnedOf);
    }
    // One device needs no merge; with no devices the merge loop below ends at once and rows stays
    // empty.
    if (perDevice.size() == 1) {
        rows = perDevice.first();
        return true;
    }
    // Several devices: merged newest first. A row without a time stays
    // where its own device puts it; on equal times the earlier device first.
    int total = 0;
    for (const auto &list : perDevice)
        total += list.size();
    rows.reserve(total);
    QVector<int> at(perDevice.size(), 0);
    // Each pass takes the head with the greatest time, and a head with time 0 at once; the strict
    // > keeps the earlier device on equal times. Example: heads at 50, 0 and 70 in devices 0, 1,
    // 2: device 0 is best at 50, then device 1's 0 is taken immediately.
    for (;;) {
        int best = -1;
        for (int d = 0; d < perDevice.size(); ++d) {
            if (at[d] >= perDevice[d].size())
                continue;
            const qint64 t = perDevice[d][at[d]].event.time;
            if (t == 0) {
                best = d;
                break;
            }
            if (best < 0 || t > perDevice[best][at[best]].event.time)
                best = d;
        }
        if (best < 0)
            break;
        rows.append(perDevice[best][at[best]++]);
    }
    return true;
}

bool ArchiveQueries::fileOf(qint64 downloadId, QByteArray &bytes)
{
    ArchiveSql q(m_archive, QStringLiteral("SELECT file FROM downloads WHERE id = ?"),
                 {downloadId});
    if (!q.ok())
        return false;
    // An unknown id is no error: true with empty bytes.
    bytes = q.next() ? q.value(0).toByteArray() : QByteArray();
    return true;
}

bool ArchiveQueries::renameSite(qint64 siteId, const QString &name)
{
    // The reserved name is refused before any transaction starts.
    if (isReservedSiteName(name)) {
        m_archive.setError(reservedSiteNameText(name));
        return false;
    }
    if (!m_archive.beginWrite())
        return false;
    if (!ArchiveSql(m_archive, QStringLiteral("UPDATE sites SET name = ? WHERE id = ?"),
                    {name, siteId})
             .ok()) {
        // The update's message is kept across the rollback so that it is what errorString()
        // reports.
        const QString error = m_archive.errorString();
        m_archive.rollback();
        m_archive.setError(error);
        return false;
    }
    // commit() reports its own failure and rolls back.
    return m_archive.commit();
}
