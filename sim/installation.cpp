/*
 * Simulates the devices of an installation on a bus, a keypad and locks that answer command
 * frames, and fills audit keys. handleBusFrame checks a frame's length byte and CRC8, passes it by
 * address to keypadFrame or lockFrame, and reshapes the answer with that device's ReplyQuirks. The
 * keypad needs a Challenge before ReadMemory, whose parameters are wrapped with that challenge.
 * Each device keeps an audit cursor that AuditFirst resets and AuditNext advances. fillKey lays
 * out a lock's identity and the keypad and lock records as data, then splits the data into
 * check-summed raw blocks.
 */
#include "installation.h"

#include "audit/auditdecoder.h"
#include "protocol/crc8.h"
#include "protocol/framecodec.h"
#include "usbinterface.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace Sim {

namespace {

const QDateTime &epoch()
{
    // Built once, on first use.
    static const QDateTime e(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return e;
}

QByteArray fixed(const QByteArray &text, int size, char fill = ' ')
{
    // Truncates or pads to exactly size bytes: fixed("AB", 4) gives "AB  " and fixed("VAULT", 3)
    // gives "VAU".
    QByteArray out = text.left(size);
    if (out.size() < size)
        out.append(QByteArray(size - out.size(), fill));
    return out;
}

QByteArray recordBytes(const AuditRecord &r)
{
    return AuditDecoder::encodeDownloadRecord(r.time, r.event, r.user);
}

// An audit record reply (status byte 0x0B, 0xAC or 0xAD) or, past the last
// record, "no more records".
Reply recordReply(quint8 address, quint8 command, quint8 status, const QVector<AuditRecord> &audit,
                  int cursor, quint8 seed, int reactionUs)
{
    Reply r;
    r.reactionUs = reactionUs;
    r.codeIndex = BusReply::Status;
    // A negative cursor, a cursor past the end or an empty audit gives the four-byte no-records
    // frame echoing the command.
    if (cursor < 0 || cursor >= audit.size()) {
        r.bytes = withCrc(bytesOf({char(address), char(BusReply::NoRecords), char(command)}), seed);
        return r;
    }
    // The frame is the address, the status, the encoded record and then the CRC.
    QByteArray b = bytesOf({char(address), char(status)});
    b += recordBytes(audit.at(cursor));
    r.bytes = withCrc(b, seed);
    return r;
}

// Plain records have their frame length in byte 1.
constexpr quint8 PlainRecordStatus = 11;

int stateBits(char c)
{
    const int u = quint8(c);
    // Masking with 0xFD clears bit 1, so '5' and '7' both mean installed and '4' and '6' both mean
    // disabled. 'C' to 'F' mean deleted, and anything else, '0' included, means absent.
    if ((u & 0xFD) == '5')
        return 0; // installed
    if ((u & 0xFD) == '4')
        return 1; // disabled
    if (u >= 'C' && u <= 'F')
        return 2; // deleted
    return 3;     // absent
}

void putBigEndian16(QByteArray &b, int at, int value)
{
    // Overwrites two existing bytes, so callers must append placeholders first.
    b[at] = char(value >> 8);
    b[at + 1] = char(value);
}

} // namespace

DeviceTime deviceTime(int year, int month, int day, int hour, int minute, int second)
{
    // Signed seconds from epoch(); both sides are in UTC, so no time-zone shift enters.
    return epoch().secsTo(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC));
}

