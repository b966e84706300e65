/*
 * Maps each variant name to a small function that sets one field of a device's ReplyQuirks or of
 * the interface's Line, and applies one variant by name. applyVariant splits "NAME@DEVICE" and
 * looks in the line table first. A line variant always goes to interface 0, whatever the device
 * part says. Any other name is looked up in the device table and applied to the keypad and the
 * locks of installation 0. Both tables are built on first use as function-local statics, and
 * variantNames lists the device names first, then the line names, each in the map's key order.
 */
#include "variants.h"

#include "simulation.h"

#include <functional>
#include <map>

namespace Sim {

namespace {

using Shape = std::function<void(ReplyQuirks &)>;
using LineShape = std::function<void(UsbInterface::Line &)>;

const std::map<QString, Shape> &deviceVariants()
{
    static const std::map<QString, Shape> variants = {
        {QStringLiteral("end4"), [](ReplyQuirks &q) { q.noRecordsLength = 4; }},
        {QStringLiteral("end5"), [](ReplyQuirks &q) { q.noRecordsLength = 5; }},
        {QStringLiteral("end11"), [](ReplyQuirks &q) { q.noRecordsLength = 11; }},
        {QStringLiteral("unsupported5"), [](ReplyQuirks &q) { q.notSupportedLength = 5; }},
        {QStringLiteral("unsupported11"), [](ReplyQuirks &q) { q.notSupportedLength = 11; }},
        {QStringLiteral("refusal-silent"),
         [](ReplyQuirks &q) { q.refusal = ReplyQuirks::Refusal::Silence; }},
        {QStringLiteral("refusal-short"),
         [](ReplyQuirks &q) { q.refusal = ReplyQuirks::Refusal::ShortFrame; }},
        {QStringLiteral("refusal-norecords"),
         [](ReplyQuirks &q) { q.refusal = ReplyQuirks::Refusal::NoRecords; }},
        {QStringLiteral("identity200"), [](ReplyQuirks &q) { q.identityLength = 200; }},
        {QStringLiteral("identity-nolength"), [](ReplyQuirks &q) { q.identityLengthByte = false; }},
        {QStringLiteral("no-crc"), [](ReplyQuirks &q) { q.crc = ReplyQuirks::Crc::Constant; }},
        {QStringLiteral("other-seed"), [](ReplyQuirks &q) { q.crc = ReplyQuirks::Crc::OtherSeed; }},
        {QStringLiteral("trailing"), [](ReplyQuirks &q) { q.trailingBytes = 1; }},
    };
    return variants;
}

const std::map<QString, LineShape> &lineVariants()
{
    static const std::map<QString, LineShape> variants = {
        {QStringLiteral("echo"), [](UsbInterface::Line &l) { l.echo = true; }},
        {QStringLiteral("gap30"), [](UsbInterface::Line &l) { l.byteGapUs = 30000; }},
        {QStringLiteral("slow-drain"), [](UsbInterface::Line &l) { l.drainDelayUs = 50000; }},
    };
    return variants;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

QStringList variantNames()
{
    QStringList names;
    for (const auto &v : deviceVariants())
        names << v.first;
    for (const auto &v : lineVariants())
        names << v.first;
    return names;
}

bool applyVariant(Simulation &simulation, const QString &text, QString *error)
{
    // Without '@' the whole text is the name and the device is "all"; "end5@2" gives the name
    // "end5" and the device "2".
    const int at = text.indexOf(QLatin1Char('@'));
    const QString name = at < 0 ? text : text.left(at);
    const QString device = at < 0 ? QStringLiteral("all") : text.mid(at + 1);

    // A line variant ignores the device part, so "echo@3" shapes interface 0's line just as "echo"
    // does.
    const auto line = lineVariants().find(name);
    if (line != lineVariants().end()) {
        line->second(simulation.interface(0).line);
        return true;
    }
    const auto shape = deviceVariants().find(name);
    if (shape == deviceVariants().end())
        return fail(error, QStringLiteral("unknown variant %1").arg(name));

    Installation &inst = simulation.installation(0);
    // The keypad is shaped for "all" and for "keypad"; for "keypad" the function returns before it
    // reaches the locks.
    if (device == QLatin1String("all") || device == QLatin1String("keypad"))
        shape->second(inst.keypad.quirks);
    if (device == QLatin1String("keypad"))
        return true;
    // Any other device must parse as a number that inst.lock accepts; "all" skips this check. For
    // "x", or an address that has no lock, the function fails before it has shaped anything.
    bool isNumber = false;
    const int address = device.toInt(&isNumber);
    if (device != QLatin1String("all") && (!isNumber || !inst.lock(address)))
        return fail(error, QStringLiteral("no device %1").arg(device));
    // For "all" every lock is shaped; for a number, each lock with that address.
    for (Lock &lock : inst.locks)
        if (device == QLatin1String("all") || lock.address == address)
            shape->second(lock.quirks);
    return true;
}

} // namespace Sim
