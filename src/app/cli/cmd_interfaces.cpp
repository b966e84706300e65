// vkl-audit-cli interfaces: the interfaces a device command can use, as the
// window's interface selector lists them.
#include "devicecommand.h"

#include "link/serialbridge.h"
#include "link/usblink.h"

namespace Cli {

int runInterfaces(const Arguments &args, Output &io)
{
    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    UsbBridge::install(&access.bridge());
    const QStringList list = UsbLink::listInterfaces();
    UsbBridge::install(nullptr);
    if (list.isEmpty()) {
        io.err << "Unable to find any USB interface\n";
        return Failed;
    }
    for (const QString &line : list)
        io.out << line << '\n';
    // A port that is there but not this user's: say so, or every device
    // command would fail with no more than "Unable to open USB interface".
    auto *serial = dynamic_cast<SerialBridge *>(&access.bridge());
    const QStringList denied = serial ? serial->deniedPorts() : QStringList();
    for (const QString &path : denied)
        io.err << "permission denied on " << path << '\n';
    return denied.isEmpty() ? Ok : Failed;
}

} // namespace Cli
