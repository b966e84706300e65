// The audit file: both kinds written and read back byte for byte, damaged and
// truncated files, the extension for long downloads, and Save and Open in the
// window.
#include "auditfixtures.h"
#include "filelimits.h"
#include "testsupport.h"

#include "audit/auditdecoder.h"
#include "documents/auditdocument.h"
#include "mainwindow/mainwindow.h"
#include "widgets/filedialogs.h"

#include <QCryptographicHash>
#include <QtTest>

#include <sys/stat.h>

// Registers the enum with the meta-type system so it can be a column type in
// inputsThatAreNoFiles_data.
Q_DECLARE_METATYPE(PathCheck::Problem)

using namespace Fixtures;

namespace {

// Builds a download file with device 126, `records` lock records and an identity with a keypad
// name, a lock serial, a 91-byte table and a download time.
AuditFileData downloadFile(int records, const QString &caption = QStringLiteral("Caption"))
{
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = caption;
    d.device = 126;
    // The image can hold more than the 45000 bytes of the main part; longer images are what the
    // extension tests use.
    d.auditImage = downloadImage(records);
    QByteArray timeLock = emptyTimeLock();
    // Sets the first four bytes of an otherwise empty time lock so that it is not all zero and a
    // change to it can be seen.
    timeLock.replace(0, 4, bytes({0, 8, 0, 12}));
    d.timeLock = timeLock;
    d.identity = identityImage("KP1 v1.23 ABCDEFG12/05/17", "123456789", QByteArray(91, '5'),
                               bytes({18, 3, 5, 17, 4, 9}));
    return d;
}

// Builds a key file of 40 records, each 60 seconds older than the one before, all with event 5 and
// user 3.
AuditFileData keyFile(const QString &caption = QStringLiteral("Key caption"))
{
    AuditFileData d;
    d.kind = AuditFile::KindKey;
    d.caption = caption;
    QVector<QByteArray> records;
    for (int i = 0; i < 40; ++i)
        records << keyRecord(700000000 - 60 * i, 5, 3);
    // The key image is a header, a time block, a lock identity block and an audit block from
    // device 1, with two zero bytes after them.
    d.keyImage = rawKeyImage(keyHeader() + timeBlock(2021, 4, 30, 14, 15, 16) +
                             lockIdentityBlock() + auditBlock(1, records) + QByteArray(2, '\0'));
    return d;
}

// Returns -1 when the document refuses the bytes, so a failed load never looks like a count of
// zero.
int readRecords(const QByteArray &file)
{
    AuditDocument document;
    if (!document.loadBytes(file))
        return -1;
    return document.recordCount();
}

// XOR with 0x5A always changes the byte, so a checked part of the file is always damaged.
QByteArray flipped(QByteArray b, int offset)
{
    b[offset] = char(b[offset] ^ 0x5A);
    return b;
}

} // namespace

class TestAuditFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void flippedByte_data();
    void flippedByte();
    void truncated_data();
    void truncated();
    void kindByte_data();
    void kindByte();
    void longCaption();
    void reservedByteRecordsCombinedLayout();
    void longDownloadUsesTheExtension();
    void extensionOnlyWhenNeeded_data();
    void extensionOnlyWhenNeeded();
    void extensionDamaged_data();
    void extensionDamaged();
    void cutExtension_data();
    void cutExtension();
    void captionLikeByteOrderMark_data();
    void captionLikeByteOrderMark();
    void fullDiskKeepsOlderFile_data();
    void fullDiskKeepsOlderFile();
    void outputsThatAreNoFiles_data();
    void outputsThatAreNoFiles();
    void inputsThatAreNoFiles_data();
    void inputsThatAreNoFiles();

    void windowSaveAndOpen_data();
    void windowSaveAndOpen();
    void windowSaveNothingWithoutEvents();
    void windowOpenCancelledKeepsTheAudit();
    void windowShowsZeroBytesAsNothing();
    void windowInvalidFile();
    void windowCutExtension();
    void windowUnwritableTarget();
    void windowFailedSaveKeepsOlderFile();
    void windowLongCaption();
    void windowLongDownloadSavedWhole();
    void windowSaveOnFullDisk();
};

void TestAuditFile::roundTrip_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("size");
    // The byte count for a key file with an empty caption; each caption adds 2 bytes per UTF-16
    // unit, e.g. 43 units add 86.
    QTest::newRow("key, empty caption") << true << QString() << 8211;
    QTest::newRow("key") << true << "Download time and date: 05/03/2018 17.04.09" << 8211 + 86;
    QTest::newRow("download, empty caption") << false << QString() << 46247;
    // 35 units, so 70 bytes.
    QTest::newRow("download") << false << "Data e ora del download: 05/03/2018" << 46247 + 70;
    // 14 Cyrillic units: 28 bytes, the same as any other 14 units.
    QTest::newRow("download, non-Latin caption")
        << false << QStringLiteral("Время загрузки") << 46247 + 28;
}

