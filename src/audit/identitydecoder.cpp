#include "identitydecoder.h"

#include "auditevent.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace IdentityDecoder {

UserState stateFromCharacter(quint8 c)
{
    if ((c & 0xFD) == '5')
        return UserState::Installed; // '5' or '7'
    if ((c & 0xFD) == '4')
        return UserState::Disabled; // '4' or '6'
    if (c >= 'C' && c <= 'F')
        return UserState::Deleted;
    return UserState::Absent;
}

UserState stateFromKeyBits(int bits)
{
    switch (bits & 3) {
    case 0:
        return UserState::Installed;
    case 1:
        return UserState::Disabled;
    case 2:
        return UserState::Deleted;
    default:
        return UserState::Absent;
    }
}

QDateTime wallClock(const quint8 *b)
{
    const QDate date(2000 + b[0], b[1], b[2]);
    if (!date.isValid())
        return QDateTime();
    // An impossible time of day counts as midnight of a valid date.
    QTime time(b[3], b[4], b[5]);
    if (!time.isValid())
        time = QTime(0, 0);
    return QDateTime(date, time, Qt::UTC);
}

DeviceIdentity decodeIdentityImage(const quint8 *image)
{
    DeviceIdentity id;
    id.downloadTime = wallClock(image + DownloadTime);

    const QString t = QString::fromUtf8(reinterpret_cast<const char *>(image + Text), TextSize);
    // The keypad text: name, a space, "v" and the version, then the
    // description and the firmware date at fixed distances from the "v".
    // Without a "v" the distances count from one place before the text.
    id.keypadName = t.left(t.indexOf(QLatin1Char(' ')));
    const int v = t.indexOf(QLatin1Char('v'));
    id.keypadVersion = t.mid(v + 1, 4);
    id.keypadDescription = t.mid(v + 5, 8);
    id.keypadDate = t.mid(v + 13, 8);

    id.lockSerialNumber = t.mid(LockSerialPos, LockSerialLen);
    id.lockName = t.mid(LockNamePos, LockNameLen);
    id.lockVersion = t.mid(LockVersionPos, LockVersionLen);
    id.timeDelay = t.mid(TimeDelayPos, TimeDelayLen);
    id.openWindow = t.mid(OpenWindowPos, OpenWindowLen);

    for (int slot = 0; slot < DeviceIdentity::SlotCount; ++slot)
        id.users[size_t(slot)] = stateFromCharacter(image[UserStates + slot]);
    return id;
}

void decodeKeyIdentityBlock(const quint8 *image, int imageSize, int position, int length,
                            DeviceIdentity &identity)
{
    if (position < 0 || length < 1 || position + 4 + length > imageSize)
        return; // the walk reports such a block as a data error before it gets here
    const quint8 device = image[position + 4];
    // The text is the block's own data: a block shorter than its standard
    // size gives shorter texts instead of reading the block behind it.
    const int dataSize = length - 1;
    const char *data = reinterpret_cast<const char *>(image + position + KeyBlockData);

    if (device == KeypadAddress) {
        const QString t = QString::fromUtf8(data, std::min(dataSize, KeypadBlockText));
        identity.keypadName = t.left(t.indexOf(QLatin1Char(' ')));
        const int v = t.indexOf(QLatin1Char('v'));
        identity.keypadVersion = t.mid(v + 1, 4);
        // The description starts at the first space behind the version's "v".
        const int space = t.indexOf(QLatin1Char(' '), v + 1);
        identity.keypadDescription = space < 0 ? QString() : t.mid(space, 8);
        identity.keypadDate = space < 0 ? QString() : t.mid(space + 8, 8);
        return;
    }

    const QString t = QString::fromUtf8(data, std::min(dataSize, LockBlockText));
    identity.lockSerialNumber = t.mid(KeyLockSerialPos, 9);
    identity.lockName = t.mid(KeyLockNamePos, 5);
    identity.lockVersion = t.mid(KeyLockVersionPos, 4);
    if (imageSize < KeyFixedEnd)
        return;
    identity.timeDelay = QString::number(image[KeyTimeDelay]);
    identity.openWindow = QString::number(image[KeyOpenWindow]);
    for (int slot = 0; slot < KeyUserSlots; ++slot) {
        const quint8 byte = image[KeyUserStates + slot / 4];
        identity.users[size_t(slot)] = stateFromKeyBits(byte >> (2 * (slot % 4)));
    }
}

} // namespace IdentityDecoder
