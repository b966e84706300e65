#pragma once

#include <QByteArray>
#include <QtGlobal>

// The USB-to-UART bridge library as the link uses it: a process-wide
// component with library-wide timeouts. main() installs one backend (the
// serial ports of real interfaces, or a simulated installation); nothing else
// knows which one it is.
class UsbBridge
{
public:
    enum Status { Success = 0, ReadTimedOut = 13, Failure = 0xFF };

    virtual ~UsbBridge() = default;

    virtual int deviceCount() = 0;
    // Product description of device `index` (UTF-8).
    virtual QByteArray productDescription(int index) = 0;

    // Process-wide backend. Never null: without an installed backend the
    // bridge lists no devices.
    static UsbBridge *instance();
    // Installs a backend (not owned); nullptr restores the empty one.
    static void install(UsbBridge *bridge);
};