void TestAuditFile::roundTrip()
{
    QFETCH(bool, key);
    QFETCH(QString, caption);
    QFETCH(int, size);
    // 300 download records take 2400 bytes, well inside the 45000-byte main image, so no extension
    // is written.
    const AuditFileData data = key ? keyFile(caption) : downloadFile(300, caption);
    const QByteArray bytes = AuditFileWriter::toBytes(data);
    QCOMPARE(bytes.size(), size);
    // Byte 0 is the kind (1 key, 2 download), byte 1 the reserved byte and byte 2 the caption
    // length in bytes.
    QCOMPARE(quint8(bytes[0]), quint8(key ? 1 : 2));
    QCOMPARE(quint8(bytes[1]), quint8(0));
    QCOMPARE(quint8(bytes[2]), quint8(caption.size() * 2));
    // The digest is the MD5 of the main image and ends the file.
    const QByteArray main = key ? data.keyImage : data.auditImage.left(45000);
    // Only the first 45000 bytes of a download image form its main part, so the digest is taken
    // over those.
    QCOMPARE(bytes.right(16), QCryptographicHash::hash(main, QCryptographicHash::Md5));

    AuditFileReader reader;
    QVERIFY2(reader.read(bytes), qPrintable(reader.detail()));
    const AuditFileData &back = reader.data();
    QCOMPARE(back.caption, caption);
    QCOMPARE(back.isKeyFile(), key);
    if (key) {
        QCOMPARE(back.keyImage, data.keyImage);
    } else {
        QCOMPARE(back.device, quint8(126));
        QCOMPARE(back.auditImage, data.auditImage.left(45000));
        QCOMPARE(back.timeLock, data.timeLock);
        QCOMPARE(back.identity, data.identity);
    }
    // Writing what was read gives the same bytes, so nothing is lost or changed by a round trip.
    QCOMPARE(AuditFileWriter::toBytes(back), bytes);
    // Counts the records as the document reads them, not as the reader stores them.
    QCOMPARE(readRecords(bytes), key ? 40 : 300);
}

void TestAuditFile::flippedByte_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("offset"); // from the end of the caption (N = 14)
    QTest::addColumn<bool>("valid");
    // 3 header bytes and a 7-unit caption of 14 bytes: offset n is the device byte and n + 1 the
    // first byte of the audit image.
    const int n = 3 + 14;
    QTest::newRow("audit image, first byte") << false << n + 1 << false;
    QTest::newRow("audit image, last byte") << false << n + 45000 << false;
    // Past the 100 records but inside the 45000 bytes, so the digest still covers it.
    QTest::newRow("audit image, beyond the records") << false << n + 30000 << false;
    // The last byte of the file, inside the digest.
    QTest::newRow("digest") << false << 46247 + 14 - 1 << false;
    // The time lock and the identity lie outside the digest, so damage there still reads.
    QTest::newRow("identity") << false << n + 1 + 45000 + 971 + 100 << true;
    QTest::newRow("time lock") << false << n + 1 + 45000 + 5 << true;
    QTest::newRow("device byte") << false << n << true;
    // Offset 5 is inside the caption, which the digest does not cover either.
    QTest::newRow("caption") << false << 5 << true;
    // The reserved byte is not checked: bit 1 announcing an extension the
    // file lacks leaves its records readable (see cutExtension).
    QTest::newRow("reserved") << false << 1 << true;
    // In a key file, the key image is the part the digest covers.
    QTest::newRow("key image") << true << n + 4000 << false;
    // The first byte of the digest that ends the key file.
    QTest::newRow("key digest") << true << 8211 + 14 - 16 << false;
}

void TestAuditFile::flippedByte()
{
    QFETCH(bool, key);
    QFETCH(int, offset);
    QFETCH(bool, valid);
    const QString caption = QStringLiteral("Seven c");
    const QByteArray bytes =
        AuditFileWriter::toBytes(key ? keyFile(caption) : downloadFile(100, caption));
    AuditFileReader reader;
    // A damaged byte in a checked part makes read fail with the generic message; in the other rows
    // it succeeds with no error.
    QCOMPARE(reader.read(flipped(bytes, offset)), valid);
    QCOMPARE(reader.hasError(), !valid);
    if (!valid)
        QCOMPARE(reader.errorString(), QStringLiteral("File not valid"));
}

void TestAuditFile::truncated_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("keep"); // bytes kept; negative counts from the end
    for (bool key : {false, true}) {
        const char *kind = key ? "key" : "download";
        // Cuts range from nothing and the header alone to all but the last byte.
        for (int keep : {0, 1, 2, 3, 10, 17, 18, 5000, -17, -16, -1})
            QTest::addRow("%s, keep %d", kind, keep) << key << keep;
    }
    // Negative counts cut inside the later download parts.
    QTest::newRow("download, inside identity") << false << -100;
    QTest::newRow("download, inside time lock") << false << -800;
}

