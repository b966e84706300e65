#pragma once

#include <QtGlobal>

// Bus address of the keypad ('~'); it is also the device code of keypad
// events. Locks sit at addresses 1 to 5.
constexpr int KeypadAddress = 126;
constexpr int FirstLockAddress = 1;
constexpr int LastLockAddress = 5;

// The lock family a device command addresses. The number is the one the main
// window hands to a download session.
enum class LockFamily { Kestrel = 0, Lumo = 1, Varda = 2, VardaTwoUser = 3 };

constexpr bool isLockFamily(int value)
{
    return value >= 0 && value <= 3;
}

// Every bus frame ends in a CRC-8 seeded per lock family: a keypad or lock
// answers only frames seeded with its own family's value. Interface frames use
// the fixed seed of the interface.
namespace CrcSeed {
constexpr quint8 Kestrel = 0x15;
constexpr quint8 Lumo = 0xE1;
constexpr quint8 Varda = 0x6D;
constexpr quint8 VardaTwoUser = 0xF5;
constexpr quint8 Interface = 0x15;
// The order in which a session that does not know the family tries them.
constexpr quint8 SearchOrder[4] = {Kestrel, Lumo, Varda, VardaTwoUser};

constexpr quint8 forFamily(LockFamily family)
{
    switch (family) {
    case LockFamily::Kestrel:
        return Kestrel;
    case LockFamily::Lumo:
        return Lumo;
    case LockFamily::Varda:
        return Varda;
    case LockFamily::VardaTwoUser:
        return VardaTwoUser;
    }
    return Kestrel;
}
} // namespace CrcSeed

// Most audit records a lock of the family keeps, and what a keypad keeps.
constexpr int KeypadAuditRecordLimit = 250;

constexpr int auditRecordLimit(LockFamily family)
{
    switch (family) {
    case LockFamily::Kestrel:
        return 15000;
    case LockFamily::Lumo:
        return 12000;
    case LockFamily::Varda:
    case LockFamily::VardaTwoUser:
        return 8500;
    }
    return 8500;
}

// Locks a family's keypad can address: Kestrel five (1..5), Lumo two, Varda
// one. Every family also has the keypad.
constexpr int lockCount(LockFamily family)
{
    switch (family) {
    case LockFamily::Kestrel:
        return 5;
    case LockFamily::Lumo:
        return 2;
    case LockFamily::Varda:
    case LockFamily::VardaTwoUser:
        return 1;
    }
    return 1;
}
