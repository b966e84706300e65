// Two or three download files of one lock into the archive, in every order
// of arrival: the merged history (its records, their order and each one's
// first download time) must be the same for every order.
//
// The input is a pool of raw 8-byte records and a few windows into it, so
// that the files overlap the way real downloads do, with whatever repeated,
// undated or disordered records the fuzzer finds.
#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "audit/heldaudit.h"
#include "documents/auditfile.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace {

struct Input
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    int byte() { return at < size ? data[at++] : 0; }
};

QByteArray downloadFile(const QByteArray &records, int day, int minute)
{
    AuditFileData data;
    data.kind = AuditFile::KindDownload;
    data.device = 1;
    QByteArray audit = records;
    audit.append(QByteArray(AuditFile::StoredAuditSize - audit.size(), '\0'));
    data.auditImage = audit;
    QByteArray timeLock(HeldAudit::TimeLockImageSize, '\0');
    HeldAudit::resetTimeLock(reinterpret_cast<quint8 *>(timeLock.data()));
    data.timeLock = timeLock;
    QByteArray identity(256, ' ');
    const char when[6] = {24, char(1 + day % 12), char(1 + day % 28), 10, char(minute % 60), 0};
    std::memcpy(identity.data(), when, 6);
    std::memcpy(identity.data() + 6, "KST1 v3.12 KESTREL14/03/23      ", 32);
    std::memcpy(identity.data() + 38, "F1", 2);
    data.identity = identity;
    return AuditFileWriter::toBytes(data);
}

struct Row
{
    qint64 time;
    int event;
    int user;
    qint64 firstSeen;
    bool operator==(const Row &o) const
    {
        return time == o.time && event == o.event && user == o.user && firstSeen == o.firstSeen;
    }
};

QVector<Row> importAll(const QString &location, const QVector<QByteArray> &files,
                       const QVector<int> &order)
{
    QVector<Row> rows;
    ArchiveDatabase archive(location);
    if (!archive.open())
        abort();
    // Speed only: the fuzzer needs no durable writes.
    QSqlQuery(archive.database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    ArchiveImporter importer(archive);
    for (int i : order)
        if (importer.import({files[i], {}, {}}).status == ArchiveImportResult::Failed)
            abort();
    ArchiveQueries queries(archive);
    QVector<ArchiveDevice> devices;
    QVector<ArchiveHistoryRow> history;
    if (!queries.lockBySerial(QStringLiteral("F1"), devices) || !queries.history(devices, history))
        abort();
    for (const ArchiveHistoryRow &r : history)
        rows.append({r.event.time, int(r.event.event), r.event.user, r.firstSeen});
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in{data, size};
    const int count = 2 + in.byte() % 2;
    struct Window
    {
        int from, length, day;
    };
    QVector<Window> windows;
    for (int i = 0; i < count; ++i)
        windows.append({in.byte(), 1 + in.byte() % 64, in.byte()});
    // The rest is the pool, newest record first.
    QByteArray pool(reinterpret_cast<const char *>(data + in.at), int(size - in.at));
    pool.truncate(pool.size() / 8 * 8);
    const int poolRecords = pool.size() / 8;
    if (poolRecords == 0)
        return 0;
    QVector<QByteArray> files;
    for (int i = 0; i < windows.size(); ++i) {
        const Window &w = windows[i];
        const int from = w.from % poolRecords;
        QByteArray records = pool.mid(from * 8, std::min(w.length, poolRecords - from) * 8);
        // A record of zeros ends a download's list: the file holds what comes before it.
        files << downloadFile(records, w.day, i);
    }
    static QTemporaryDir folder;
    static int round = 0;
    QVector<int> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<Row> first;
    bool have = false;
    do {
        const QString location = folder.path() + QStringLiteral("/a%1.sqlite").arg(round++);
        const QVector<Row> rows = importAll(location, files, order);
        QFile::remove(location);
        if (!have) {
            first = rows;
            have = true;
        } else if (!(rows == first)) {
            abort();
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return 0;
}
