// vkl-audit-cli timelock: the six time-lock tables as JSON, from an audit
// file or downloaded from the keypad.
#include "clicommand.h"
#include "devicecommand.h"

#include "audit/heldaudit.h"
#include "link/usblink.h"
#include "sessions/sessions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstring>

namespace Cli {
namespace {
// Each row becomes an array of its cell strings, so a table becomes an array of arrays and an
// empty table becomes an empty array.
QJsonArray rowsToJson(const TableRows &rows)
{
    QJsonArray array;
    for (const QStringList &row : rows)
        array.append(QJsonArray::fromStringList(row));
    return array;
}

// The three day tables at indexes 0 to 2 become timeLock1 to timeLock3; all six keys are written
// even when a table has no rows.
QJsonObject tablesToJson(const TimeLockRows::Tables &t)
{
    return QJsonObject{{QStringLiteral("timeLock1"), rowsToJson(t.timeLock[0])},
                       {QStringLiteral("timeLock2"), rowsToJson(t.timeLock[1])},
                       {QStringLiteral("timeLock3"), rowsToJson(t.timeLock[2])},
                       {QStringLiteral("closingPeriods"), rowsToJson(t.closing)},
                       {QStringLiteral("openingPeriods"), rowsToJson(t.opening)},
                       {QStringLiteral("daylightSaving"), rowsToJson(t.daylightSaving)}};
}
} // namespace

// With no file argument the tables come from the keypad. With a file, the device options are
// refused rather than silently ignored.
int runTimeLock(const Arguments &args, Output &io)
{
    if (args.positional.isEmpty())
        return runDeviceTimeLock(args, io);
    if (hasDeviceOption(args))
        return usageError(io, QStringLiteral("timelock FILE.aud reads a file; --interface, "
                                             "--port and --simulated are for the download"));
    AuditDocument document;
    if (!loadDocument(args.positional.first(), document, io))
        return Failed;
    io.out << jsonText(tablesToJson(document.timeLockTables(dateFormat(args), hourFormat(args))));
    return documentStatus(document);
}

// Configures the device access, downloads the programme into one local image, and converts that
// image to the same JSON that the file path produces.
int runDeviceTimeLock(const Arguments &args, Output &io)
{
    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    if (!access.requireInterface(io))
        return Failed;

    // The programme as an empty window holds it; areas the family does not
    // send stay empty.
    quint8 image[TimeLockImage::Size];
    // The image is uninitialised stack storage, so the reset gives every area defined contents
    // before any part is downloaded.
    HeldAudit::resetTimeLock(image);
    bool combined = false;
    TimeLockRequest request;
    // Each request pointer aims at its area's offset inside the single image, so the download
    // fills the image in place and allTables later reads that same buffer.
    request.dayTables[0] = image + TimeLockImage::DayTable1;
    request.dayTables[1] = image + TimeLockImage::DayTable2;
    request.dayTables[2] = image + TimeLockImage::DayTable3;
    request.closingPeriods = image + TimeLockImage::ClosingPeriods;
    request.openingPeriods = image + TimeLockImage::OpeningPeriods;
    request.daylightSaving = image + TimeLockImage::DaylightSaving;
    // The download sets this flag, and it is passed to allTables together with the image.
    request.combinedPeriods = &combined;

    // The braces end the reporter and the link before the tables are printed.
    InterruptGuard guard;
    {
        ConsoleReporter reporter(io.err);
        UsbLink link(&access.chosen());
        if (!downloadTimeLock(link, request, guard.stopFlag(), reporter))
            return sessionFailure(guard, io);
    }
    io.out << jsonText(
        tablesToJson(TimeLockRows::allTables(image, combined, dateFormat(args), hourFormat(args))));
    return Ok;
}

} // namespace Cli