QDateTime toDateTime(DeviceTime time)
{
    return epoch().addSecs(time);
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    // Each value keeps only its low byte: 0x1C stays as it is, while 300 becomes 0x2C.
    QByteArray b;
    b.reserve(int(values.size()));
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray withCrc(QByteArray bytes, quint8 seed)
{
    // The CRC covers every byte before it, under the given seed.
    bytes.append(
        char(crc8(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size(), seed)));
    return bytes;
}

void Keypad::setMemory(int page, int offset, const QByteArray &bytes)
{
    QByteArray &p = pages[page];
    // A page is created zero-filled on first write, and bytes past its end are dropped. A negative
    // offset writes nothing, although the page is still created.
    if (p.size() != MemoryPageSize)
        p = QByteArray(MemoryPageSize, '\0');
    const int n = qMin(bytes.size(), MemoryPageSize - offset);
    if (offset >= 0 && n > 0)
        std::memcpy(p.data() + offset, bytes.constData(), size_t(n));
}

QByteArray Keypad::memory(int page, int offset, int count) const
{
    auto it = pages.find(page);
    // An unknown page or a range past the page end gives an empty array, which keypadFrame treats
    // as a failed read.
    if (it == pages.end() || offset < 0 || count < 0 || offset + count > MemoryPageSize)
        return {};
    return it->second.mid(offset, count);
}

void Keypad::setIdentityText(const QByteArray &text)
{
    // The text is padded with zeros to IdentityTextSize, or cut to it.
    setMemory(IdentityPage, 0, fixed(text, IdentityTextSize, '\0'));
}

QByteArray Lock::identityReply(quint8 seed) const
{
    // Bytes 8 onward are the identity text as the audit download stores it:
    // serial number, name, firmware version, time delay and open window at
    // fixed places, then one character per user slot from byte 55.
    QByteArray b;
    b.append(char(address));
    // Byte 1 holds the finished frame's length: 159 bytes plus the CRC.
    b.append(char(160));
    b.append(char(BusCommand::Identity));
    b.append("LK");
    b.append(char(0x03));
    b.append(char(0x01));
    b.append(char(0x00));                                                                  // 3..7
    b.append(fixed(serialNumber, 9));                                                      // 8..16
    b.append("  ");                                                                        // 17..18
    b.append(fixed(name, 5));                                                              // 19..23
    b.append("   ");                                                                       // 24..26
    b.append(fixed(firmwareVersion, 4));                                                   // 27..30
    b.append("  ");                                                                        // 31..32
    // qBound keeps the value to two digits: 5 becomes "05" and 150 becomes "99".
    b.append(QByteArray::number(qBound(0, timeDelayMinutes, 99)).rightJustified(2, '0'));  // 33..34
    b.append(' ');                                                                         // 35
    b.append(QByteArray::number(qBound(0, openWindowMinutes, 99)).rightJustified(2, '0')); // 36..37
    b.append(QByteArray(BusReply::UserSlots - b.size(), ' '));                             // 38..54
    b.append(fixed(userSlots, UserSlotCount, '0')); // 55..158
    return withCrc(b, seed);                        // 159
}

Lock *Installation::lock(int address)
{
    for (Lock &l : locks)
        if (l.address == address)
            return &l;
    return nullptr;
}

const Lock *Installation::lock(int address) const
{
    for (const Lock &l : locks)
        if (l.address == address)
            return &l;
    return nullptr;
}

quint32 Installation::nextRandom()
{
    // A zero state, as on first use, is replaced by a fixed nonzero value, because xorshift would
    // otherwise stay at zero.
    quint32 x = randomState ? randomState : 0x2545F491;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return x;
}

void ReplyQuirks::apply(QByteArray &reply, quint8 command, quint8 seed) const
{
    // Frames shorter than BusFrame::MinLength pass through unchanged.
    if (reply.size() < BusFrame::MinLength)
        return;
    // Pads the body with zeros or truncates it so the frame, CRC included, is length bytes long,
    // keeping at least one body byte, and then recomputes the CRC.
    auto resize = [&](int length) {
        QByteArray body = reply.left(reply.size() - 1);
        if (length - 1 > body.size())
            body.append(QByteArray(length - 1 - body.size(), '\0'));
        body.truncate(qMax(1, length - 1));
        reply = withCrc(body, seed);
    };
    // A four-byte reply is the address, a status or code, the command and the CRC.
    const bool plainShort = reply.size() == 4;
    if (command == BusCommand::Identity) {
        QByteArray body = reply.left(reply.size() - 1);
        // The identity reply is padded with spaces or cut to identityLength (at least 2), and its
        // length byte gets that length or 0x00.
        const int length = qMax(2, identityLength);
        if (length - 1 > body.size())
            body.append(QByteArray(length - 1 - body.size(), ' '));
        body.truncate(length - 1);
        if (body.size() > BusFrame::Length)
            body[BusFrame::Length] = char(identityLengthByte ? length : 0x00);
        reply = withCrc(body, seed);
    } else if (plainShort && quint8(reply[BusReply::Status]) == BusReply::NoRecords) {
        resize(noRecordsLength);
    } else if (plainShort && quint8(reply[BusReply::Code]) == BusReply::NotSupported) {
        resize(notSupportedLength);
    }
    // Family keeps the proper CRC, Constant overwrites it with 0x5A, and OtherSeed recomputes it
    // with the seed flipped by 0xA5.
    switch (crc) {
    case Crc::Family:
        break;
    case Crc::Constant:
        reply[reply.size() - 1] = char(0x5A);
        break;
    case Crc::OtherSeed:
        reply = withCrc(reply.left(reply.size() - 1), quint8(seed ^ 0xA5));
        break;
    }
    // Any extra 0xEE bytes go after the CRC.
    reply.append(QByteArray(trailingBytes, char(0xEE)));
}

Reply Installation::handleBusFrame(const QByteArray &frame)
{
    const int n = frame.size();
    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());
    // A mismatched length byte or CRC gets no reply at all, since an empty Reply is silent.
    if (n < BusFrame::MinLength || f[BusFrame::Length] != n)
        return {};
    if (crc8(f, n - 1, seed()) != f[n - 1])
        return {};
    const quint8 command = f[BusFrame::Command];
    Reply r;
    const ReplyQuirks *quirks = nullptr;
    // An address that matches neither the keypad nor a lock leaves r empty and quirks null.
    if (f[BusFrame::Address] == KeypadAddress) {
        r = keypadFrame(frame);
        quirks = &keypad.quirks;
    } else if (Lock *l = lock(f[BusFrame::Address])) {
        r = lockFrame(*l, frame);
        quirks = &l->quirks;
    }
    if (quirks && !r.silent())
        quirks->apply(r.bytes, command, seed());
    return r;
}

