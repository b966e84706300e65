#pragma once

#include "protocol/frames.h"
#include "protocol/lockfamily.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

#include <array>
#include <initializer_list>
#include <map>

namespace Sim {

// Device wall-clock time: seconds since 2000-01-01 00:00:00, no time zone.
using DeviceTime = qint64;
DeviceTime deviceTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The same moment as a QDateTime in UTC (so that nothing converts it).
QDateTime toDateTime(DeviceTime time);

// One audit record as a device keeps it. Lists are newest first, the order in
// which the devices deliver them.
struct AuditRecord
{
    DeviceTime time = 0;
    quint8 event = 0;
    quint8 user = 0;
};

// What a device sends back for one request.
struct Reply
{
    QByteArray bytes;   // empty: the device stays silent
    int reactionUs = 0; // from the end of the request to the first reply byte
    int codeIndex = -1; // the byte sessions judge the reply by (the one a fault garbles)
    bool silent() const { return bytes.isEmpty(); }
};

// What a device may do where the protocol leaves it open, besides what our
// own devices do (the defaults). Every session must give the same result
// against each of these.
struct ReplyQuirks
{
    // Length of a "no (more) records" or "slot empty" reply (byte 1 0x80):
    // padded with zeros before the CRC.
    int noRecordsLength = 4;
    // Length of a "not supported" reply (byte 2 0x8A).
    int notSupportedLength = 4;
    // How a lock refuses a first-record variant it does not know.
    enum class Refusal {
        NotSupported, // a "not supported" frame (byte 2 0x8A)
        Silence,      // no answer at all
        ShortFrame,   // two bytes of its own: address and 0x8A
        NoRecords,    // a "no records" frame (byte 1 0x80)
    };
    Refusal refusal = Refusal::NotSupported;
    // The identity reply: its whole length (padded with spaces or cut before
    // the CRC) and whether byte 1 holds that length.
    int identityLength = 160;
    bool identityLengthByte = true;
    // The reply CRC: the family's, none (a constant last byte), or one
    // computed with another seed.
    enum class Crc { Family, Constant, OtherSeed };
    Crc crc = Crc::Family;
    // Bytes (0xEE) sent after the CRC.
    int trailingBytes = 0;

    // Reshapes a reply built the usual way (with the CRC `seed`).
    void apply(QByteArray &reply, quint8 command, quint8 seed) const;
};

// Reads over the wrapped memory command are refused above this count.
constexpr int MaxMemoryRead = 64;
constexpr int MemoryPageSize = 256;
constexpr int IdentityPage = 0xF0;
constexpr int IdentityTextSize = 32;

// The keypad of an installation: its identity text, firmware level, memory
// pages (the time-lock programme) and its own audit records. Memory reads are
// answered only wrapped with the current challenge: a challenge request opens
// a session with a fresh challenge, the end-of-session request closes it.
struct Keypad
{
    quint8 firmwareLevel = 31;
    std::array<quint8, 4> hardwareId = {0x4B, 0x50, 0x02, 0x10};
    // 256-byte pages by number: 1-3 day tables, 4 closing and 5 opening
    // periods (separate layout), 6 daylight saving, 10 and 11 the periods in
    // the combined layout, 0xF0 the identity text. A page not listed here
    // does not exist: reads of it get no answer.
    std::map<int, QByteArray> pages;
    QVector<AuditRecord> audit; // newest first
    int reactionUs = 12000;
    ReplyQuirks quirks;

    // Session state, kept by the keypad itself.
    bool sessionOpen = false;
    std::array<quint8, 4> challenge = {};
    int auditCursor = -1;

    // Writes bytes into a page (creating it, zero-filled, when missing).
    void setMemory(int page, int offset, const QByteArray &bytes);
    QByteArray memory(int page, int offset, int count) const;
    void setIdentityText(const QByteArray &text); // padded with zeros to 32 bytes
};

// Who installed a user and when, as the lock's users log keeps it.
struct UsersLogEntry
{
    bool present = false; // false: the lock answers "slot empty"
    quint8 status = 0x01;
    quint8 installer = 0; // user number of the installer (0 master, 1 manager, 94, 95, ...)
    DeviceTime time = 0;
};

constexpr int UserSlotCount = BusReply::UserSlotCount; // 104

// A lock on the bus (address 1 to 5).
struct Lock
{
    int address = 1;
    QByteArray serialNumber = "000000000"; // 9 characters
    QByteArray name = "LOCK ";             // 5 characters
    QByteArray firmwareVersion = "1.00";   // 4 characters
    int timeDelayMinutes = 0;
    int openWindowMinutes = 0;
    // One character per user slot: "5"/"7" installed, "4"/"6" disabled,
    // "C".."F" deleted, anything else absent.
    QByteArray userSlots = QByteArray(UserSlotCount, '0');
    QVector<AuditRecord> audit; // newest first
    // First-record variants the firmware knows besides the classic 0x2D.
    bool supports6D = false;
    bool supports6E = false;
    // Without a users log the lock answers slot requests "not supported"
    // (0x8A in byte 2).
    bool usersLogSupported = true;
    std::array<UsersLogEntry, UserSlotCount> usersLog = {};
    // Other commands the firmware does not know (the 0x6D/0x6E variants it
    // lacks) get the same 0x8A answer (or what quirks.refusal says), or
    // silence.
    bool refuseUnknownCommands = true;
    int reactionUs = 20000;
    ReplyQuirks quirks;

    int auditCursor = -1;

    // The whole reply to the identity request (160 bytes, CRC with `seed`).
    QByteArray identityReply(quint8 seed) const;
};

struct DallasKey;

// A keypad and up to five locks of one family on one bus. All devices answer
// only bus frames whose CRC uses the family's seed.
class Installation
{
public:
    LockFamily family = LockFamily::Kestrel;
    // The secret the keypad shares with the interface's security module.
    std::array<quint8, 4> moduleCode = ModuleCode;
    Keypad keypad;
    QVector<Lock> locks;

    quint8 seed() const { return CrcSeed::forFamily(family); }
    Lock *lock(int address);
    const Lock *lock(int address) const;

    // The answer of the bus to one complete frame (silence for a frame that
    // nobody on the bus accepts).
    Reply handleBusFrame(const QByteArray &frame);

    // What lock `lockAddress` writes into an audit key: the key's header
    // kept, the download-time block at 32, the lock identity block at 42,
    // audit blocks for the keypad and the lock (newest records first, as many
    // as fit), the end mark, and the check word of every 128-byte block. The
    // blocks behind are left unwritten (0x55). Fails when the lock does not
    // exist or the key is not a prepared audit key (family 0x0C, header
    // "AUDT" with a Lumo or Varda marker).
    bool fillKey(int lockAddress, DallasKey &key, DeviceTime downloadTime,
                 int maxKeypadRecords = 200) const;

    // Challenges come from this deterministic generator.
    quint32 randomState = 0x2545F491;

private:
    Reply keypadFrame(const QByteArray &frame);
    Reply lockFrame(Lock &lock, const QByteArray &frame);
    quint32 nextRandom();
};

// Bytes from a list of values (each taken modulo 256).
QByteArray bytesOf(std::initializer_list<int> values);

// Appends the CRC-8 with `seed` over `bytes` and returns the frame.
QByteArray withCrc(QByteArray bytes, quint8 seed);

} // namespace Sim