void TestAuditFile::truncated()
{
    QFETCH(bool, key);
    QFETCH(int, keep);
    const QByteArray bytes = AuditFileWriter::toBytes(
        key ? keyFile(QStringLiteral("Seven c")) : downloadFile(100, QStringLiteral("Seven c")));
    // A negative keep cuts that many bytes from the end, e.g. -16 leaves everything but the
    // digest.
    const QByteArray cut = keep >= 0 ? bytes.left(keep) : bytes.left(bytes.size() + keep);
    AuditFileReader reader;
    QVERIFY(!reader.read(cut));
    QCOMPARE(reader.errorString(), QStringLiteral("File not valid"));
    // The same through a file on disk.
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/cut.aud");
    // readFile must fail on the same bytes from disk as read does in memory.
    QVERIFY(writeAll(name, cut));
    QVERIFY(!AuditFileReader().readFile(name));
}

void TestAuditFile::kindByte_data()
{
    QTest::addColumn<bool>("keyContent");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("valid");
    // Anything but 1 is read as a download file and holds when it is one.
    QTest::newRow("download content, kind 3") << false << 3 << true;
    QTest::newRow("download content, kind 0") << false << 0 << true;
    // A kind of 1 makes the reader take the download bytes as a key file, and they do not read.
    QTest::newRow("download content, kind 1") << false << 1 << false;
    QTest::newRow("key content, kind 2") << true << 2 << false;
}

void TestAuditFile::kindByte()
{
    QFETCH(bool, keyContent);
    QFETCH(int, kind);
    QFETCH(bool, valid);
    // Only the kind byte is changed; the rest is a valid file of the other sort.
    QByteArray bytes = AuditFileWriter::toBytes(keyContent ? keyFile() : downloadFile(10));
    bytes[0] = char(kind);
    AuditFileReader reader;
    QCOMPARE(reader.read(bytes), valid);
}

void TestAuditFile::longCaption()
{
    // 70 units: cut to 63 so the length byte (read back signed) holds it.
    const QString caption = QString(70, QLatin1Char('x'));
    QByteArray bytes = AuditFileWriter::toBytes(downloadFile(5, caption));
    // 63 units written as 126 bytes, the largest even length a signed byte can hold.
    QCOMPARE(quint8(bytes[2]), quint8(126));
    QCOMPARE(bytes.size(), 46247 + 126);
    AuditFileReader reader;
    QVERIFY(reader.read(bytes));
    // The cut caption is what comes back, not the 70 units given.
    QCOMPARE(reader.data().caption, QString(63, QLatin1Char('x')));

    // Never half a character: a pair cut in two loses its high half as well.
    const QString pairs = QString(62, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x94\x92") +
                          QStringLiteral("zz");
    // 62 units then a surrogate pair: a cut at 63 would split the pair, so both of its halves are
    // dropped.
    QVERIFY(reader.read(AuditFileWriter::toBytes(keyFile(pairs))));
    QCOMPARE(reader.data().caption, QString(62, QLatin1Char('y')));

    // A length byte of 0x80 or more is negative: not a file we can read.
    bytes[2] = char(0x80);
    // The same file with only the length byte changed fails, so the failure comes from the length
    // byte alone.
    QVERIFY(!reader.read(bytes));
}

void TestAuditFile::reservedByteRecordsCombinedLayout()
{
    AuditFileData d = downloadFile(5);
    d.combinedPeriods = true;
    QByteArray bytes = AuditFileWriter::toBytes(d);
    // combinedPeriods is the lowest bit of the reserved byte; no other bit is set for a short
    // download.
    QCOMPARE(quint8(bytes[1]), quint8(0x01));
    AuditFileReader reader;
    QVERIFY(reader.read(bytes));
    QVERIFY(reader.data().combinedPeriods);
    // A key file has no programme: the byte stays 0.
    AuditFileData k = keyFile();
    k.combinedPeriods = true;
    // The flag is ignored for key files.
    QCOMPARE(quint8(AuditFileWriter::toBytes(k)[1]), quint8(0));
}

void TestAuditFile::longDownloadUsesTheExtension()
{
    const AuditFileData data = downloadFile(15000);
    const QByteArray bytes = AuditFileWriter::toBytes(data);
    // 15000 records are 120000 bytes; 45000 go in the main image and 75000 in the extension.
    const int n = 14, base = 46247 + n, length = 15000 * 8 - 45000;
    // The extension is 4 magic bytes, a version byte, a 4-byte length, the data and a 16-byte
    // digest.
    QCOMPARE(bytes.size(), base + 9 + length + 16);
    QCOMPARE(bytes.mid(base, 4), QByteArray("VKLX"));
    QCOMPARE(quint8(bytes[base + 4]), quint8(1));
    // 75000 as a 4-byte big-endian number, 0x000124F8.
    QCOMPARE(bytes.mid(base + 5, 4), Fixtures::bytes({0x00, 0x01, 0x24, 0xF8})); // 75000
    QCOMPARE(bytes.right(16),
             QCryptographicHash::hash(data.auditImage.left(120000), QCryptographicHash::Md5));

    AuditFileReader reader;
    QVERIFY(reader.read(bytes));
    QCOMPARE(reader.extension(), AuditFileReader::Extension::Valid);
    // The reader rejoins both parts into one image.
    QCOMPARE(reader.data().auditImage, data.auditImage.left(120000));
    QCOMPARE(readRecords(bytes), 15000);
    QCOMPARE(AuditFileWriter::toBytes(reader.data()), bytes);

    // A reader of the plain format stops at the first digest; the reserved
    // byte tells it that an extension was written.
    QCOMPARE(quint8(bytes[1]), AuditFile::ReservedExtensionFollows);
}

void TestAuditFile::cutExtension_data()
{
    QTest::addColumn<bool>("announced"); // reserved bit 1 as written
    QTest::addColumn<bool>("cut");       // cut exactly where the extension begins
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extension"); // AuditFileReader::Extension
    // The enum is stored as int so the columns need no meta type of their own.
    const int none = int(AuditFileReader::Extension::None);
    const int valid = int(AuditFileReader::Extension::Valid);
    const int missing = int(AuditFileReader::Extension::Missing);
    // The mark is no check: a file cut where its extension begins keeps its
    // first 5625 records and says that the rest is missing.
    QTest::newRow("cut where the extension begins") << true << true << 5625 << missing;
    QTest::newRow("whole file") << true << false << 15000 << valid;
    // Files of older writers carry no mark: they read as they always did.
    QTest::newRow("older file, whole") << false << false << 15000 << valid;
    QTest::newRow("older file, plain part") << false << true << 5625 << none;
}

void TestAuditFile::cutExtension()
{
    QFETCH(bool, announced);
    QFETCH(bool, cut);
    QFETCH(int, records);
    QFETCH(int, extension);
    QByteArray bytes = AuditFileWriter::toBytes(downloadFile(15000));
    // Clearing the bit makes the file look like one from a writer that never marked its extension.
    if (!announced)
        bytes[1] = char(bytes[1] & ~AuditFile::ReservedExtensionFollows);
    if (cut)
        bytes.truncate(46247 + 14);
    AuditFileReader reader;
    QVERIFY(reader.read(bytes));
    QCOMPARE(readRecords(bytes), records);
    QCOMPARE(int(reader.extension()), extension);
}

void TestAuditFile::captionLikeByteOrderMark_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kept"); // code units that survive
    // A caption starting with a byte-order-mark-like unit keeps that unit; the whole 9 units come
    // back.
    QTest::newRow("U+FEFF first") << QStringLiteral("\uFEFFDownload") << 9;
    QTest::newRow("U+FFFE first") << QString(QChar(0xFFFE)) + QStringLiteral("Download") << 9;
    QTest::newRow("U+FEFF alone") << QStringLiteral("\uFEFF") << 1;
    QTest::newRow("U+FEFF inside") << QStringLiteral("a\uFEFFb") << 3;
    // 71 units in all; 62 of them come back.
    QTest::newRow("long, U+FEFF first")
        << QStringLiteral("\uFEFF") + QString(70, QLatin1Char('x')) << 62;
}

