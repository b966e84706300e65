/*
 * Writes request frames into caller buffers, one builder per request. Each builder checks the
 * buffer and capacity, fills the bytes at the offsets frames.h names, and ends with finish, which
 * stores the CRC-8 in the last byte and returns the length. Interface frames use
 * CrcSeed::Interface, and bus frames use the session's seed.
 */
#include "framecodec.h"

#include "crc8.h"
#include "lockfamily.h"

#include <QRandomGenerator>

#include <cstring>

namespace FrameCodec {

namespace {

// Stores the CRC of the first length-1 bytes as the last byte.
int finish(quint8 *buffer, int length, quint8 seed)
{
    // Needs a length of at least 1; the CRC byte itself is left out of the sum.
    buffer[length - 1] = crc8(buffer, length - 1, seed);
    return length;
}

int shortBusFrame(quint8 *buffer, int capacity, quint8 address, quint8 command, quint8 seed)
{
    // A null buffer or one under 4 bytes returns 0 and writes nothing.
    if (!buffer || capacity < ShortBusLength)
        return 0;
    buffer[BusFrame::Address] = address;
    buffer[BusFrame::Length] = ShortBusLength;
    buffer[BusFrame::Command] = command;
    return finish(buffer, ShortBusLength, seed);
}

} // namespace

int buildKeyStatusRequest(quint8 *buffer, int capacity)
{
    if (!buffer || capacity < KeyStatusLength)
        return 0;
    // Interface frames carry no address, so the length is byte 0 and the command is byte 1.
    buffer[InterfaceFrame::Length] = KeyStatusLength;
    buffer[InterfaceFrame::Command] = InterfaceCommand::KeyStatus;
    return finish(buffer, KeyStatusLength, CrcSeed::Interface);
}

int buildKeyReadRequest(quint8 *buffer, int capacity, quint16 offset)
{
    if (!buffer || capacity < KeyReadLength)
        return 0;
    buffer[InterfaceFrame::Length] = KeyReadLength;
    buffer[InterfaceFrame::Command] = InterfaceCommand::KeyRead;
    // High byte first: offset 0x0120 goes out as 0x01, then 0x20.
    buffer[2] = quint8(offset >> 8);
    buffer[3] = quint8(offset);
    // Every read asks for one 32-byte block.
    buffer[4] = KeyMemory::TransferBlock;
    return finish(buffer, KeyReadLength, CrcSeed::Interface);
}

int buildKeyWriteRequest(quint8 *buffer, int capacity, quint16 offset, const quint8 *data, int n)
{
    // The 0-to-249 limit keeps length n + 6 within its byte, so 249 data bytes make a 255-byte
    // frame; data may be null only when n is 0.
    if (!buffer || n < 0 || n > KeyWriteMaxData || (n > 0 && !data))
        return 0;
    // For n = 32 the frame is 38 bytes, with data in bytes 5 to 36 and the CRC in byte 37.
    const int length = n + KeyWriteOverhead;
    if (capacity < length)
        return 0;
    buffer[InterfaceFrame::Length] = quint8(length);
    buffer[InterfaceFrame::Command] = InterfaceCommand::KeyWrite;
    buffer[2] = quint8(offset >> 8);
    buffer[3] = quint8(offset);
    buffer[4] = quint8(n);
    if (n > 0)
        std::memmove(buffer + 5, data, size_t(n));
    return finish(buffer, length, CrcSeed::Interface);
}

int buildChallengeRequest(quint8 *buffer, int capacity, quint8 seed)
{
    return shortBusFrame(buffer, capacity, KeypadAddress, BusCommand::Challenge, seed);
}

int buildEndSessionRequest(quint8 *buffer, int capacity, quint8 seed)
{
    return shortBusFrame(buffer, capacity, KeypadAddress, BusCommand::EndSession, seed);
}

int buildKeypadInfoRequest(quint8 *buffer, int capacity, quint8 seed)
{
    return shortBusFrame(buffer, capacity, KeypadAddress, BusCommand::KeypadInfo, seed);
}

quint8 readMemoryRandomByte()
{
    // The remainder by 255 gives 0 to 254, never 255.
    return quint8(QRandomGenerator::global()->generate() % 255u);
}

int buildReadMemoryRequest(quint8 *buffer, int capacity, quint8 page, quint8 offset, quint8 count,
                           quint8 seed)
{
    return buildReadMemoryRequest(buffer, capacity, page, offset, count, seed,
                                  readMemoryRandomByte());
}

int buildReadMemoryRequest(quint8 *buffer, int capacity, quint8 page, quint8 offset, quint8 count,
                           quint8 seed, quint8 randomByte)
{
    if (!buffer || capacity < ReadMemoryLength)
        return 0;
    buffer[BusFrame::Address] = KeypadAddress;
    buffer[BusFrame::Length] = ReadMemoryLength;
    buffer[BusFrame::Command] = BusCommand::ReadMemory;
    buffer[ReadMemory::Random] = randomByte;
    // The code ReadAccessCode::forSeed picks for this seed fills bytes 4 to 6.
    const auto &code = ReadAccessCode::forSeed(seed);
    std::memcpy(buffer + ReadMemory::AccessCode, code.data(), code.size());
    buffer[ReadMemory::Page] = page;
    buffer[ReadMemory::Offset] = offset;
    buffer[ReadMemory::Count] = count;
    // Eleven bytes in all: address, length, command, random byte, three code bytes, page, offset,
    // count, and the CRC in byte 10.
    return finish(buffer, ReadMemoryLength, seed);
}

int buildPresenceRequest(quint8 *buffer, int capacity, quint8 address, quint8 seed)
{
    return shortBusFrame(buffer, capacity, address, BusCommand::Presence, seed);
}

int buildIdentityRequest(quint8 *buffer, int capacity, quint8 address, quint8 seed)
{
    return shortBusFrame(buffer, capacity, address, BusCommand::Identity, seed);
}

int buildAuditFirstRequest(quint8 *buffer, int capacity, quint8 address, AuditVariant variant,
                           quint8 seed)
{
    // The first-record request carries zero parameters: two for the classic
    // and 0x6D variants, three for 0x6E.
    const int length = variant == AuditVariant::Variant6E ? AuditFirst6ELength : AuditFirstLength;
    if (!buffer || capacity < length)
        return 0;
    buffer[BusFrame::Address] = address;
    buffer[BusFrame::Length] = quint8(length);
    buffer[BusFrame::Command] = auditFirstCode(variant);
    // Zeroes every byte from 3 up to the one before the CRC: two bytes in a 6-byte frame, three in
    // a 7-byte one.
    for (int i = BusFrame::Params; i < length - 1; ++i)
        buffer[i] = 0;
    return finish(buffer, length, seed);
}

int buildAuditNextRequest(quint8 *buffer, int capacity, quint8 address, AuditVariant variant,
                          quint8 seed)
{
    // The next-record request has no parameters, so it takes the short four-byte form with the
    // variant's code.
    return shortBusFrame(buffer, capacity, address, auditNextCode(variant), seed);
}

int buildUsersLogSlotRequest(quint8 *buffer, int capacity, quint8 address, quint8 slot, quint8 seed)
{
    if (!buffer || capacity < UsersLogSlotLength)
        return 0;
    buffer[BusFrame::Address] = address;
    buffer[BusFrame::Length] = UsersLogSlotLength;
    buffer[BusFrame::Command] = BusCommand::UsersLogSlot;
    // The slot number is the only parameter, which makes a 5-byte frame with the CRC.
    buffer[BusFrame::Params] = slot;
    return finish(buffer, UsersLogSlotLength, seed);
}

} // namespace FrameCodec
