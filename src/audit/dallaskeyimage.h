#pragma once

#include "auditevent.h"
#include "deviceidentity.h"

#include <QByteArray>
#include <QString>

// Content of a Dallas audit key: 64 raw blocks of 128 bytes, each 126 data
// bytes and a check word. The data parts, back to back, form the data image:
// a 32-byte header, then typed blocks ended by an end mark.
namespace DallasKey {

constexpr int RawSize = 8192;
constexpr int BlockSize = 128;
constexpr int BlockCount = RawSize / BlockSize;
constexpr int BlockDataSize = 126;
constexpr int DataImageSize = 8192; // 8064 data bytes, zero behind them
constexpr quint8 UnwrittenByte = 0x55;
constexpr int WriteBlockCount = RawSize / 32; // the key is written in 32-byte pages

constexpr quint8 LumoMarker = 0x01;
constexpr quint8 VardaMarker = 0x21;

// Header of the data image.
constexpr int HeaderSize = 32;
constexpr int HeaderFamily = 4;    // (byte & 0xDF) must be 0x01
constexpr int HeaderCheckWord = 8; // big-endian

// Typed blocks: a zero byte, the type, then the type's own layout.
constexpr int BlockType = 1;
constexpr int BlockLength = 2; // big-endian; device code plus data
constexpr int BlockDevice = 4;
constexpr int BlockData = 5;
constexpr quint8 TypeEnd = 0x00;
constexpr quint8 TypeDownloadTime = 0x40; // 6 time bytes from offset 4
constexpr quint8 TypeAudit = 0x41;
constexpr quint8 TypeIdentity = 0x42;
constexpr int DownloadTimeBlockSize = 10;

// The messages a key read or a key file can show.
QString crcErrorText();  // "CRC error", once per block with a bad check word
QString dataErrorText(); // "Dallas key data error"
QString emptyKeyText();  // "The Dallas audit key is empty"

// 16-bit sum of the big-endian words of `size` bytes (size is even).
quint16 wordSum(const quint8 *bytes, int size);

// Writes the image of an empty key for the family marker into `raw`
// (RawSize bytes) and returns the number of 32-byte pages to write.
int buildEmptyKeyImage(quint8 familyMarker, quint8 *raw);

// What a key image holds and what the user is told about it.
struct KeyImageContent
{
    AuditEventList keypad;   // records of keypad audit blocks, in block order
    AuditEventList lock;     // records of lock audit blocks
    DeviceIdentity identity; // the identity given, updated by the key's blocks
    int identityBlocks = 0;  // identity blocks decoded (each redraws the panel)
    int crcErrors = 0;       // blocks with a bad check word: one "CRC error" each
    bool dataError = false;  // "Dallas key data error": nothing of the key is shown
    bool empty = false;      // "The Dallas audit key is empty"
    int endPosition = -1;    // data-image position of the end mark, or of the error
};

// Checks, assembles and walks a raw key image (RawSize bytes). `identity` is
// the identity held so far: a key may set only the keypad or only the lock.
// On a data error the lists are empty and the identity is the one given.
// Nothing outside the image is read.
KeyImageContent parseDallasKeyImage(const quint8 *raw, const DeviceIdentity &identity);

// The data image of a raw image: the data parts of the blocks up to the
// first unwritten block, zero behind them; also counts the bad check words.
QByteArray assembleDataImage(const quint8 *raw, int *crcErrors = nullptr);

} // namespace DallasKey
