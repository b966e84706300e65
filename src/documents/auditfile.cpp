/*
 * Reads and writes the audit file format and moves its content to and from the images the window
 * holds. The reader walks the bytes with a bounds-checked cursor in file order: header, caption,
 * main image, digest, then an optional extension whose own digest covers the whole audit image.
 * Any failure goes through fail(), which stores an English detail and leaves the reader in error.
 * toBytes() builds the same layout, adding the extension only when extensionLength() finds nonzero
 * bytes beyond the stored part, and writeFile() saves it through QSaveFile. fromHeld() and
 * restoreHeld() convert between AuditFileData and HeldAudit, cutting or zero-filling to each
 * side's sizes.
 */
#include "auditfile.h"

#include "audit/catalogue.h"
#include "audit/heldaudit.h"
#include "audit/timelockrows.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace AuditFile {

QString fileFilter()
{
    return Catalogue::translated(
        QT_TRANSLATE_NOOP("MainWindow", "Brinvale VKL Audit Files (*.aud)"));
}

QString fileNotValidText()
{
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "File not valid"));
}

QString missingExtensionText()
{
    return Catalogue::translated(
        QT_TRANSLATE_NOOP("MainWindow", "The file ends where its extension should begin: the "
                                        "records beyond the first 5625 are missing."));
}

QString unableToSaveText()
{
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Unable to save file"));
}

// Scans back from the end of the image, capped at MaxAuditSize, for the last nonzero byte beyond
// the stored 45000, then rounds the used span up to whole 8-byte records. A last nonzero byte at
// offset 45010 gives used = 11, rounded up to 16. An image of 45000 bytes or fewer, or one with
// only zeros beyond them, gives 0.
int extensionLength(const QByteArray &auditImage)
{
    const int end = std::min<int>(auditImage.size(), MaxAuditSize);
    int last = end - 1;
    while (last >= StoredAuditSize && auditImage.at(last) == 0)
        --last;
    if (last < StoredAuditSize)
        return 0;
    // Whole records: the last one may end in zero bytes.
    const int used = last + 1 - StoredAuditSize;
    return (used + AuditRecordSize - 1) / AuditRecordSize * AuditRecordSize;
}

} // namespace AuditFile

using namespace AuditFile;

namespace {

// fromRawData hashes the bytes in place without copying them.
QByteArray md5(const char *bytes, int size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes, size), QCryptographicHash::Md5);
}

// A forward-only cursor over the file's bytes that never reads past the end.
class Cursor
{
public:
    explicit Cursor(const QByteArray &bytes) : m_bytes(bytes) {}
    int remaining() const { return m_bytes.size() - m_pos; }
    bool take(int size, QByteArray &out)
    {
        // Both a negative size and one past the end are refused, and the position is left
        // unchanged on failure.
        if (size < 0 || size > remaining())
            return false;
        out = m_bytes.mid(m_pos, size);
        m_pos += size;
        return true;
    }
    bool byte(quint8 &out)
    {
        if (remaining() < 1)
            return false;
        out = quint8(m_bytes.at(m_pos++));
        return true;
    }

private:
    const QByteArray &m_bytes;
    int m_pos = 0;
};

// A caption whose first code unit would read as a byte-order mark.
bool startsLikeMark(const QString &caption)
{
    // Such a caption is written behind a mark, because the reader would otherwise drop its first
    // unit as one.
    return !caption.isEmpty() &&
           (caption.at(0).unicode() == 0xFEFF || caption.at(0).unicode() == 0xFFFE);
}

QString captionFromBytes(const QByteArray &bytes)
{
    // UTF-16, little-endian unless a byte-order mark says otherwise.
    int start = 0;
    bool bigEndian = false;
    if (bytes.size() >= 2) {
        const quint8 b0 = quint8(bytes[0]), b1 = quint8(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) {
            start = 2;
        } else if (b0 == 0xFE && b1 == 0xFF) {
            start = 2;
            bigEndian = true;
        }
    }
    QString text;
    // i + 1 < size stops before a lone trailing byte, which is ignored.
    for (int i = start; i + 1 < bytes.size(); i += 2) {
        const quint8 lo = quint8(bytes[bigEndian ? i + 1 : i]);
        const quint8 hi = quint8(bytes[bigEndian ? i : i + 1]);
        text.append(QChar(ushort(hi << 8 | lo)));
    }
    return text;
}

