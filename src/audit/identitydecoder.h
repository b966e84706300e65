#pragma once

#include "deviceidentity.h"

#include <QtGlobal>

// The identity of keypad and lock comes in two byte layouts: the 256-byte
// identity image of a download, and the identity blocks of a Dallas key.
namespace IdentityDecoder {

// Identity image of a download.
constexpr int ImageSize = 256;
constexpr int DownloadTime = 0; // year-2000, month, day, hour, minute, second
constexpr int Text = 6;         // keypad text (32 bytes), then the lock text
constexpr int TextSize = ImageSize - Text;
constexpr int UserStates = 85; // one state character per slot, 91 slots
// Positions of the lock fields in the identity text.
constexpr int LockSerialPos = 32, LockSerialLen = 9;
constexpr int LockNamePos = 43, LockNameLen = 5;
constexpr int LockVersionPos = 51, LockVersionLen = 4;
constexpr int TimeDelayPos = 57, TimeDelayLen = 2;
constexpr int OpenWindowPos = 60, OpenWindowLen = 2;

// Identity blocks of a Dallas key: the data starts behind the zero byte, the
// type, the two length bytes and the device code.
constexpr int KeyBlockData = 5;
constexpr int KeypadBlockText = 32;
constexpr int LockBlockText = 58;
constexpr int KeyLockSerialPos = 3, KeyLockNamePos = 13, KeyLockVersionPos = 21;
// A lock writes its identity block right behind the download-time block, so
// these values sit at fixed places of the key's data image.
constexpr int KeyTimeDelay = 109;
constexpr int KeyOpenWindow = 110;
constexpr int KeyUserStates = 116; // four 2-bit slots per byte, slots 0..59
constexpr int KeyUserSlots = 60;
constexpr int KeyFixedEnd = KeyUserStates + KeyUserSlots / 4; // 131

// State of a slot from its character in the identity image.
UserState stateFromCharacter(quint8 c);
// State of a slot from its 2-bit field in a key.
UserState stateFromKeyBits(int bits);

// Wall-clock date and time from six bytes (year-2000, month, day, hour,
// minute, second); invalid when the date is not a calendar date.
QDateTime wallClock(const quint8 *sixBytes);

// Decodes a whole identity image (ImageSize bytes): download time, all nine
// texts and all 91 user slots.
DeviceIdentity decodeIdentityImage(const quint8 *image);

// Decodes one identity block of a key's data image (imageSize bytes) into
// `identity`. `position` is the block's first byte, `length` its declared
// length (device code plus data). A keypad block sets the four keypad texts;
// a lock block sets the lock texts, time delay, open window and slots 0..59.
// Nothing outside the block's own data and the image is read.
void decodeKeyIdentityBlock(const quint8 *image, int imageSize, int position, int length,
                            DeviceIdentity &identity);

} // namespace IdentityDecoder
