// vkl-audit-cli download: the audit trail of the keypad or of one lock into
// an audit file, as the window's download and Save make it.
#include "devicecommand.h"

#include "audit/auditdecoder.h"
#include "audit/heldaudit.h"
#include "audit/identitydecoder.h"
#include "audit/identitypanel.h"
#include "documents/auditfile.h"
#include "link/usblink.h"
#include "protocol/lockfamily.h"
#include "sessions/sessions.h"

#include <QRegularExpression>

#include <memory>

namespace Cli {

namespace {

// The family names of the command line, in the order of LockFamily.
const char *const FamilyNames[] = {"kestrel", "lumo", "varda", "varda2"};

int familyOf(const QString &name)
{
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(FamilyNames[i]))
            return i;
    return -1;
}

} // namespace

int runDownload(const Arguments &args, Output &io)
{
    const int family = familyOf(args.positional.first());
    if (family < 0)
        return usageError(io, QStringLiteral("download takes kestrel, lumo, varda or varda2, "
                                             "not \"%1\"")
                                  .arg(args.positional.first()));

    // The device as the selection dialog offers it for the family.
    const QString deviceText = args.value(QStringLiteral("--device"), QString());
    if (deviceText.isEmpty())
        return usageError(io, QStringLiteral("download needs --device keypad|1..5"));
    const int locks = lockCount(LockFamily(family));
    int device = 0;
    if (deviceText == QLatin1String("keypad")) {
        device = KeypadAddress;
    } else {
        bool ok = false;
        device = deviceText.toInt(&ok);
        if (!ok || deviceText.size() != 1 || device < 1 || device > locks)
            return usageError(io, QStringLiteral("--device takes %1 for %2, not \"%3\"")
                                      .arg(locks > 1 ? QStringLiteral("keypad|1..%1").arg(locks)
                                                     : QStringLiteral("keypad|1"),
                                           QLatin1String(FamilyNames[family]), deviceText));
    }

    // The count as the dialog's field takes it: up to five digits, 0 = all.
    const QString countText = args.value(QStringLiteral("--count"), QStringLiteral("500"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(countText).hasMatch())
        return usageError(io, QStringLiteral("--count takes 0 (all) or a number of at most five "
                                             "digits, not \"%1\"")
                                  .arg(countText));
    const int count = countText.toInt();

    const QString target = outputFile(args);
    if (target.isEmpty())
        return usageError(io, QStringLiteral("download needs -o FILE.aud"));

    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    if (!outputPlaceUsable(target, io) || !access.requireInterface(io))
        return Failed;

    // What the window holds after its reset for a download.
    auto held = std::make_unique<HeldAudit>();
    held->auditSource = 1;
    AuditDownloadRequest request;
    request.auditImage = held->auditImage;
    request.identityImage = held->identityImage;
    request.device = device;
    request.eventCount = count;
    request.lockFamily = family;
    request.recover = !args.options.contains(QStringLiteral("--no-recover"));
    QStringList notes;
    request.notes = &notes;
    request.fast = args.options.contains(QStringLiteral("--fast"));

    InterruptGuard guard;
    bool warned = false;
    {
        ConsoleReporter reporter(io.err);
        UsbLink link(&access.chosen());
        if (!downloadAudit(link, request, guard.stopFlag(), reporter))
            return sessionFailure(guard, io);
        warned = reporter.warned();
    }

    // Decoded as the window does after an accepted download; the file records
    // whether the events came from the keypad, and the panel's download label
    // is its caption.
    held->identity = IdentityDecoder::decodeIdentityImage(held->identityImage);
    held->device = quint8(device);
    AuditDecoder::decodeAuditImage(held->auditImage, HeldAudit::AuditImageSize, quint8(device),
                                   held->keypadList, held->lockList);
    held->eventList = AuditDecoder::mergeEventLists(held->lockList, held->keypadList);
    AuditDecoder::resolveDynamicUsers(held->eventList);
    const QString caption = identityPanelTexts(held->identity, 0, 0).downloadLabel;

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
    const int archived = archiveFileBytes(args, bytes, interfaceSource(args), io, signature,
                                          notes.join(QStringLiteral("; ")));
    // A download that may miss a record, or whose end the keypad did not
    // confirm, is still archived (it is what the lock gave), and still
    // reported as such.
    if (signedStatus != Ok)
        return signedStatus;
    return archived == Ok && warned ? Incomplete : archived;
}

} // namespace Cli