void TestAuditFile::captionLikeByteOrderMark()
{
    QFETCH(QString, caption);
    QFETCH(int, kept);
    for (bool key : {true, false}) {
        const QByteArray bytes =
            AuditFileWriter::toBytes(key ? keyFile(caption) : downloadFile(10, caption));
        // The length byte never goes above 126, whatever the caption.
        QVERIFY(quint8(bytes[2]) <= 126);
        AuditFileReader reader;
        QVERIFY(reader.read(bytes));
        // The reader gives back only the first `kept` units.
        QCOMPARE(reader.data().caption, caption.left(kept));
        // Saved again, the same bytes.
        QCOMPARE(AuditFileWriter::toBytes(reader.data()), bytes);
    }
}

void TestAuditFile::fullDiskKeepsOlderFile_data()
{
    QTest::addColumn<bool>("key");
    QTest::addColumn<int>("limit"); // bytes the disk takes
    // Small files stay in the write buffer until the commit.
    QTest::newRow("key file") << true << 4096;
    // A limit that leaves out the last bytes, so the failure comes late in the write.
    QTest::newRow("key file, all but the digest") << true << 8211 + 11 - 16;
    QTest::newRow("download file") << false << 20000;
}

void TestAuditFile::fullDiskKeepsOlderFile()
{
    QFETCH(bool, key);
    QFETCH(int, limit);
    // Each row writes to an empty folder holding only the older file, so the last check sees every
    // file the writer left.
    TestHome home;
    const QString name = home.path() + QStringLiteral("/a.aud");
    const QByteArray older = QByteArray("an older file");
    QVERIFY(writeAll(name, older));
    AuditFileWriter writer;
    bool written = true;
    {
        // The limit holds only inside this block, and is lifted before the files are checked.
        FileSizeLimit full(limit);
        QVERIFY(full.active());
        // A download file of 3000 records is larger than its 20000-byte limit.
        written = writer.writeFile(name, key ? keyFile() : downloadFile(3000));
    }
    QVERIFY(!written);
    QCOMPARE(writer.errorString(), QStringLiteral("Unable to save file"));
    QCOMPARE(readAll(name), older);
    // Hidden files are listed too, so a temporary file left beside the target would fail this.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.aud"});
}

