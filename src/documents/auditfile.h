#pragma once

#include "files/pathcheck.h"

#include <QByteArray>
#include <QString>

struct HeldAudit;

// The audit file (*.aud): the raw images of the current audit behind a small
// header, guarded by an MD5 digest of the main image.
//
//   kind (1 Dallas key, 2 download), reserved, caption length N, caption
//   (N bytes of UTF-16LE), then
//   kind 1: key image (8192), MD5 of the key image
//   kind 2: device, audit image (first 45000 bytes), time-lock programme
//           (971), identity (256), MD5 of those 45000 audit bytes,
//           optionally followed by the extension that carries the audit
//           records beyond 45000 bytes:
//           "VKLX", version 1, length L (4 bytes big-endian, a multiple of 8,
//           at most 85000), the L audit bytes from offset 45000 on, MD5 of the
//           whole 45000 + L audit bytes.
//
// Bit 0 of the reserved byte records that the two period areas hold one
// combined list; bit 1 that the extension follows the digest, so a file cut
// exactly where its extension begins is not taken for a shorter audit. Files
// without bit 1 may still carry an extension (older writers set no bit).
// Readers that ignore the byte still read the file.
//
// The caption is UTF-16LE without byte-order mark; only a caption that itself
// begins with U+FEFF or U+FFFE is written behind a mark, so that the reader,
// which honours a mark, gets it back unchanged.
namespace AuditFile {
constexpr quint8 KindKey = 1;
constexpr quint8 KindDownload = 2;

constexpr int KindOffset = 0;
constexpr int ReservedOffset = 1;
constexpr int CaptionLengthOffset = 2;
constexpr int CaptionOffset = 3;
constexpr quint8 ReservedCombinedPeriods = 0x01;
constexpr quint8 ReservedExtensionFollows = 0x02;
// The length byte is read back as a signed value: 63 UTF-16 code units.
constexpr int MaxCaptionUnits = 63;

constexpr int KeyImageSize = 8192;
constexpr int StoredAuditSize = 45000; // 5625 records of 8 bytes
constexpr int TimeLockSize = 971;
constexpr int IdentitySize = 256;
constexpr int DigestSize = 16;
constexpr int HeaderSize = CaptionOffset;                           // without the caption
constexpr int KeyFileSize = HeaderSize + KeyImageSize + DigestSize; // + N
constexpr int DownloadFileSize =
    HeaderSize + 1 + StoredAuditSize + TimeLockSize + IdentitySize + DigestSize; // + N

constexpr char ExtensionMagic[] = "VKLX";
constexpr int ExtensionMagicSize = 4;
constexpr quint8 ExtensionVersion = 1;
constexpr int ExtensionHeaderSize = ExtensionMagicSize + 1 + 4;
constexpr int MaxExtensionAuditSize = 85000; // up to the 130000-byte audit image
constexpr int MaxAuditSize = StoredAuditSize + MaxExtensionAuditSize;
constexpr int AuditRecordSize = 8;

QString fileFilter();       // "Brinvale VKL Audit Files (*.aud)"
QString fileNotValidText(); // "File not valid"
QString unableToSaveText(); // "Unable to save file"
// A file cut where its extension should begin.
QString missingExtensionText();
} // namespace AuditFile

// The content of one audit file.
struct AuditFileData
{
    quint8 kind = AuditFile::KindDownload; // as stored; anything but 1 is a download file
    bool combinedPeriods = false;          // reserved byte, bit 0
    QString caption;
    QByteArray keyImage;   // key file: 8192 bytes
    quint8 device = 0;     // download file: 126 keypad, otherwise 1
    QByteArray auditImage; // download file: 45000 bytes, plus the extension's bytes
    QByteArray timeLock;   // download file: 971 bytes
    QByteArray identity;   // download file: 256 bytes

    bool isKeyFile() const { return kind == AuditFile::KindKey; }
};

// Reads an audit file. Nothing is read past the bytes given: a file that ends
// early, a digest that does not match, or anything behind the digest that is
// not a whole, matching extension makes the file "File not valid".
class AuditFileReader
{
public:
    // Missing: the header announces an extension but the file ends at its
    // digest (cut there): readable, without the records beyond 5625.
    enum class Extension { None, Valid, Damaged, Missing };

    bool read(const QByteArray &bytes);
    bool readFile(const QString &fileName);

    bool hasError() const { return m_error; }
    QString errorString() const;                // "File not valid", translated
    QString detail() const { return m_detail; } // what is wrong, in English
    // Why readFile() could not read the file at all (None when it read bytes).
    PathCheck::Problem fileProblem() const { return m_fileProblem; }
    const AuditFileData &data() const { return m_data; }
    // The bytes last read, as they were: an archive keeps a file byte for byte.
    const QByteArray &bytes() const { return m_bytes; }

    // For a check without showing the file.
    bool kindKnown() const { return m_kindKnown; }
    bool digestChecked() const { return m_digestChecked; }
    bool digestOk() const { return m_digestOk; }
    Extension extension() const { return m_extension; }

private:
    bool fail(const QString &detail);

    AuditFileData m_data;
    QByteArray m_bytes;
    bool m_error = false;
    QString m_detail;
    bool m_kindKnown = false;
    bool m_digestChecked = false;
    bool m_digestOk = false;
    Extension m_extension = Extension::None;
    PathCheck::Problem m_fileProblem = PathCheck::Problem::None;
};

// Writes an audit file. The file is written through a temporary file and
// renamed over the target only when complete, so a failed save never
// destroys an older file. A target that is not a regular file (a device, a
// FIFO, a folder) is refused.
class AuditFileWriter
{
public:
    // The file's bytes. The caption is cut to 63 UTF-16 code units; a
    // download file gets the extension only when its audit image holds
    // record bytes beyond the first 45000.
    static QByteArray toBytes(const AuditFileData &data);
    bool writeFile(const QString &fileName, const AuditFileData &data);

    bool hasError() const { return m_error; }
    QString errorString() const; // "Unable to save file", translated
    QString detail() const { return m_detail; }
    PathCheck::Problem problem() const { return m_problem; }

private:
    bool m_error = false;
    QString m_detail;
    PathCheck::Problem m_problem = PathCheck::Problem::None;
};

// Between the file and the images the main window holds.
namespace AuditFile {
// The file content for the held audit: a key file when the audit came from a
// Dallas key, a download file otherwise.
AuditFileData fromHeld(const HeldAudit &held, const QString &caption);
// Copies a file's images into the held images, zero behind the bytes it
// holds, and sets the audit source, the device and the period layout.
void restoreHeld(const AuditFileData &data, HeldAudit &held);
// Number of audit bytes beyond the first 45000 that a download file of this
// image carries in its extension (0: no extension).
int extensionLength(const QByteArray &auditImage);
} // namespace AuditFile
