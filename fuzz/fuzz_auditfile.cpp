// Any bytes as an audit file: read, decode and build every table the window
// would show, then write the content again and read it back.
#include "documents/auditdocument.h"

#include <QCryptographicHash>

#include <cstdint>
#include <cstdlib>

namespace {
QByteArray padded(QByteArray b, int size)
{
    if (b.size() < size)
        b.append(QByteArray(size - b.size(), '\0'));
    return b;
}
// Mutated files almost never keep a matching digest. A second pass puts the
// right digests where the layout expects them, so the decoding behind the
// check is fuzzed as well.
QByteArray withDigests(QByteArray b)
{
    using namespace AuditFile;
    if (b.size() < HeaderSize || quint8(b[2]) > 127)
        return b;
    const bool key = quint8(b[0]) == KindKey;
    const int mainAt = HeaderSize + quint8(b[2]) + (key ? 0 : 1);
    const int mainSize = key ? KeyImageSize : StoredAuditSize;
    const int digestAt = mainAt + mainSize + (key ? 0 : TimeLockSize + IdentitySize);
    if (b.size() < digestAt + DigestSize)
        return b;
    const QByteArray main = b.mid(mainAt, mainSize);
    b.replace(digestAt, DigestSize, QCryptographicHash::hash(main, QCryptographicHash::Md5));
    const int ext = digestAt + DigestSize;
    if (key || b.size() < ext + ExtensionHeaderSize)
        return b;
    const quint8 *l = reinterpret_cast<const quint8 *>(b.constData()) + ext + 5;
    const qint64 length = qint64(l[0]) << 24 | l[1] << 16 | l[2] << 8 | l[3];
    if (length > MaxExtensionAuditSize ||
        b.size() < ext + ExtensionHeaderSize + length + DigestSize)
        return b;
    const QByteArray whole = main + b.mid(ext + ExtensionHeaderSize, int(length));
    b.replace(ext + ExtensionHeaderSize + int(length), DigestSize,
              QCryptographicHash::hash(whole, QCryptographicHash::Md5));
    return b;
}

void exercise(const QByteArray &bytes)
{
    AuditDocument document;
    if (!document.loadBytes(bytes))
        return;
    document.eventRows(1, 1);
    document.identityPanel(0, 1);
    document.timeLockTables(1, 0);

    // What was read writes out and reads back the same.
    const AuditFileData &first = document.file();
    AuditFileReader again;
    if (!again.read(AuditFileWriter::toBytes(first)))
        abort();
    const AuditFileData &second = again.data();
    if (second.isKeyFile() != first.isKeyFile() || second.caption != first.caption ||
        second.keyImage != first.keyImage || second.timeLock != first.timeLock ||
        second.identity != first.identity || second.device != first.device ||
        padded(second.auditImage, 130000) != padded(first.auditImage, 130000))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    exercise(bytes);
    exercise(withDigests(bytes));
    return 0;
}
