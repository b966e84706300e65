// Writes a few well-formed inputs as starting points for the fuzzers:
//   make_seeds FOLDER   ->  FOLDER/fuzz_auditfile/*, FOLDER/fuzz_keyimage/*,
//                           FOLDER/fuzz_archiveorder/*
#include "audit/dallaskeyimage.h"
#include "audit/heldaudit.h"
#include "documents/auditfile.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// Failures are only reported on stderr, and a partial write counts as one; main goes on with the
// remaining seeds and still returns 0.
void write(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

// Two bytes, high byte first, keeping only the low 16 bits of v: be16(85) gives 0x00 0x55 and
// be16(73) gives 0x00 0x49.
QByteArray be16(int v)
{
    return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v));
}

// A key's data image: header, download time, lock identity, keypad identity,
// a lock and a keypad audit block, end mark.
QByteArray keyData()
{
    QByteArray raw(DallasKey::RawSize, '\0');
    DallasKey::buildEmptyKeyImage(DallasKey::VardaMarker, reinterpret_cast<quint8 *>(raw.data()));
    // Only the 32-byte header of the empty image is kept; fillKey also starts its data with the
    // key's first 32 bytes.
    QByteArray d = raw.left(32);
    // Ten bytes of download time in the layout fillKey writes at offset 32: four fixed bytes, then
    // year minus 2000, month, day, hour, minute and second.
    d += QByteArray("\x00\x40\x00\x00\x15\x04\x1e\x0e\x0f\x10", 10);
    QByteArray lock(84, '\0');
    std::memcpy(lock.data() + 3, "SN1234567", 9);
    // Each block is a zero byte, a type byte (0x42 for identity, 0x41 for audit), a big-endian
    // length, the device byte, then the body. The length counts the device byte plus the body, so
    // 85 is the 84-byte lock identity plus one.
    d += QByteArray(1, '\0') + QByteArray(1, char(0x42)) + be16(85) + QByteArray(1, char(1)) + lock;
    QByteArray records;
    // Twelve six-byte records (four time bytes, event, user) that differ only in their last two
    // bytes, so records.size() is 72 and each audit block's length field is 73.
    for (int i = 0; i < 12; ++i)
        records +=
            QByteArray("\x29\xb9\x27\x00", 4) + QByteArray(1, char(5 + i)) + QByteArray(1, char(i));
    d += QByteArray(1, '\0') + QByteArray(1, char(0x41)) + be16(records.size() + 1) +
         QByteArray(1, char(1)) + records;
    d += QByteArray(1, '\0') + QByteArray(1, char(0x42)) + be16(33) + QByteArray(1, char(126)) +
         QByteArray("KP1 v1.23 ABCDEFG12/05/17").leftJustified(32, '\0');
    d += QByteArray(1, '\0') + QByteArray(1, char(0x41)) + be16(records.size() + 1) +
         QByteArray(1, char(126)) + records;
    // Two zero bytes close the block list, as fillKey's end mark does.
    d += QByteArray(2, '\0');
    return d;
}

QByteArray rawKey(const QByteArray &data)
{
    // Blocks the data never reaches keep DallasKey::UnwrittenByte. The loop runs once per started
    // BlockDataSize chunk, so data one byte longer than a chunk fills two blocks.
    QByteArray raw(DallasKey::RawSize, char(DallasKey::UnwrittenByte));
    for (int k = 0; k * DallasKey::BlockDataSize < data.size(); ++k) {
        quint8 *block = reinterpret_cast<quint8 *>(raw.data()) + k * DallasKey::BlockSize;
        std::memset(block, 0, DallasKey::BlockSize);
        const QByteArray part = data.mid(k * DallasKey::BlockDataSize, DallasKey::BlockDataSize);
        std::memcpy(block, part.constData(), size_t(part.size()));
        // The check word is the complement of the block's word sum, stored high byte first in the
        // block's last two bytes.
        const quint16 check = quint16(~DallasKey::wordSum(block, DallasKey::BlockDataSize));
        block[126] = quint8(check >> 8);
        block[127] = quint8(check);
    }
    return raw;
}