void TestAuditFile::outputsThatAreNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
}

void TestAuditFile::outputsThatAreNoFiles()
{
    QFETCH(QString, kind);
    TestHome home;
    const QString name = home.path() + QStringLiteral("/out.aud");
    // A FIFO or a folder stands where the file is to go.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("out.aud")));
    AuditFileWriter writer;
    QVERIFY(!writer.writeFile(name, keyFile()));
    QCOMPARE(writer.errorString(), QStringLiteral("Unable to save file"));
    const QFileInfo after(name);
    // The FIFO is still there and still not a regular file; the folder is still a folder.
    QVERIFY(kind == QLatin1String("fifo") ? !after.isFile() && after.exists() : after.isDir());

    // A link to a regular file is followed: the file is replaced, the link stays.
    const QString real = home.path() + QStringLiteral("/real.aud");
    const QString link = home.path() + QStringLiteral("/link.aud");
    QVERIFY(writeAll(real, "older"));
    // real.aud holds "older" before the save, so the new contents show that the link's target was
    // written.
    QVERIFY(QFile::link(real, link));
    QVERIFY(writer.writeFile(link, keyFile()));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), AuditFileWriter::toBytes(keyFile()));
}

void TestAuditFile::inputsThatAreNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PathCheck::Problem>("problem");
    QTest::newRow("FIFO") << "fifo" << PathCheck::Problem::NotRegularFile;
    QTest::newRow("folder") << "folder" << PathCheck::Problem::IsFolder;
    // The name is never created in this row.
    QTest::newRow("missing") << "missing" << PathCheck::Problem::Missing;
}

void TestAuditFile::inputsThatAreNoFiles()
{
    // A FIFO with no writer would block the open for ever.
    QFETCH(QString, kind);
    QFETCH(PathCheck::Problem, problem);
    TestHome home;
    const QString name = home.path() + QStringLiteral("/in.aud");
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("in.aud")));
    AuditFileReader reader;
    QVERIFY(!reader.readFile(name));
    QCOMPARE(reader.errorString(), QStringLiteral("File not valid"));
    // The reason is kept apart from the message, which is the same for every case.
    QCOMPARE(reader.fileProblem(), problem);

    QVERIFY(writeAll(name + QStringLiteral(".good"), AuditFileWriter::toBytes(keyFile())));
    QVERIFY(reader.readFile(name + QStringLiteral(".good")));
    // A later successful read resets the reason to None.
    QCOMPARE(reader.fileProblem(), PathCheck::Problem::None);
}

void TestAuditFile::extensionOnlyWhenNeeded_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extension");
    // 5625 records are exactly 45000 bytes, so no extension.
    QTest::newRow("5625 records") << 5625 << 0;
    // One more record gives an extension of 8 bytes.
    QTest::newRow("5626 records") << 5626 << 8;
    // 16250 records are 130000 bytes: 85000 in the extension.
    QTest::newRow("16250 records") << 16250 << 85000;
}

void TestAuditFile::extensionOnlyWhenNeeded()
{
    QFETCH(int, records);
    QFETCH(int, extension);
    AuditFileData d = downloadFile(records);
    // Bytes 6 and 7 of record 5626 are zeroed while its date bytes are not, so the record is not
    // all zero.
    if (records == 5626) // a last record that ends in zero bytes still counts whole
        d.auditImage[45000 + 6] = d.auditImage[45000 + 7] = 0;
    const QByteArray bytes = AuditFileWriter::toBytes(d);
    // Without an extension the file stays at its plain size; with one it grows by 9 header bytes,
    // the data and the 16-byte digest.
    QCOMPARE(bytes.size(), 46247 + 14 + (extension ? 9 + extension + 16 : 0));
    QCOMPARE(readRecords(bytes), records);
}

void TestAuditFile::extensionDamaged_data()
{
    QTest::addColumn<int>("offset"); // from the start of the extension; -1: none
    QTest::addColumn<int>("value");  // byte to put there
    QTest::addColumn<int>("keep");   // bytes of the extension kept; -1: all
    QTest::addColumn<QByteArray>("append");
    // 6425 records: 51400 bytes, 6400 of them in the extension.
    const int length = 800 * 8; // 6425 records: 800 beyond the first 5625
    // Cuts run from inside the magic bytes to one byte short of the digest's end; no cut is a
    // valid extension.
    for (int keep : {1, 3, 4, 5, 8, 9, 100, 9 + length, 9 + length + 15})
        QTest::addRow("cut to %d", keep) << -1 << 0 << keep << QByteArray();
    QTest::newRow("magic") << 0 << int('W') << -1 << QByteArray();
    // Byte 4 is the version, written as 1.
    QTest::newRow("version 2") << 4 << 2 << -1 << QByteArray();
    // Byte 8 is the low byte of the length; 0x01 makes it no multiple of 8.
    QTest::newRow("length not whole records") << 8 << 0x01 << -1 << QByteArray();
    // Byte 6 set to 0x50 lifts the length far past 85000.
    QTest::newRow("length above 85000") << 6 << 0x50 << -1 << QByteArray();
    // Offset 9 is the first data byte; 17 more lands inside a record.
    QTest::newRow("audit byte") << 9 + 17 << 0xEE << -1 << QByteArray();
    QTest::newRow("digest byte") << 9 + length + 3 << 0xEE << -1 << QByteArray();
    // A byte after the extension's digest is no longer allowed.
    QTest::newRow("byte behind it") << -1 << 0 << -1 << QByteArray(1, '\0');
}