Reply Installation::keypadFrame(const QByteArray &frame)
{
    const int n = frame.size();
    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());
    const quint8 command = f[BusFrame::Command];
    const quint8 s = seed();
    Reply r;
    r.reactionUs = keypad.reactionUs;
    r.codeIndex = BusReply::Code;
    const char addr = char(KeypadAddress);

    if (command == BusCommand::Challenge && n == FrameCodec::ShortBusLength) {
        // The four challenge bytes are a fresh random value, low byte first. The reply's length
        // byte 8 counts three header bytes, four challenge bytes and the CRC.
        const quint32 v = nextRandom();
        for (int i = 0; i < 4; ++i)
            keypad.challenge[size_t(i)] = quint8(v >> (8 * i));
        keypad.sessionOpen = true;
        QByteArray b = bytesOf({addr, char(8), char(BusCommand::Challenge)});
        b.append(reinterpret_cast<const char *>(keypad.challenge.data()), 4);
        r.bytes = withCrc(b, s);
        return r;
    }
    if (command == BusCommand::EndSession && n == FrameCodec::ShortBusLength) {
        keypad.sessionOpen = false;
        // Once the challenge is cleared and the session closed, ReadMemory frames go unanswered
        // until a new Challenge.
        keypad.challenge = {};
        r.bytes = withCrc(bytesOf({addr, char(4), char(BusReply::EndSessionOk)}), s);
        return r;
    }
    if (command == BusCommand::KeypadInfo && n == FrameCodec::ShortBusLength) {
        // Length 10 counts three header bytes, four hardware-id bytes, the firmware level, a zero
        // byte and the CRC.
        QByteArray b = bytesOf({addr, char(10), char(BusCommand::KeypadInfo)});
        b.append(reinterpret_cast<const char *>(keypad.hardwareId.data()), 4);
        b.append(char(keypad.firmwareLevel));
        b.append('\0');
        r.bytes = withCrc(b, s);
        return r;
    }
    if (command == BusCommand::ReadMemory && n == FrameCodec::ReadMemoryLength) {
        // Every ReadMemory failure, from a closed session to a wrong access code or range, gives
        // no reply.
        if (!keypad.sessionOpen)
            return {};
        // Bytes 3..9 arrive as the security module wrapped them.
        quint8 plain[7];
        std::memcpy(plain, f + BusFrame::Params, sizeof plain);
        Cipher::decode(plain, sizeof plain, moduleCode, keypad.challenge, Cipher::Request);
        const auto &code = ReadAccessCode::forSeed(s);
        // After decoding, the access code for this seed must follow the first byte; page, offset
        // and count come from bytes 4 to 6.
        if (std::memcmp(plain + 1, code.data(), code.size()) != 0)
            return {};
        const int page = plain[4], offset = plain[5], count = plain[6];
        if (count < 1 || count > MaxMemoryRead)
            return {};
        const QByteArray data = keypad.memory(page, offset, count);
        if (data.size() != count)
            return {};
        // Length count + 8 covers address, length, command, page, offset, count, the echoed first
        // parameter byte, the data and the CRC.
        QByteArray b = bytesOf({addr, char(count + 8), char(BusCommand::ReadMemory)});
        b.append(char(page));
        b.append(char(offset));
        b.append(char(count));
        b.append(char(plain[0]));
        b.append(data);
        // Only the bytes from BusFrame::Params on are encoded, and the CRC is taken over the
        // encoded frame.
        Cipher::encode(reinterpret_cast<quint8 *>(b.data()) + BusFrame::Params,
                       b.size() - BusFrame::Params, moduleCode, keypad.challenge, Cipher::Reply);
        r.bytes = withCrc(b, s);
        return r;
    }
    if (command == BusCommand::AuditFirst && n == FrameCodec::AuditFirstLength) {
        keypad.auditCursor = 0;
        return recordReply(KeypadAddress, command, PlainRecordStatus, keypad.audit, 0, s,
                           keypad.reactionUs);
    }
    if (command == BusCommand::AuditNext && n == FrameCodec::ShortBusLength) {
        // A negative cursor is never advanced, so it keeps answering no records until AuditFirst
        // resets it. Past the end the cursor keeps growing, and every call answers no records.
        if (keypad.auditCursor >= 0)
            ++keypad.auditCursor;
        return recordReply(KeypadAddress, command, PlainRecordStatus, keypad.audit,
                           keypad.auditCursor, s, keypad.reactionUs);
    }
    return {};
}

