/*
 * Answers the frames addressed to the bridge device itself: the Dallas key reader (key status,
 * block read, block write) and the security module's wrap and unwrap. handleInterfaceFrame checks
 * the length byte and the CRC, switches on the command byte and builds each answer with
 * interfaceReply. A malformed frame gets an empty Reply, which is silence, while a reader request
 * it cannot serve gets a short error reply. Cipher encode and decode undo each other for the same
 * code, challenge and direction, driven by Keystream.
 */
#include "usbinterface.h"

#include "protocol/crc8.h"
#include "protocol/lockfamily.h"
#include "protocol/moduleexchange.h"

#include <cstring>

namespace Sim {

namespace {

// The ROM is the family byte, then the six low serial bytes, low byte first, then a CRC over those
// seven bytes with seed 0; serial 0x0102 gives rom[1] = 0x02 and rom[2] = 0x01.
std::array<quint8, 8> romFor(quint8 family, quint64 serial)
{
    std::array<quint8, 8> rom{};
    rom[0] = family;
    for (int i = 0; i < 6; ++i)
        rom[size_t(1 + i)] = quint8(serial >> (8 * i));
    rom[7] = crc8(rom.data(), 7, 0);
    return rom;
}

// Adds big-endian 16-bit words and drops an odd last byte, keeping the low 16 bits: bytes 12 34 56
// sum to 0x1234.
quint16 wordSum(const quint8 *bytes, int n)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < n; i += 2)
        sum += quint32(bytes[i]) << 8 | bytes[i + 1];
    return quint16(sum);
}

// Keystream of the module's transformation: xorshift32 seeded by the code,
// the challenge and the direction.
class Keystream
{
public:
    Keystream(const std::array<quint8, 4> &code, const std::array<quint8, 4> &challenge,
              quint8 direction)
    {
        // Hashes the module code, the challenge and the direction with 32-bit FNV-1a steps.
        quint32 h = 0x811C9DC5u;
        auto mix = [&h](quint8 b) { h = (h ^ b) * 16777619u; };
        for (quint8 b : code)
            mix(b);
        for (quint8 b : challenge)
            mix(b);
        mix(direction);
        // A zero xorshift state would stay zero, so it becomes 1; the hash's top byte starts the
        // chaining.
        m_state = h ? h : 1;
        m_chain = quint8(h >> 24);
    }
    quint8 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return quint8(m_state >> 11);
    }
    quint8 chain() const { return m_chain; }

private:
    quint32 m_state;
    quint8 m_chain;
};

// rotl3 and rotr3 undo each other, which lets decode reverse encode.
quint8 rotl3(quint8 v)
{
    return quint8(v << 3 | v >> 5);
}
quint8 rotr3(quint8 v)
{
    return quint8(v >> 3 | v << 5);
}

Reply interfaceReply(quint8 command, const QByteArray &payload, int reactionUs)
{
    Reply r;
    QByteArray b;
    // The length byte counts the payload plus length, command and CRC bytes: an empty payload
    // gives 3, and the one-byte error payload gives 4.
    b.append(char(payload.size() + 3));
    b.append(char(command));
    b.append(payload);
    r.bytes = withCrc(b, CrcSeed::Interface);
    r.reactionUs = reactionUs;
    r.codeIndex = InterfaceFrame::Command;
    return r;
}

// The 4-byte answer of the key reader when it cannot do what was asked.
Reply readerError(quint8 command, int reactionUs)
{
    return interfaceReply(command, QByteArray(1, char(0x01)), reactionUs);
}

} // namespace

DallasKey DallasKey::blankAuditKey(quint64 serial)
{
    DallasKey key;
    key.rom = romFor(KeyMemory::Family, serial);
    // A blank key's memory is KeyMemory::Size bytes of 0x55.
    key.memory = QByteArray(KeyMemory::Size, char(0x55));
    return key;
}

DallasKey DallasKey::otherFamily(quint8 family, quint64 serial)
{
    DallasKey key;
    key.rom = romFor(family, serial);
    return key;
}

DallasKey DallasKey::preparedAuditKey(quint8 marker, quint64 serial)
{
    DallasKey key = blankAuditKey(serial);
    // The rest of the 128-byte block is zero. The header check goes into bytes 8..9 while they are
    // still zero, and the block check over bytes 0..125 then includes it.
    quint8 block[128] = {'A', 'U', 'D', 'T', marker, 0x01, 0x00, 0x20, 0, 0, 0x01, 0x01, 0x03};
    const quint16 headerCheck = quint16(~wordSum(block, 32));
    block[8] = quint8(headerCheck >> 8);
    block[9] = quint8(headerCheck);
    const quint16 blockCheck = quint16(~wordSum(block, 126));
    block[126] = quint8(blockCheck >> 8);
    block[127] = quint8(blockCheck);
    std::memcpy(key.memory.data(), block, sizeof block);
    return key;
}