QByteArray captionToBytes(QString caption)
{
    const bool mark = startsLikeMark(caption);
    // The mark takes one unit, so a marked caption of 62 units plus its mark still gives at most
    // 126 bytes, within the reader's limit of 127.
    const int units = mark ? MaxCaptionUnits - 1 : MaxCaptionUnits;
    if (caption.size() > units) {
        caption.truncate(units);
        if (caption.at(caption.size() - 1).isHighSurrogate())
            caption.chop(1); // never keep half a character
    }
    QByteArray bytes;
    bytes.reserve(caption.size() * 2 + 2);
    if (mark)
        bytes.append("\xFF\xFE", 2); // little-endian, so the caption's own first unit stays
    for (QChar c : caption) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Cuts or zero-pads to exactly size bytes.
QByteArray fitted(const QByteArray &bytes, int size)
{
    QByteArray out = bytes.left(size);
    if (out.size() < size)
        out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

void copyFitted(const QByteArray &bytes, quint8 *target, int size)
{
    // The whole target is zeroed first, so any bytes beyond a short source stay zero.
    std::memset(target, 0, size_t(size));
    std::memcpy(target, bytes.constData(), size_t(std::min(size, bytes.size())));
}

} // namespace

// ---- reading --------------------------------------------------------------

QString AuditFileReader::errorString() const
{
    return m_error ? fileNotValidText() : QString();
}

bool AuditFileReader::fail(const QString &detail)
{
    m_error = true;
    m_detail = detail;
    return false;
}

// Starts from a fresh reader, so nothing of an earlier file remains; a path problem or an open
// failure fails before any byte is read.
bool AuditFileReader::readFile(const QString &fileName)
{
    *this = AuditFileReader();
    // A FIFO or a device would block the open or never end: only a regular
    // file is opened.
    m_fileProblem = PathCheck::checkInput(fileName);
    if (m_fileProblem != PathCheck::Problem::None)
        return fail(PathCheck::describe(m_fileProblem));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A path that passes the check but cannot be opened is recorded as NoPermission.
        m_fileProblem = PathCheck::Problem::NoPermission;
        return fail(QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    // Nothing valid is larger than the biggest download file with the longest
    // caption and extension; reading a little more is enough to see that.
    const qint64 limit =
        DownloadFileSize + 127 + ExtensionHeaderSize + MaxExtensionAuditSize + DigestSize + 1;
    // The limit is one byte more than the largest valid file, so an oversize file still reaches
    // read() with bytes behind its end and fails there.
    return read(file.read(limit));
}

// Also starts from a fresh reader. The flags set before a failure, such as whether the kind was
// known or the digest checked, show how far the read got.
bool AuditFileReader::read(const QByteArray &bytes)
{
    *this = AuditFileReader();
    m_bytes = bytes;
    Cursor in(bytes);

    quint8 kind = 0, reserved = 0, captionLength = 0;
    if (!in.byte(kind) || !in.byte(reserved))
        return fail(QStringLiteral("file ends inside the header"));
    m_kindKnown = true;
    m_data.kind = kind;
    // The combined-period bit counts only for a download file.
    m_data.combinedPeriods = kind != KindKey && (reserved & ReservedCombinedPeriods);
    if (!in.byte(captionLength))
        return fail(QStringLiteral("file ends inside the header"));
    if (captionLength > 127) // a negative length as a signed byte
        return fail(QStringLiteral("caption length %1 out of range").arg(captionLength));
    QByteArray caption;
    if (!in.take(captionLength, caption))
        return fail(QStringLiteral("file ends inside the caption"));
    m_data.caption = captionFromBytes(caption);

    QByteArray main;
    if (kind == KindKey) {
        if (!in.take(KeyImageSize, main))
            return fail(QStringLiteral("file ends inside the key image"));
        m_data.keyImage = main;
    } else {
        // The device byte, then the audit, time-lock and identity images, in file order.
        if (!in.byte(m_data.device) || !in.take(StoredAuditSize, main) ||
            !in.take(TimeLockSize, m_data.timeLock) || !in.take(IdentitySize, m_data.identity))
            return fail(QStringLiteral("file ends inside the download images"));
        m_data.auditImage = main;
    }
    QByteArray digest;
    if (!in.take(DigestSize, digest))
        return fail(QStringLiteral("file ends inside the digest"));
    m_digestChecked = true;
    // The digest covers the main image only, meaning the key image or the first 45000 audit bytes;
    // header and caption are not covered.
    m_digestOk = digest == md5(main.constData(), main.size());
    if (!m_digestOk)
        return fail(QStringLiteral("digest does not match"));

    if (in.remaining() == 0) {
        // The reserved byte is no check: a file that announces an extension
        // and ends at its digest still holds its first 5625 records whole.
        if (kind != KindKey && (reserved & ReservedExtensionFollows))
            m_extension = Extension::Missing;
        return true;
    }

    // Only a download file may go on, and only with a whole extension.
    m_extension = Extension::Damaged;
    QByteArray head;
    // From here on, any failure leaves the extension marked Damaged.
    if (kind == KindKey)
        return fail(QStringLiteral("unexpected bytes behind the digest"));
    if (!in.take(ExtensionHeaderSize, head) ||
        std::memcmp(head.constData(), ExtensionMagic, ExtensionMagicSize) != 0)
        return fail(QStringLiteral("bytes behind the digest are no extension"));
    if (quint8(head[ExtensionMagicSize]) != ExtensionVersion)
        return fail(
            QStringLiteral("extension version %1 unknown").arg(quint8(head[ExtensionMagicSize])));
    // The four length bytes follow the magic and the version byte and are read big-endian: 00 00
    // 01 40 gives 320, which passes as 40 records.
    const quint8 *l = reinterpret_cast<const quint8 *>(head.constData()) + ExtensionMagicSize + 1;
    const quint32 length = quint32(l[0]) << 24 | quint32(l[1]) << 16 | quint32(l[2]) << 8 | l[3];
    // A zero length, a partial record or more than MaxExtensionAuditSize is refused.
    if (length == 0 || length % AuditRecordSize != 0 || length > quint32(MaxExtensionAuditSize))
        return fail(QStringLiteral("extension length %1 out of range").arg(length));
    QByteArray more, wholeDigest;
    if (!in.take(int(length), more) || !in.take(DigestSize, wholeDigest))
        return fail(QStringLiteral("file ends inside the extension"));
    // The extension must end the file exactly.
    if (in.remaining() != 0)
        return fail(QStringLiteral("unexpected bytes behind the extension"));
    const QByteArray whole = main + more;
    // This second digest covers the stored 45000 bytes and the extension together.
    if (wholeDigest != md5(whole.constData(), whole.size()))
        return fail(QStringLiteral("extension digest does not match"));
    // Only here does the audit image grow beyond 45000 bytes; an earlier failure leaves it at the
    // stored part.
    m_data.auditImage = whole;
    m_extension = Extension::Valid;
    return true;
}

// ---- writing --------------------------------------------------------------

QString AuditFileWriter::errorString() const
{
    return m_error ? unableToSaveText() : QString();
}

// Every image is forced to its size with fitted(), so an image that is too short or too long still
// gives a file that read() accepts.
QByteArray AuditFileWriter::toBytes(const AuditFileData &data)
{
    const QByteArray caption = captionToBytes(data.caption);
    QByteArray out;
    const bool key = data.isKeyFile();
    out.reserve(HeaderSize + caption.size() + (key ? KeyImageSize : MaxAuditSize + 2000));
    out.append(char(key ? KindKey : KindDownload));
    // A key file never gets an extension; for a download file the same length also decides bit 1
    // of the reserved byte.
    const int length = key ? 0 : extensionLength(data.auditImage);
    quint8 reserved = 0;
    if (!key && data.combinedPeriods)
        reserved |= ReservedCombinedPeriods;
    if (length > 0)
        reserved |= ReservedExtensionFollows;
    out.append(char(reserved));
    // captionToBytes() keeps this at most 126, so the reader never sees it as negative.
    out.append(char(caption.size()));
    out.append(caption);

    if (key) {
        const QByteArray image = fitted(data.keyImage, KeyImageSize);
        out.append(image);
        out.append(md5(image.constData(), image.size()));
        return out;
    }

    // The main digest covers exactly the 45000 stored bytes, as read() recomputes it.
    const QByteArray audit = fitted(data.auditImage, StoredAuditSize);
    out.append(char(data.device));
    out.append(audit);
    out.append(fitted(data.timeLock, TimeLockSize));
    out.append(fitted(data.identity, IdentitySize));
    out.append(md5(audit.constData(), audit.size()));

    if (length > 0) {
        // The image is padded to 45000 + length bytes so the extension digest matches what read()
        // computes over main plus extension.
        const QByteArray whole = fitted(data.auditImage, StoredAuditSize + length);
        out.append(ExtensionMagic, ExtensionMagicSize);
        out.append(char(ExtensionVersion));
        // Big-endian, as read() decodes it.
        out.append(char(length >> 24));
        out.append(char(length >> 16));
        out.append(char(length >> 8));
        out.append(char(length));
        out.append(whole.constData() + StoredAuditSize, length);
        out.append(md5(whole.constData(), whole.size()));
    }
    return out;
}

bool AuditFileWriter::writeFile(const QString &fileName, const AuditFileData &data)
{
    // The previous error is cleared first, and the path check runs before any file is created.
    m_error = false;
    m_detail.clear();
    m_problem = PathCheck::checkOutput(fileName);
    if (m_problem != PathCheck::Problem::None) {
        m_error = true;
        m_detail = PathCheck::describe(m_problem);
        return false;
    }
    QSaveFile file(fileName);
    const QByteArray bytes = toBytes(data);
    // QSaveFile replaces the target only on a successful commit, so a short write or a failed
    // commit leaves any older file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !PathCheck::commitChecked(file)) {
        m_error = true;
        m_detail = file.errorString();
        return false;
    }
    return true;
}

// ---- held images ------------------------------------------------------------

namespace AuditFile {

AuditFileData fromHeld(const HeldAudit &held, const QString &caption)
{
    AuditFileData data;
    data.caption = caption;
    // Any audit source other than 1 is saved as a key file.
    if (held.auditSource != 1) {
        data.kind = KindKey;
        data.keyImage = QByteArray(reinterpret_cast<const char *>(held.dallasKeyImage),
                                   HeldAudit::DallasKeyImageSize);
        return data;
    }
    data.kind = KindDownload;
    data.combinedPeriods = held.combinedPeriods;
    // The file records only whether the audit came from the keypad.
    const bool keypad = !held.eventList.isEmpty() && held.eventList.first().device == 126;
    data.device = keypad ? 126 : 1;
    // The held image is cut to MaxAuditSize; extensionLength() then decides how much of it beyond
    // 45000 is written.
    data.auditImage = QByteArray(reinterpret_cast<const char *>(held.auditImage),
                                 std::min(HeldAudit::AuditImageSize, MaxAuditSize));
    data.timeLock = QByteArray(reinterpret_cast<const char *>(held.timeLockImage), TimeLockSize);
    data.identity = QByteArray(reinterpret_cast<const char *>(held.identityImage), IdentitySize);
    return data;
}

void restoreHeld(const AuditFileData &data, HeldAudit &held)
{
    // A key file sets only the key image and the source; the download images keep whatever they
    // held.
    if (data.isKeyFile()) {
        copyFitted(data.keyImage, held.dallasKeyImage, HeldAudit::DallasKeyImageSize);
        held.auditSource = 0;
        return;
    }
    copyFitted(data.auditImage, held.auditImage, HeldAudit::AuditImageSize);
    copyFitted(data.timeLock, held.timeLockImage, HeldAudit::TimeLockImageSize);
    copyFitted(data.identity, held.identityImage, HeldAudit::IdentityImageSize);
    held.auditSource = 1;
    held.device = data.device;
    // Files written before the layout was recorded still show their opening
    // periods: a per-area record never carries the opening-period bit.
    held.combinedPeriods = data.combinedPeriods || TimeLockRows::looksCombined(held.timeLockImage);
}

} // namespace AuditFile
