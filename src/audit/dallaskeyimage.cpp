/*
 * Builds and reads the raw image of a Dallas audit key. buildEmptyKeyImage writes one checked
 * header block and marks the rest unwritten. parseDallasKeyImage has assembleDataImage join the
 * data parts of the written blocks and count bad check words. It then walks the typed blocks from
 * the header's end, passing audit blocks to AuditDecoder and identity blocks to IdentityDecoder,
 * until the end mark or the first malformed block.
 */
#include "dallaskeyimage.h"

#include "auditdecoder.h"
#include "catalogue.h"
#include "identitydecoder.h"

#include <cstring>

namespace DallasKey {

QString crcErrorText()
{
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "CRC error"));
}

QString dataErrorText()
{
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Dallas key data error"));
}

QString emptyKeyText()
{
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "The Dallas audit key is empty"));
}

quint16 wordSum(const quint8 *bytes, int size)
{
    quint16 sum = 0;
    // An odd last byte is left out. Sums wrap at 16 bits: 0x1234 + 0xFFFF gives 0x1233.
    for (int i = 0; i + 1 < size; i += 2)
        sum = quint16(sum + (bytes[i] << 8 | bytes[i + 1]));
    return sum;
}

int buildEmptyKeyImage(quint8 familyMarker, quint8 *raw)
{
    quint8 block[BlockSize] = {};
    const quint8 header[13] = {'A',  'U',  'D',  'T',  familyMarker, 0x01, 0x00,
                               0x20, 0x00, 0x00, 0x01, 0x01,         0x03};
    std::memcpy(block, header, sizeof header);
    // Both check words make their words sum to 0xFFFF.
    const quint16 headerCheck = quint16(~wordSum(block, HeaderSize));
    block[HeaderCheckWord] = quint8(headerCheck >> 8);
    block[HeaderCheckWord + 1] = quint8(headerCheck);
    // The header check word must be written first, because the block sum over bytes 0..125
    // includes it.
    const quint16 blockCheck = quint16(~wordSum(block, BlockDataSize));
    block[BlockDataSize] = quint8(blockCheck >> 8);
    block[BlockDataSize + 1] = quint8(blockCheck);

    // Blocks after the first stay 0x55, so assembleDataImage stops there. Bytes 32 and 33 of the
    // data image are then zero, which the walk reads as an end mark right after the header, making
    // the key empty.
    std::memset(raw, UnwrittenByte, RawSize);
    std::memcpy(raw, block, BlockSize);
    return WriteBlockCount;
}

namespace {

bool isUnwritten(const quint8 *block)
{
    for (int i = 0; i < BlockSize; ++i)
        if (block[i] != UnwrittenByte)
            return false;
    return true;
}

int bigEndian16(const quint8 *bytes)
{
    return bytes[0] << 8 | bytes[1];
}

} // namespace

QByteArray assembleDataImage(const quint8 *raw, int *crcErrors)
{
    QByteArray data(DataImageSize, '\0');
    int errors = 0;
    for (int k = 0; k < BlockCount; ++k) {
        const quint8 *block = raw + k * BlockSize;
        if (isUnwritten(block))
            break;
        const quint16 sum = wordSum(block, BlockSize);
        // A block passes when its words sum to 0xFFFF, as buildEmptyKeyImage makes them, or to
        // 0x0000.
        if (sum != 0x0000 && sum != 0xFFFF)
            ++errors; // the block is used all the same
        // Only the 126 data bytes are copied, so block k lands at k*126. Sixty-four blocks fill
        // 8064 bytes, and the last 128 stay zero.
        std::memcpy(data.data() + k * BlockDataSize, block, BlockDataSize);
    }
    if (crcErrors)
        *crcErrors = errors;
    return data;
}

KeyImageContent parseDallasKeyImage(const quint8 *raw, const DeviceIdentity &identity)
{
    KeyImageContent content;
    content.identity = identity;
    const QByteArray dataImage = assembleDataImage(raw, &content.crcErrors);
    const quint8 *image = reinterpret_cast<const quint8 *>(dataImage.constData());
    const int size = dataImage.size();

    // The lambda returns a copy of content with the partial lists dropped. endPosition marks where
    // the walk stopped.
    auto fail = [&](int position) {
        content.dataError = true;
        content.endPosition = position;
        content.keypad.clear();
        content.lock.clear();
        content.identity = identity; // nothing decoded from a broken key survives
        return content;
    };

    // Masking out 0x20 lets both 0x01 and 0x21 pass as 0x01.
    if ((image[HeaderFamily] & 0xDF) != 0x01)
        return fail(HeaderFamily);

    int p = HeaderSize;
    for (;;) {
        // Every block needs at least its zero byte and its type inside the image.
        if (p + 2 > size || image[p] != 0x00)
            return fail(p);
        const quint8 type = image[p + BlockType];
        if (type == TypeEnd) {
            content.endPosition = p;
            content.empty = p == HeaderSize;
            return content;
        }
        if (type == TypeDownloadTime) {
            if (p + DownloadTimeBlockSize > size)
                return fail(p);
            content.identity.downloadTime = IdentityDecoder::wallClock(image + p + 4);
            p += DownloadTimeBlockSize;
            continue;
        }
        if (type != TypeAudit && type != TypeIdentity)
            return fail(p);
        if (p + BlockData > size)
            return fail(p);
        const int length = bigEndian16(image + p + BlockLength);
        // The length counts the device code: zero cannot be, and a block may
        // not claim more than the image holds.
        if (length == 0 || p + 4 + length > size)
            return fail(p);
        if (type == TypeAudit) {
            // The data behind the device code is length - 1 bytes. For example, length 9 at p = 32
            // puts the device byte at 36, the data at 37..44 and the next block at 45.
            AuditDecoder::decodeKeyAuditBlock(image[p + BlockDevice], image + p + BlockData,
                                              length - 1, content.keypad, content.lock);
        } else {
            // The decoder gets the whole image because it reads some lock values at fixed image
            // positions.
            IdentityDecoder::decodeKeyIdentityBlock(image, size, p, length, content.identity);
            ++content.identityBlocks;
        }
        p += 4 + length;
    }
}

} // namespace DallasKey