namespace Cipher {

void encode(quint8 *data, int n, const std::array<quint8, 4> &moduleCode,
            const std::array<quint8, 4> &challenge, Direction direction)
{
    Keystream ks(moduleCode, challenge, direction);
    quint8 previous = ks.chain();
    for (int i = 0; i < n; ++i) {
        // Each cipher byte is rotl3(plain XOR keystream) plus the previous cipher byte: plain
        // 0x01, keystream 0x00 and previous 0x10 give 0x08 + 0x10 = 0x18.
        const quint8 c = quint8(rotl3(quint8(data[i] ^ ks.next())) + previous);
        data[i] = c;
        previous = c;
    }
}

void decode(quint8 *data, int n, const std::array<quint8, 4> &moduleCode,
            const std::array<quint8, 4> &challenge, Direction direction)
{
    Keystream ks(moduleCode, challenge, direction);
    quint8 previous = ks.chain();
    for (int i = 0; i < n; ++i) {
        const quint8 c = data[i];
        // Reverses encode with the received byte as the chain value: 0x18 - 0x10 = 0x08, and rotr3
        // gives 0x01.
        data[i] = quint8(rotr3(quint8(c - previous)) ^ ks.next());
        previous = c;
    }
}

} // namespace Cipher

Reply UsbInterface::handleInterfaceFrame(const QByteArray &frame)
{
    const int n = frame.size();
    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());
    // A frame is answered only when its length byte equals its real size and its CRC uses the
    // interface seed.
    if (n < InterfaceFrame::MinLength || f[InterfaceFrame::Length] != n)
        return {};
    if (crc8(f, n - 1, CrcSeed::Interface) != f[n - 1])
        return {};
    const quint8 command = f[InterfaceFrame::Command];

    switch (command) {
    case InterfaceCommand::KeyStatus: {
        if (n != 3)
            return {};
        // No key gives a single zero byte. A key gives its eight ROM bytes.
        if (!key)
            return interfaceReply(command, QByteArray(1, '\0'), keyStatusReactionUs);
        return interfaceReply(command,
                              QByteArray(reinterpret_cast<const char *>(key->rom.data()), 8),
                              keyStatusReactionUs);
    }
    case InterfaceCommand::KeyRead: {
        if (n != 6)
            return {};
        // The offset is big-endian in bytes 2..3 and the count is in byte 4; the read must be 1 to
        // TransferBlock bytes and fit inside the key's memory.
        const int offset = f[2] << 8 | f[3];
        const int count = f[4];
        if (!key || !key->isAuditKey() || count < 1 || count > KeyMemory::TransferBlock ||
            offset + count > KeyMemory::Size)
            return readerError(command, keyReadReactionUs);
        return interfaceReply(command, key->memory.mid(offset, count), keyReadReactionUs);
    }
    case InterfaceCommand::KeyWrite: {
        if (n < 6)
            return {};
        const int offset = f[2] << 8 | f[3];
        const int count = f[4];
        // The data follows from byte 5, so the frame is five header bytes, count data bytes and
        // the CRC. A zero count passes the checks and writes nothing.
        if (n != count + 6)
            return {};
        if (!key || !key->isAuditKey() || count > KeyMemory::TransferBlock ||
            offset + count > KeyMemory::Size)
            return readerError(command, keyWriteReactionUs);
        // The key's memory changes in place, so later KeyRead requests see the written bytes.
        std::memcpy(key->memory.data() + offset, f + 5, size_t(count));
        return interfaceReply(command, QByteArray(), keyWriteReactionUs);
    }
    case InterfaceCommand::Wrap:
    case InterfaceCommand::Unwrap: {
        using namespace ModuleExchange;
        if (n < PayloadOffset + 1)
            return {};
        // A frame carrying another module code is not answered.
        if (std::memcmp(f + ModuleCodeOffset, moduleCode.data(), moduleCode.size()) != 0)
            return {};
        const int payload = f[PayloadLengthOffset];
        if (n != payload + PayloadOffset + 1)
            return {};
        std::array<quint8, 4> challenge;
        std::memcpy(challenge.data(), f + ChallengeOffset, 4);
        QByteArray data(reinterpret_cast<const char *>(f + PayloadOffset), payload);
        auto *d = reinterpret_cast<quint8 *>(data.data());
        // Wrap encodes with the Request direction and Unwrap decodes with the Reply direction,
        // each keyed by the challenge the frame carries.
        if (command == InterfaceCommand::Wrap)
            Cipher::encode(d, payload, moduleCode, challenge, Cipher::Request);
        else
            Cipher::decode(d, payload, moduleCode, challenge, Cipher::Reply);
        return interfaceReply(command, data, moduleReactionUs);
    }
    default:
        return {};
    }
}

} // namespace Sim
