#pragma once

#include "installation.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace Sim {

// A 1-Wire button on the Dallas key reader. Audit keys are family 0x0C with
// 8192 bytes of memory; buttons of other families have no memory the reader
// can move.
struct DallasKey
{
    std::array<quint8, 8> rom = {}; // family code, 48-bit serial, CRC-8
    QByteArray memory;              // 8192 bytes for family 0x0C, else empty

    quint8 family() const { return rom[0]; }
    bool isAuditKey() const
    {
        return family() == KeyMemory::Family && memory.size() == KeyMemory::Size;
    }

    // A blank audit key: every byte 0x55, as an unwritten block reads.
    static DallasKey blankAuditKey(quint64 serial = 0x0000001A2B3C);
    // A button of another family (0x01: a plain serial-number button).
    static DallasKey otherFamily(quint8 family = 0x01, quint64 serial = 0x000000C0FFEE);
    // An audit key prepared by the tool for a Lumo (0x01) or Varda (0x21)
    // marker: the header block written, the other 63 blocks unwritten.
    static DallasKey preparedAuditKey(quint8 marker = 0x01, quint64 serial = 0x0000001A2B3C);
};

// The reversible transformation of the security module. The keypad and the
// module share it: keyed by the ModuleCode and the keypad's current challenge,
// one direction for requests (what the module's wrap produces and the keypad
// undoes) and one for replies (what the keypad produces and the module's
// unwrap undoes). A frame wrapped with another challenge or code decodes to
// garbage, which the keypad then refuses.
namespace Cipher {
enum Direction : quint8 { Request = 0x03, Reply = 0x02 };
void encode(quint8 *data, int n, const std::array<quint8, 4> &moduleCode,
            const std::array<quint8, 4> &challenge, Direction direction);
void decode(quint8 *data, int n, const std::array<quint8, 4> &moduleCode,
            const std::array<quint8, 4> &challenge, Direction direction);
} // namespace Cipher

// The USB interface itself, as it answers interface frames: the Dallas key
// reader (key status, 32-byte block reads and writes) and the security module
// (wrap 0x03, unwrap 0x02).
struct UsbInterface
{
    QByteArray description = "Brinvale PC-Link USB";
    std::array<quint8, 4> moduleCode = ModuleCode;
    std::optional<DallasKey> key; // the button on the reader, if any
    int keyStatusReactionUs = 8000;
    int keyReadReactionUs = 20000;
    int keyWriteReactionUs = 25000;
    int moduleReactionUs = 10000;

    // The line between the computer and the devices, where it differs from a
    // plain one.
    struct Line
    {
        bool echo = false;    // every request comes back, as on a two-wire bus
        int byteGapUs = 0;    // quiet between two bytes of a reply (under 40 ms)
        int drainDelayUs = 0; // a request leaves the interface this much later
    };
    Line line;

    Reply handleInterfaceFrame(const QByteArray &frame);
};

} // namespace Sim
