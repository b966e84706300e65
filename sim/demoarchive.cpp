/*
 * Fills an archive with past downloads of the demonstration installation. seedDemoArchive opens
 * the archive and, for each of two visit days, builds one download file per lock and one for the
 * keypad with visitFile. Each file is imported through ArchiveImporter under demoSiteName.
 * visitFile keeps the device records up to the visit's minute and adds a reset time-lock image, an
 * identity image made of a timestamp and identity texts, and a caption, then serialises it all
 * with AuditFileWriter. The first failed import stops seeding and its message goes to error.
 */
#include "demoarchive.h"

#include "audit/auditdecoder.h"

#include "installation.h"
#include "simulation.h"

#include "archive/archivedatabase.h"
#include "archive/archiveimport.h"
#include "audit/heldaudit.h"
#include "documents/auditfile.h"
#include "protocol/frames.h"
#include "protocol/lockfamily.h"

#include <QDateTime>

#include <cstring>

namespace Sim {

namespace {

QByteArray recordBytes(const AuditRecord &r)
{
    return AuditDecoder::encodeDownloadRecord(r.time, r.event, r.user);
}

// The download file a visit at `when` would have saved: the device's records
// up to that moment, newest first.
QByteArray visitFile(const QVector<AuditRecord> &audit, const QByteArray &lockText,
                     const QByteArray &keypadText, bool keypad, const QDateTime &when)
{
    // Seconds are dropped, so a record at 9:30:30 is left out of a file cut at 9:30.
    const DeviceTime cut = deviceTime(when.date().year(), when.date().month(), when.date().day(),
                                      when.time().hour(), when.time().minute());
    QByteArray records;
    // The audit is newest first, so the kept records are the newest ones up to the cut.
    for (const AuditRecord &r : audit)
        if (r.time <= cut && records.size() < AuditFile::StoredAuditSize)
            records += recordBytes(r);
    AuditFileData data;
    data.kind = AuditFile::KindDownload;
    data.device = keypad ? KeypadAddress : 1;
    // Zeros pad the image to StoredAuditSize.
    data.auditImage = records + QByteArray(AuditFile::StoredAuditSize - records.size(), '\0');
    QByteArray timeLock(TimeLockImage::Size, '\0');
    HeldAudit::resetTimeLock(reinterpret_cast<quint8 *>(timeLock.data()));
    data.timeLock = timeLock;
    QByteArray identity(HeldAudit::IdentityImageSize, '\0');
    // The identity image starts with year minus 2000, month, day, hour, minute and second. The
    // keypad text follows at byte 6 and, for locks, the lock text from byte 38.
    const int t[6] = {when.date().year() - 2000, when.date().month(),  when.date().day(),
                      when.time().hour(),        when.time().minute(), when.time().second()};
    for (int i = 0; i < 6; ++i)
        identity[i] = char(t[i]);
    std::memcpy(identity.data() + 6, keypadText.constData(), size_t(qMin(32, keypadText.size())));
    if (!keypad)
        std::memcpy(identity.data() + 38, lockText.constData(),
                    size_t(qMin(HeldAudit::IdentityImageSize - 38, lockText.size())));
    data.identity = identity;
    data.caption = QStringLiteral("Download time and date: ") +
                   when.toString(QStringLiteral("dd/MM/yyyy HH.mm.ss"));
    return AuditFileWriter::toBytes(data);
}

} // namespace

QString demoSiteName()
{
    return QStringLiteral("Brinvale demo branch");
}

bool seedDemoArchive(const QString &location, QString *error)
{
    ArchiveDatabase archive(location);
    if (!archive.open()) {
        if (error)
            *error = archive.errorString();
        return false;
    }
    const Installation inst = Simulation::demoInstallation();
    const QByteArray keypadText = inst.keypad.memory(0xF0, 0, 32);
    // The family's seed feeds the identity reply's CRC; mid drops the reply header so only the
    // identity text remains.
    const quint8 seed = CrcSeed::forFamily(inst.family);
    ArchiveImporter importer(archive);
    const QDate visits[] = {QDate(2024, 3, 14), QDate(2024, 5, 14)};
    for (const QDate &day : visits) {
        // On each day the three lock files are stamped 9:30, 9:31 and 9:32 and the keypad file
        // 9:33.
        int minute = 0;
        auto import = [&](const QByteArray &bytes) {
            ArchiveImportRequest request;
            request.fileBytes = bytes;
            request.site = demoSiteName();
            const ArchiveImportResult r = importer.import(request);
            if (r.status == ArchiveImportResult::Failed && error)
                *error = r.error;
            return r.status != ArchiveImportResult::Failed;
        };
        for (const Lock &lock : inst.locks) {
            const QDateTime when(day, QTime(9, 30 + minute++), Qt::UTC);
            const QByteArray lockText = lock.identityReply(seed).mid(BusReply::IdentityData);
            if (!import(visitFile(lock.audit, lockText, keypadText, false, when)))
                return false;
        }
        const QDateTime when(day, QTime(9, 30 + minute), Qt::UTC);
        if (!import(visitFile(inst.keypad.audit, QByteArray(), keypadText, true, when)))
            return false;
    }
    return true;
}

} // namespace Sim
