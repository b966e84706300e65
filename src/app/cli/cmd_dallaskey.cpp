// vkl-audit-cli read-key and create-key: the Dallas audit key on the reader
// of the interface.
#include "devicecommand.h"

#include "audit/auditdecoder.h"
#include "audit/dallaskeyimage.h"
#include "audit/heldaudit.h"
#include "audit/identitypanel.h"
#include "documents/auditfile.h"
#include "link/usblink.h"
#include "sessions/sessions.h"

#include <memory>

namespace Cli {

int runReadKey(const Arguments &args, Output &io)
{
    const QString target = outputFile(args);
    if (target.isEmpty())
        return usageError(io, QStringLiteral("read-key needs -o FILE.aud"));
    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    if (!outputPlaceUsable(target, io) || !access.requireInterface(io))
        return Failed;

    // What the window holds after its reset for a key read.
    auto held = std::make_unique<HeldAudit>();
    held->auditSource = 0;

    InterruptGuard guard;
    {
        ConsoleReporter reporter(io.err);
        UsbLink link(&access.chosen());
        if (!readDallasKey(link, held->dallasKeyImage, DallasKey::WriteBlockCount, guard.stopFlag(),
                           reporter))
            return sessionFailure(guard, io);
    }

    // The key's content with the messages the window shows for it. A broken
    // key shows nothing in the window and leaves nothing to save.
    const DallasKey::KeyImageContent content =
        DallasKey::parseDallasKeyImage(held->dallasKeyImage, held->identity);
    for (int i = 0; i < content.crcErrors; ++i)
        io.err << DallasKey::crcErrorText() << '\n';
    if (content.dataError) {
        io.err << DallasKey::dataErrorText() << '\n';
        return Failed;
    }
    held->keypadList = content.keypad;
    held->lockList = content.lock;
    held->identity = content.identity;
    held->eventList = AuditDecoder::mergeEventLists(held->lockList, held->keypadList);
    AuditDecoder::resolveDynamicUsers(held->eventList);
    if (content.empty)
        io.err << DallasKey::emptyKeyText() << '\n';
    // The window's download label shows the key's download time when the key
    // carries an identity; it is the caption Save stores.
    const QString caption = content.identityBlocks > 0
                                ? identityPanelTexts(held->identity, 0, 0).downloadLabel
                                : QString();

    const int status = writeAuditFile(*held, caption, target, io);
    if (status != Ok)
        return status;
    io.err << held->keypadList.size() + held->lockList.size() << " records saved in " << target
           << '\n';
    const QByteArray bytes = AuditFileWriter::toBytes(AuditFile::fromHeld(*held, caption));
    QByteArray signature;
    const int signedStatus = signWrittenFile(
        target, bytes, {held->identity.lockSerialNumber, held->identity.downloadTime, {}, {}}, io,
        &signature);
    const int archived = archiveFileBytes(args, bytes, interfaceSource(args), io, signature);
    return signedStatus != Ok ? signedStatus : archived;
}

int runCreateKey(const Arguments &args, Output &io)
{
    const QString family = args.positional.first();
    quint8 marker = 0;
    if (family == QLatin1String("lumo"))
        marker = DallasKey::LumoMarker;
    else if (family == QLatin1String("varda"))
        marker = DallasKey::VardaMarker;
    else
        return usageError(io,
                          QStringLiteral("create-key takes lumo or varda, not \"%1\"").arg(family));
    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    if (!access.requireInterface(io))
        return Failed;

    quint8 image[DallasKey::RawSize];
    const int blocks = DallasKey::buildEmptyKeyImage(marker, image);
    InterruptGuard guard;
    ConsoleReporter reporter(io.err);
    UsbLink link(&access.chosen());
    if (!writeDallasKey(link, image, blocks, guard.stopFlag(), reporter))
        return sessionFailure(guard, io);
    return Ok;
}

} // namespace Cli