Reply Installation::lockFrame(Lock &lock, const QByteArray &frame)
{
    const int n = frame.size();
    const auto *f = reinterpret_cast<const quint8 *>(frame.constData());
    const quint8 command = f[BusFrame::Command];
    const quint8 s = seed();
    const char addr = char(lock.address);
    Reply r;
    r.reactionUs = lock.reactionUs;
    r.codeIndex = BusReply::Status;

    // The plain, 6D and 6E commands share one cursor per lock and differ only in the status byte
    // of their replies.
    auto first = [&](quint8 status) {
        lock.auditCursor = 0;
        return recordReply(quint8(lock.address), command, status, lock.audit, 0, s,
                           lock.reactionUs);
    };
    auto next = [&](quint8 status) {
        if (lock.auditCursor >= 0)
            ++lock.auditCursor;
        return recordReply(quint8(lock.address), command, status, lock.audit, lock.auditCursor, s,
                           lock.reactionUs);
    };

    if (command == BusCommand::Presence && n == FrameCodec::ShortBusLength) {
        r.bytes = withCrc(bytesOf({addr, char(BusReply::PresenceOk), char(command)}), s);
        return r;
    }
    if (command == BusCommand::Identity && n == FrameCodec::ShortBusLength) {
        r.bytes = lock.identityReply(s);
        r.codeIndex = BusReply::Code;
        return r;
    }
    if (command == BusCommand::UsersLogSlot && n == FrameCodec::UsersLogSlotLength) {
        if (!lock.usersLogSupported) {
            r.bytes = withCrc(bytesOf({addr, char(4), char(BusReply::NotSupported)}), s);
            r.codeIndex = BusReply::Code;
            return r;
        }
        const int slot = f[BusFrame::Params];
        // A slot past UserSlotCount, or one never logged, gives a no-records reply.
        if (slot >= UserSlotCount || !lock.usersLog[size_t(slot)].present) {
            r.bytes = withCrc(bytesOf({addr, char(BusReply::NoRecords), char(command)}), s);
            return r;
        }
        const UsersLogEntry &e = lock.usersLog[size_t(slot)];
        const QDateTime t = toDateTime(e.time);
        // Length 11 counts address, length, six time bytes from year minus 2000 to second, status,
        // installer and the CRC.
        QByteArray b = bytesOf({addr, char(11)});
        b.append(char(t.date().year() - 2000));
        b.append(char(t.date().month()));
        b.append(char(t.date().day()));
        b.append(char(t.time().hour()));
        b.append(char(t.time().minute()));
        b.append(char(t.time().second()));
        b.append(char(e.status));
        b.append(char(e.installer));
        r.bytes = withCrc(b, s);
        return r;
    }
    if (command == BusCommand::AuditFirst && n == FrameCodec::AuditFirstLength)
        return first(PlainRecordStatus);
    if (command == BusCommand::AuditNext && n == FrameCodec::ShortBusLength)
        return next(PlainRecordStatus);
    // A lock without 6D or 6E support falls through to the unknown-command handling below.
    if (lock.supports6D && command == BusCommand::AuditFirst6D && n == FrameCodec::AuditFirstLength)
        return first(BusReply::Audit6DOk);
    if (lock.supports6D && command == BusCommand::AuditNext7D && n == FrameCodec::ShortBusLength)
        return next(BusReply::Audit6DOk);
    if (lock.supports6E && command == BusCommand::AuditFirst6E &&
        n == FrameCodec::AuditFirst6ELength)
        return first(BusReply::Audit6EOk);
    if (lock.supports6E && command == BusCommand::AuditNext7E && n == FrameCodec::ShortBusLength)
        return next(BusReply::Audit6EOk);

    // A command this firmware does not know.
    if (!lock.refuseUnknownCommands)
        return {};
    // ShortFrame sends two bytes with no CRC, shorter than any valid frame; NotSupported falls
    // through to the four-byte refusal below.
    switch (lock.quirks.refusal) {
    case ReplyQuirks::Refusal::Silence:
        return {};
    case ReplyQuirks::Refusal::ShortFrame:
        r.bytes = bytesOf({addr, char(BusReply::NotSupported)});
        return r;
    case ReplyQuirks::Refusal::NoRecords:
        r.bytes = withCrc(bytesOf({addr, char(BusReply::NoRecords), char(command)}), s);
        return r;
    case ReplyQuirks::Refusal::NotSupported:
        break;
    }
    r.bytes = withCrc(bytesOf({addr, char(4), char(BusReply::NotSupported)}), s);
    r.codeIndex = BusReply::Code;
    return r;
}