QByteArray downloadImage(int records)
{
    // The image stays zero past the last record.
    QByteArray image(HeldAudit::AuditImageSize, '\0');
    for (int i = 0; i < records; ++i) {
        // The fields cycle with i so that the records differ: i = 13 gives 18, 2, 14, 13, 13, 13,
        // 13, 13.
        const char r[8] = {18,           char(1 + i % 12), char(1 + i % 28), char(i % 24),
                           char(i % 60), char(i % 60),     char(i % 256),    char(i % 100)};
        std::memcpy(image.data() + i * 8, r, 8);
    }
    return image;
}

// Windows into a pool of dated records (see fuzz_archiveorder.cpp): three
// overlapping windows, and two that a repeated record joins.
QByteArray archiveOrderSeed(bool twins)
{
    // Seed layout: one flag byte, nine window bytes, then 90 records of eight bytes, 730 bytes in
    // all.
    QByteArray seed;
    seed += twins ? char(0) : char(1); // 2 or 3 files
    const char windows[9] = {0, 30, 5, 20, 30, 2, 40, 30, 9};
    seed += QByteArray(windows, 9);
    const QByteArray pool = downloadImage(90).left(90 * 8);
    seed += pool;
    if (twins)
        seed.replace(10 + 25 * 8, 8, pool.mid(24 * 8, 8));
    return seed;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a folder argument nothing is written and the exit code is 2.
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder + QStringLiteral("/fuzz_auditfile"));
    QDir().mkpath(folder + QStringLiteral("/fuzz_keyimage"));
    QDir().mkpath(folder + QStringLiteral("/fuzz_archiveorder"));
    write(folder + QStringLiteral("/fuzz_archiveorder/windows"), archiveOrderSeed(false));
    write(folder + QStringLiteral("/fuzz_archiveorder/twins"), archiveOrderSeed(true));

    const QByteArray data = keyData();
    // A leading byte of 1 marks the data-image seed and 0 the raw-block seed.
    write(folder + QStringLiteral("/fuzz_keyimage/data"), QByteArray(1, char(1)) + data);
    write(folder + QStringLiteral("/fuzz_keyimage/raw"), QByteArray(1, char(0)) + rawKey(data));

    AuditFileData key;
    key.kind = AuditFile::KindKey;
    key.caption = QStringLiteral("Download time and date: 30/04/2021 14.15.16");
    key.keyImage = rawKey(data);
    write(folder + QStringLiteral("/fuzz_auditfile/key.aud"), AuditFileWriter::toBytes(key));

    AuditFileData download;
    download.kind = AuditFile::KindDownload;
    download.combinedPeriods = true;
    download.caption = QStringLiteral("Caption");
    download.device = 126;
    // The time-lock image starts from HeldAudit's reset state; afterwards only its first four
    // bytes and the ClosingPeriods and DaylightSaving fields are changed.
    QByteArray timeLock(TimeLockImage::Size, '\0');
    HeldAudit::resetTimeLock(reinterpret_cast<quint8 *>(timeLock.data()));
    timeLock.replace(0, 4, QByteArray("\x30\x08\x00\x12", 4));
    timeLock.replace(TimeLockImage::ClosingPeriods, 8,
                     QByteArray("\x9c\x1c\x00\x12\x1a\x8c\x00\x08", 8));
    timeLock.replace(TimeLockImage::DaylightSaving, 5, QByteArray("\x1f\x03\x1b\x0a\x18", 5));
    download.timeLock = timeLock;
    download.identity = QByteArray(256, '5');
    download.auditImage = downloadImage(40);
    write(folder + QStringLiteral("/fuzz_auditfile/download.aud"),
          AuditFileWriter::toBytes(download));
    // The same download again, now with 5700 records, that is 45600 bytes of audit image.
    download.auditImage = downloadImage(5700);
    write(folder + QStringLiteral("/fuzz_auditfile/extension.aud"),
          AuditFileWriter::toBytes(download));
    return 0;
}