void TestAuditFile::extensionDamaged()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, keep);
    QFETCH(QByteArray, append);
    QByteArray bytes = AuditFileWriter::toBytes(downloadFile(6425));
    // The extension begins after the plain file with the 7-unit caption's 14 bytes.
    const int base = 46247 + 14;
    if (offset >= 0)
        bytes[base + offset] = char(value);
    if (keep >= 0)
        bytes.truncate(base + keep);
    bytes.append(append);
    AuditFileReader reader;
    QVERIFY(!reader.read(bytes));
    QCOMPARE(reader.errorString(), QStringLiteral("File not valid"));
    // Unlike a file cut exactly where the extension begins, each of these is Damaged and does not
    // read.
    QCOMPARE(reader.extension(), AuditFileReader::Extension::Damaged);
}

// ---- the window -------------------------------------------------------------

void TestAuditFile::windowSaveAndOpen_data()
{
    QTest::addColumn<bool>("key");
    QTest::newRow("download") << false;
    QTest::newRow("key") << true;
}

void TestAuditFile::windowSaveAndOpen()
{
    // Both kinds open, save to a second name and reopen with the same rows.
    QFETCH(bool, key);
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    // The caption the window shows after opening is that of its identity panel.
    const QString caption = key ? QStringLiteral("Download time and date: 30/04/2021 14.15.16")
                                : QStringLiteral("Download time and date: 05/03/2018 17.04.09");
    const QByteArray original =
        AuditFileWriter::toBytes(key ? keyFile(caption) : downloadFile(300, caption));
    const QString first = home.path() + QStringLiteral("/first.aud");
    const QString second = home.path() + QStringLiteral("/second.aud");
    QVERIFY(writeAll(first, original));

    // Catches every message box; none may appear during this open and save.
    BoxCatcher boxes;
    // The next file dialog returns this name instead of asking.
    FileDialogs::setNextFileName(first);
    window.on_buttonOpen_clicked();
    // Each decoded record is one row of the events table.
    QCOMPARE(ui.tableWidget->rowCount(), key ? 40 : 300);
    QCOMPARE(ui.labelDlDate->text(), caption);
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit 1.0.6.4 - first.aud"));
    QCOMPARE(window.held().auditSource, key ? 0 : 1);
    const QVector<QStringList> events = Widgets::rows(ui.tableWidget);
    if (!key) {
        QCOMPARE(ui.tableWidget->item(0, 1)->text(), QStringLiteral("Keypad"));
        QCOMPARE(ui.labelKeypadName->text(), QStringLiteral("KP1"));
        // The identity's 91-byte table fills 91 rows in the second table.
        QCOMPARE(ui.tableWidget_2->rowCount(), 91);
        QCOMPARE(ui.tableWidgetT1->rowCount(), 1);
    }

    FileDialogs::setNextFileName(second);
    window.on_buttonSave_clicked();
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit 1.0.6.4 - second.aud"));
    // The saved bytes match the file that was opened.
    QCOMPARE(readAll(second), original); // the same bytes as the file it came from
    QVERIFY(boxes.texts.isEmpty());

    window.on_buttonNew_clicked();
    QCOMPARE(ui.tableWidget->rowCount(), 0);
    // openAuditFile opens a named file without the dialog.
    QVERIFY(window.openAuditFile(second));
    QCOMPARE(Widgets::rows(ui.tableWidget), events);
}

void TestAuditFile::windowSaveNothingWithoutEvents()
{
    TestHome home;
    MainWindow window;
    const QString name = home.path() + QStringLiteral("/nothing.aud");
    FileDialogs::setNextFileName(name);
    // With no events, Save writes nothing.
    window.on_buttonSave_clicked();
    QVERIFY(!QFile::exists(name));
    // An empty name would stand for a cancelled dialog if the dialog were asked.
    FileDialogs::setNextFileName(QString()); // the dialog was never asked
    // Called directly with a name, the save still refuses when there are no events.
    QVERIFY(!window.saveAuditFile(name));
    QVERIFY(!QFile::exists(name));
}