bool Installation::fillKey(int lockAddress, DallasKey &key, DeviceTime downloadTime,
                           int maxKeypadRecords) const
{
    constexpr int RawBlock = 128, DataBlock = 126, Blocks = 64;
    const Lock *l = lock(lockAddress);
    // Returns false for an unknown lock address or a key that is not an audit key, and the key is
    // then left unchanged.
    if (!l || !key.isAuditKey())
        return false;
    const QByteArray header = key.memory.left(32);
    // The header must start with "AUDT" and have 0x01 in byte 4; bit 5 is ignored, so 0x21 also
    // passes.
    if (!header.startsWith("AUDT") || (quint8(header[4]) & 0xDF) != 0x01)
        return false;

    QByteArray data = header;
    // Download time, offset 32.
    const QDateTime t = toDateTime(downloadTime);
    data.append(bytesOf({'\0', char(0x40), '\0', '\0'}));
    data.append(char(t.date().year() - 2000));
    data.append(char(t.date().month()));
    data.append(char(t.date().day()));
    data.append(char(t.time().hour()));
    data.append(char(t.time().minute()));
    data.append(char(t.time().second()));

    // Lock identity, offset 42: 84 data bytes behind the device code, so the
    // time delay lands at image byte 109, the open window at 110 and the user
    // states of slots 0..59 at 116..130.
    QByteArray identity(84, '\0');
    const QByteArray text = QByteArray("KL ") + fixed(l->serialNumber, 9) + ' ' +
                            fixed(l->name, 5) + "   " + fixed(l->firmwareVersion, 4);
    std::memcpy(identity.data(), text.constData(), size_t(text.size()));
    identity[62] = char(qBound(0, l->timeDelayMinutes, 255));
    identity[63] = char(qBound(0, l->openWindowMinutes, 255));
    for (int slot = 0; slot < 60; ++slot) {
        // Slots past the end of userSlots count as '0', meaning absent.
        const int bits = stateBits(slot < l->userSlots.size() ? l->userSlots.at(slot) : '0');
        // Each slot takes two bits, four slots per byte starting at identity byte 69: slot 9 lands
        // in byte 71, bits 2 and 3.
        identity[69 + slot / 4] =
            char(quint8(identity[69 + slot / 4]) | (bits << (2 * (slot % 4))));
    }
    data.append(bytesOf({'\0', char(0x42)}));
    data.append(QByteArray(2, '\0'));
    // The length counts the device byte plus the 84 identity bytes, 85 in all.
    putBigEndian16(data, data.size() - 2, 1 + identity.size());
    data.append(char(l->address));
    data.append(identity);

    // Audit blocks: keypad first, then the lock, as many records as fit in
    // front of the end mark.
    const int capacity = Blocks * DataBlock;
    auto auditBlock = [&](quint8 device, const QVector<AuditRecord> &records, int most) {
        // Room leaves space for this block's five-byte header, a possible next block's header and
        // the two-byte end mark, at six bytes a record. For the keypad block, after 131 bytes of
        // header, time and identity, that is (8064 − 131 − 12) / 6 = 1320 records.
        const int room = (capacity - data.size() - 5 - 5 - 2) / 6;
        // Records are taken from the front of each list, which holds the newest ones; with nothing
        // to write, no block is added.
        const int count = std::max(0, std::min({int(records.size()), most, room}));
        if (count == 0)
            return;
        data.append(bytesOf({'\0', char(0x41), '\0', '\0'}));
        putBigEndian16(data, data.size() - 2, 1 + 6 * count);
        data.append(char(device));
        for (int i = 0; i < count; ++i) {
            const AuditRecord &r = records.at(i);
            // The time is written big-endian in four bytes.
            const quint32 v = quint32(qint32(r.time));
            data.append(char(v >> 24));
            data.append(char(v >> 16));
            data.append(char(v >> 8));
            data.append(char(v));
            data.append(char(r.event));
            data.append(char(r.user));
        }
    };
    auditBlock(KeypadAddress, keypad.audit, maxKeypadRecords);
    // The lock block is limited only by the room the keypad block left.
    auditBlock(quint8(l->address), l->audit, capacity);
    data.append(QByteArray(2, '\0')); // end mark

    // Raw blocks: 126 data bytes and a check word that makes the 16-bit sum
    // of the block's 64 big-endian words 0xFFFF.
    QByteArray raw(KeyMemory::Size, char(0x55));
    // The number of blocks needed, rounded up: 300 bytes of data take three.
    const int used = (data.size() + DataBlock - 1) / DataBlock;
    for (int k = 0; k < used; ++k) {
        QByteArray block = data.mid(k * DataBlock, DataBlock);
        // The last block is zero-padded to 126 bytes before its check word is computed.
        block.append(QByteArray(DataBlock - block.size(), '\0'));
        quint32 sum = 0;
        for (int i = 0; i < DataBlock; i += 2)
            sum += quint32(quint8(block[i])) << 8 | quint8(block[i + 1]);
        const quint16 check = quint16(~sum);
        block.append(char(check >> 8));
        block.append(char(check));
        std::memcpy(raw.data() + k * RawBlock, block.constData(), RawBlock);
    }
    key.memory = raw;
    return true;
}

} // namespace Sim
