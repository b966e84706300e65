#pragma once

#include <QtGlobal>

#include <array>

// Layout of the two frame formats of the device protocol and the codes they
// carry. Bus frames go to the keypad and the locks at 2400 baud; interface
// frames go to the USB interface itself (its Dallas key reader and security
// module) at 19200 baud. Offsets count from the first byte of a frame or
// reply.

// Bus frame: address, total length, command, parameters, CRC-8 (family seed).
namespace BusFrame {
constexpr int Address = 0;
constexpr int Length = 1;
constexpr int Command = 2;
constexpr int Params = 3;
constexpr int MinLength = 4; // address, length, command, CRC
constexpr int Baud = 2400;
} // namespace BusFrame

namespace BusCommand {
constexpr quint8 Identity = 0x23;
constexpr quint8 Presence = 0x26;
constexpr quint8 UsersLogSlot = 0x2C;
constexpr quint8 AuditFirst = 0x2D;   // first record, classic protocol
constexpr quint8 AuditFirst6D = 0x6D; // first record, second protocol variant
constexpr quint8 AuditFirst6E = 0x6E; // first record, third protocol variant
constexpr quint8 AuditNext = 0x8D;    // next record after 0x2D
constexpr quint8 AuditNext7D = 0x7D;  // next record after 0x6D
constexpr quint8 AuditNext7E = 0x7E;  // next record after 0x6E
constexpr quint8 Challenge = 0xA2;
constexpr quint8 EndSession = 0xA3;
constexpr quint8 KeypadInfo = 0xA4;
constexpr quint8 ReadMemory = 0xB4; // keypad memory read, only accepted wrapped
} // namespace BusCommand

// What the sessions look for in bus replies.
namespace BusReply {
constexpr int Status = 1;             // byte 1: 0x80 no records / slot empty, 0xAC, 0xAD, 0x2A
constexpr int Code = 2;               // byte 2: echo of keypad commands, 0x8A not supported
constexpr quint8 PresenceOk = 0x2A;   // byte 1 of a lock's presence reply
constexpr quint8 NoRecords = 0x80;    // byte 1: no (more) audit records, or users-log slot empty
constexpr quint8 Audit6DOk = 0xAC;    // byte 1: the lock speaks the 0x6D variant
constexpr quint8 Audit6EOk = 0xAD;    // byte 1: the lock speaks the 0x6E variant
constexpr quint8 NotSupported = 0x8A; // byte 2: function unknown to the lock's firmware
constexpr quint8 EndSessionOk = 0xB0; // byte 2 of the end-of-session reply
constexpr int Record = 2;             // audit record or users-log slot data, 8 bytes
constexpr int RecordSize = 8;
constexpr int Challenge = 3; // 4 bytes in the challenge reply
constexpr int ChallengeSize = 4;
constexpr int FirmwareLevel = 7; // in the keypad-info reply
constexpr int MemoryData = 7;    // first requested byte in an unwrapped memory reply
constexpr int IdentityData = 8;  // lock identity data from here to the end
constexpr int UserSlots = 55;    // one character per user slot in the identity reply
constexpr int UserSlotCount = 104;
} // namespace BusReply

// Interface frame: total length, command, parameters, CRC-8 (seed 0x15).
namespace InterfaceFrame {
constexpr int Length = 0;
constexpr int Command = 1;
constexpr int Params = 2;
constexpr int MinLength = 3; // length, command, CRC
constexpr int Baud = 19200;
} // namespace InterfaceFrame

namespace InterfaceCommand {
constexpr quint8 Unwrap = 0x02;
constexpr quint8 Wrap = 0x03;
constexpr quint8 KeyRead = 0x04;
constexpr quint8 KeyWrite = 0x05;
constexpr quint8 KeyStatus = 0x06;
} // namespace InterfaceCommand

namespace InterfaceReply {
constexpr int NoKeyLength = 4;       // key status: nothing on the reader
constexpr int KeyPresentLength = 11; // key status: registration number in bytes 2..9
constexpr int KeyFamily = 2;         // first byte of the 1-Wire registration number
constexpr int KeyData = 2;           // key read: 32 bytes from here
constexpr int KeyReadMinLength = 5;  // a key read reply must be longer than 4 bytes
constexpr int KeyWriteOkLength = 3;
constexpr int ModuleData = 2; // wrap/unwrap: transformed payload from here
} // namespace InterfaceReply

// The Dallas audit key: a 1-Wire memory button of family 0x0C, moved in
// 32-byte blocks.
namespace KeyMemory {
constexpr quint8 Family = 0x0C;
constexpr int Size = 8192;
constexpr int TransferBlock = 32;
constexpr int TransferBlocks = Size / TransferBlock;
} // namespace KeyMemory

// Sent in every request to the interface's security module.
inline constexpr std::array<quint8, 4> ModuleCode = {0x3C, 0x91, 0xD2, 0x07};

// Placed in every keypad memory read; the keypad checks it against its family.
namespace ReadAccessCode {
constexpr int Size = 3;
inline constexpr std::array<quint8, Size> Kestrel = {0x5E, 0x0A, 0xC4};
inline constexpr std::array<quint8, Size> Other = {0x4E, 0x27, 0xB9};
// The code for a session seed: Kestrel's for 0x15, the other one for any other.
constexpr const std::array<quint8, Size> &forSeed(quint8 seed)
{
    return seed == 0x15 ? Kestrel : Other;
}
} // namespace ReadAccessCode

// The three ways a lock can be asked for its audit records.
enum class AuditVariant { Classic, Variant6D, Variant6E };

constexpr quint8 auditFirstCode(AuditVariant v)
{
    return v == AuditVariant::Variant6E   ? BusCommand::AuditFirst6E
           : v == AuditVariant::Variant6D ? BusCommand::AuditFirst6D
                                          : BusCommand::AuditFirst;
}

constexpr quint8 auditNextCode(AuditVariant v)
{
    return v == AuditVariant::Variant6E   ? BusCommand::AuditNext7E
           : v == AuditVariant::Variant6D ? BusCommand::AuditNext7D
                                          : BusCommand::AuditNext;
}