void TestAuditFile::windowOpenCancelledKeepsTheAudit()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    const QString name = home.path() + QStringLiteral("/a.aud");
    QVERIFY(writeAll(name, AuditFileWriter::toBytes(downloadFile(20))));
    QVERIFY(window.openAuditFile(name));
    QCOMPARE(ui.tableWidget->rowCount(), 20);
    const QVector<QStringList> rows = Widgets::rows(ui.tableWidget);
    const QString title = window.windowTitle();
    // Cancel loses nothing: the audit goes only once a file is chosen.
    FileDialogs::setNextFileName(QString());
    // Cancel is an empty name from the dialog.
    window.on_buttonOpen_clicked();
    QCOMPARE(Widgets::rows(ui.tableWidget), rows);
    QCOMPARE(ui.tableWidgetT1->rowCount(), 1);
    QCOMPARE(ui.labelKeypadName->text(), QStringLiteral("KP1"));
    QCOMPARE(window.windowTitle(), title);
}

void TestAuditFile::windowShowsZeroBytesAsNothing()
{
    // A download from the keypad alone: the lock's text is all zero bytes and
    // the keypad's text is padded with them. A lock name that looks like
    // markup is shown as the characters it is.
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    AuditFileData d = downloadFile(5);
    // A lock text of 60 zero bytes with markup-like characters at offset 11.
    QByteArray lock(60, '\0');
    std::memcpy(lock.data() + 11, "<b>X<", 5);
    // The keypad text is 13 bytes, shorter than its field, so the rest is zero padding.
    d.identity = identityImage(QByteArray("KP1 v1.23 ABC", 13), lock, QByteArray(91, '5'),
                               bytes({18, 3, 5, 17, 4, 9}));
    const QString name = home.path() + QStringLiteral("/keypad.aud");
    QVERIFY(writeAll(name, AuditFileWriter::toBytes(d)));
    QVERIFY(window.openAuditFile(name));

    QCOMPARE(ui.labelKeypadName->text(), QStringLiteral("KP1"));
    QCOMPARE(ui.labelKeypadVersion->text(), QStringLiteral("1.23"));
    QCOMPARE(ui.labelKeypadDescription->text(), QStringLiteral(" ABC"));
    QCOMPARE(ui.labelKeypadDate->text(), QString());
    QCOMPARE(ui.labelLockSN->text(), QString());
    QCOMPARE(ui.labelLockVersion->text(), QString());
    QCOMPARE(ui.labelTD->text(), QString());
    QCOMPARE(ui.labelLockName->text(), QStringLiteral("<b>X<"));
    // The caption labels are skipped; every other label must be free of zero characters.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("labelCaption")))
            continue;
        QVERIFY(!label->text().contains(QChar(0)));
        // Labels showing file text use plain text, so markup in the data is shown as typed.
        if (label->objectName().startsWith(QLatin1String("labelKeypad")) ||
            label->objectName().startsWith(QLatin1String("labelLock")) ||
            label->objectName() == QLatin1String("labelDlDate"))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestAuditFile::windowInvalidFile()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    const QString good = home.path() + QStringLiteral("/good.aud");
    const QString bad = home.path() + QStringLiteral("/bad.aud");
    const QByteArray bytes = AuditFileWriter::toBytes(downloadFile(20));
    QVERIFY(writeAll(good, bytes));
    // 3 + 14 + 1 + 8: the first byte of the second record in the audit image, which the digest
    // covers.
    QVERIFY(writeAll(bad, flipped(bytes, 3 + 14 + 1 + 8)));
    QVERIFY(window.openAuditFile(good));

    BoxCatcher boxes;
    // A failed open still clears what the good file showed.
    QVERIFY(!window.openAuditFile(bad));
    QCOMPARE(boxes.texts, QStringList{"File not valid"});
    QCOMPARE(boxes.titles, QStringList{"Brinvale VKL Audit"});
    QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
    QCOMPARE(ui.tableWidget->rowCount(), 0);
    QVERIFY(ui.labelDlDate->text().isEmpty());
    // The title drops the file name after the failed open.
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit 1.0.6.4"));
    // A missing file gives its own message box too.
    QVERIFY(!window.openAuditFile(home.path() + QStringLiteral("/missing.aud")));
    QCOMPARE(boxes.texts.size(), 2);
}

void TestAuditFile::windowCutExtension()
{
    // A file cut where its extension begins opens with its first 5625
    // records and a warning that the rest is missing.
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    const QString name = home.path() + QStringLiteral("/cut.aud");
    // The plain part of a 15000-record file, cut before its extension.
    QVERIFY(writeAll(name, AuditFileWriter::toBytes(downloadFile(15000)).left(46247 + 14)));
    BoxCatcher boxes;
    QVERIFY(window.openAuditFile(name));
    // The open succeeds and only warns.
    QCOMPARE(boxes.texts, QStringList{"The file ends where its extension should begin: the records "
                                      "beyond the first 5625 are missing."});
    QCOMPARE(boxes.icons.value(0), QMessageBox::Warning);
    QCOMPARE(ui.tableWidget->rowCount(), 5625);
}

