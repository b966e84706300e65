#pragma once

#include "frames.h"

// Builders of every request frame. Each writes one frame into the caller's
// buffer and returns its length, or 0 when `capacity` is too small (the buffer
// then holds nothing useful). The last byte is the CRC-8 over all bytes before
// it: the session's family seed for bus frames, 0x15 for interface frames.
// 16-bit key offsets are sent high byte first.
namespace FrameCodec {

// Interface frames.
int buildKeyStatusRequest(quint8 *buffer, int capacity);
int buildKeyReadRequest(quint8 *buffer, int capacity, quint16 offset);
// n data bytes (0 to 249, so that the length fits its byte).
int buildKeyWriteRequest(quint8 *buffer, int capacity, quint16 offset, const quint8 *data, int n);

// Keypad frames (address 0x7E).
int buildChallengeRequest(quint8 *buffer, int capacity, quint8 seed);
int buildEndSessionRequest(quint8 *buffer, int capacity, quint8 seed);
int buildKeypadInfoRequest(quint8 *buffer, int capacity, quint8 seed);
// The plain memory read, before the security module wraps it. Byte 3 is a
// fresh pseudo-random byte (0 to 254) for every request.
int buildReadMemoryRequest(quint8 *buffer, int capacity, quint8 page, quint8 offset, quint8 count,
                           quint8 seed);
// The same with the random byte given (tests).
int buildReadMemoryRequest(quint8 *buffer, int capacity, quint8 page, quint8 offset, quint8 count,
                           quint8 seed, quint8 randomByte);
// A pseudo-random integer modulo 255.
quint8 readMemoryRandomByte();

// Lock (or keypad) frames.
int buildPresenceRequest(quint8 *buffer, int capacity, quint8 address, quint8 seed);
int buildIdentityRequest(quint8 *buffer, int capacity, quint8 address, quint8 seed);
// 6 bytes for the classic and 0x6D variants, 7 for 0x6E.
int buildAuditFirstRequest(quint8 *buffer, int capacity, quint8 address, AuditVariant variant,
                           quint8 seed);
int buildAuditNextRequest(quint8 *buffer, int capacity, quint8 address, AuditVariant variant,
                          quint8 seed);
int buildUsersLogSlotRequest(quint8 *buffer, int capacity, quint8 address, quint8 slot,
                             quint8 seed);

// Frame lengths, for callers that size buffers.
constexpr int KeyStatusLength = 3;
constexpr int KeyReadLength = 6;
constexpr int KeyWriteOverhead = 6;
constexpr int KeyWriteMaxData = 255 - KeyWriteOverhead;
constexpr int ShortBusLength = 4;
constexpr int ReadMemoryLength = 11;
constexpr int UsersLogSlotLength = 5;
constexpr int AuditFirstLength = 6;
constexpr int AuditFirst6ELength = 7;

// Where the parameters of a memory read sit in the frame.
namespace ReadMemory {
constexpr int Random = 3;
constexpr int AccessCode = 4;
constexpr int Page = 7;
constexpr int Offset = 8;
constexpr int Count = 9;
} // namespace ReadMemory

} // namespace FrameCodec
