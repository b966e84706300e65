#pragma once

// Device variants by name: each is one behaviour that the protocol leaves
// open and a device in the field may show, applied to one device or to all
// of them. `vkl-sim-pty --variant` and the conformance tests share the names.
//
//   end4 end5 end11            "no (more) records" / "slot empty" of that length
//   unsupported5 unsupported11 "not supported" replies of that length
//   refusal-silent             a lock says nothing to a variant it lacks
//   refusal-short              ... answers two bytes of its own
//   refusal-norecords          ... answers "no records"
//   identity200                a longer identity reply
//   identity-nolength          an identity reply whose byte 1 is not its length
//   no-crc                     replies end in a constant byte, not a CRC
//   other-seed                 reply CRCs computed with another seed
//   trailing                   a byte follows each reply's CRC
//   echo                       the line hands every request back (interface)
//   gap30                      30 ms of quiet between the bytes of a reply
//   slow-drain                 requests leave the interface 50 ms late
//
// A device is "keypad", a lock address 1..5, or "all" (the default):
// "end5@2" shapes lock 2 alone.

#include <QString>
#include <QStringList>

namespace Sim {

class Simulation;

QStringList variantNames();
// Applies "NAME[@DEVICE]" to the first installation and interface; false
// with a reason for an unknown name or device.
bool applyVariant(Simulation &simulation, const QString &text, QString *error = nullptr);

} // namespace Sim