void TestAuditFile::windowUnwritableTarget()
{
    TestHome home;
    MainWindow window;
    const QString name = home.path() + QStringLiteral("/a.aud");
    QVERIFY(writeAll(name, AuditFileWriter::toBytes(downloadFile(20))));
    QVERIFY(window.openAuditFile(name));
    const QString title = window.windowTitle();

    BoxCatcher boxes;
    // The folder does not exist, so the save cannot even begin.
    FileDialogs::setNextFileName(home.path() + QStringLiteral("/no/such/folder/b.aud"));
    window.on_buttonSave_clicked();
    QCOMPARE(boxes.texts, QStringList{"Unable to save file"});
    QCOMPARE(boxes.titles, QStringList{"Brinvale VKL Audit"});
    QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
    // A failed save leaves the title as it was.
    QCOMPARE(window.windowTitle(), title);
}

void TestAuditFile::windowFailedSaveKeepsOlderFile()
{
    // A name so long that the temporary file beside it cannot be made: the
    // save fails before the older file is touched.
    TestHome home;
    MainWindow window;
    // A 250-character name; the folder's path comes before it.
    const QString name =
        home.path() + QLatin1Char('/') + QString(250, QLatin1Char('o')) + QStringLiteral(".aud");
    const QByteArray older = AuditFileWriter::toBytes(downloadFile(20));
    QVERIFY(writeAll(name, older));
    QVERIFY(window.openAuditFile(name));
    // Changes one held byte so the save has new contents to write.
    window.held().auditImage[0] ^= 1; // something different to save

    BoxCatcher boxes;
    QVERIFY(!window.saveAuditFile(name));
    QCOMPARE(boxes.texts, QStringList{"Unable to save file"});
    // The older file is as it was.
    QCOMPARE(readAll(name), older);
}

void TestAuditFile::windowLongCaption()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    const QString name = home.path() + QStringLiteral("/key.aud");
    // A key without identity block keeps the file's caption in the label.
    AuditFileData d = keyFile();
    // A key image with no time block and no identity block, only one record.
    d.keyImage =
        rawKeyImage(keyHeader() + auditBlock(1, {keyRecord(1000, 5, 7)}) + QByteArray(2, '\0'));
    QVERIFY(writeAll(name, AuditFileWriter::toBytes(d)));
    QVERIFY(window.openAuditFile(name));
    // The label's text is what gets saved as the caption, so a 100-unit text is set here.
    ui.labelDlDate->setText(QString(100, QLatin1Char('c')));
    QVERIFY(window.saveAuditFile(name));
    // Cut to 63 units: 126 caption bytes.
    QCOMPARE(readAll(name).size(), 8211 + 126);
    QVERIFY(window.openAuditFile(name));
    // Reopening shows the cut caption.
    QCOMPARE(ui.labelDlDate->text(), QString(63, QLatin1Char('c')));
    QCOMPARE(ui.tableWidget->rowCount(), 1);
}

void TestAuditFile::windowLongDownloadSavedWhole()
{
    TestHome home;
    MainWindow window;
    const Widgets ui(&window);
    const QString first = home.path() + QStringLiteral("/long.aud");
    const QString second = home.path() + QStringLiteral("/again.aud");
    QVERIFY(writeAll(first,
                     AuditFileWriter::toBytes(downloadFile(
                         15000, QStringLiteral("Download time and date: 05/03/2018 17.04.09")))));
    QVERIFY(window.openAuditFile(first));
    // All 15000 records are shown, not only the 5625 of the main image.
    QCOMPARE(ui.tableWidget->rowCount(), 15000);
    // The last row is read back after saving and reopening to show that the extension's records
    // survive both.
    const QString lastRow = ui.tableWidget->item(14999, 2)->text();
    QVERIFY(window.saveAuditFile(second));
    // The second save writes the extension again, byte for byte.
    QCOMPARE(readAll(second), readAll(first));
    window.on_buttonNew_clicked();
    QVERIFY(window.openAuditFile(second));
    QCOMPARE(ui.tableWidget->rowCount(), 15000);
    QCOMPARE(ui.tableWidget->item(14999, 2)->text(), lastRow);
}

void TestAuditFile::windowSaveOnFullDisk()
{
    // The window's Save of a key file on a full disk: the message, and the
    // older file as it was.
    TestHome home;
    MainWindow window;
    const QString name = home.path() + QStringLiteral("/key.aud");
    const QByteArray older = AuditFileWriter::toBytes(keyFile());
    QVERIFY(writeAll(name, older));
    QVERIFY(window.openAuditFile(name));
    const QString title = window.windowTitle();
    // A change in the key image, so the save has something new to write.
    window.held().dallasKeyImage[200] ^= 1; // something different to save

    BoxCatcher boxes;
    {
        // A 4096-byte limit, below the size of a key file.
        FileSizeLimit full(4096);
        QVERIFY(full.active());
        FileDialogs::setNextFileName(name);
        window.on_buttonSave_clicked();
    }
    QCOMPARE(boxes.texts, QStringList{"Unable to save file"});
    QCOMPARE(readAll(name), older);
    // The title stays as it was after the failed save.
    QCOMPARE(window.windowTitle(), title);
}

// QTEST_MAIN creates a QApplication, which the window tests need, unlike the guiless decoder test.
QTEST_MAIN(TestAuditFile)
#include "tst_auditfile.moc"
