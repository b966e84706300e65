// vkl-audit-cli interfaces: the interfaces a device command can use, as the
// window's interface selector lists them.
#include "devicecommand.h"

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
    return Ok;
}

} // namespace Cli
