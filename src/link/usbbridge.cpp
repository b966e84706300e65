/*
 * Holds the process-wide backend pointer and the default millisecond clock. Until install() stores
 * another backend, instance() returns NoBridge. NoBridge lists no devices, opens none with
 * DeviceNotFound, fails every handle call with InvalidHandle and clears the output counts.
 */
#include "usbbridge.h"

#include <atomic>
#include <chrono>

namespace {
class NoBridge : public UsbBridge
{
public:
    int deviceCount() override { return 0; }
    QByteArray productDescription(int) override { return {}; }
    int open(int, Handle *handle) override
    {
        if (handle)
            *handle = 0;
        return DeviceNotFound;
    }
    int close(Handle) override { return InvalidHandle; }
    int read(Handle, quint8 *, int, int *bytesRead) override
    {
        if (bytesRead)
            *bytesRead = 0;
        return InvalidHandle;
    }
    int write(Handle, const quint8 *, int, int *bytesWritten) override
    {
        if (bytesWritten)
            *bytesWritten = 0;
        return InvalidHandle;
    }
    int flush(Handle, bool, bool) override { return InvalidHandle; }
    // Timeouts need no handle, so the empty backend accepts them.
    int setTimeouts(int, int) override { return Success; }
    int setBaudRate(Handle, int) override { return InvalidHandle; }
    int setLineControl(Handle, const LineControl &) override { return InvalidHandle; }
    int setFlowControl(Handle, const FlowControl &) override { return InvalidHandle; }
};

NoBridge g_noBridge;
// The pointer is atomic, so instance() may be read on any thread while install() stores a new one.
// The backend it points to is not owned.
std::atomic<UsbBridge *> g_bridge{&g_noBridge};
} // namespace

qint64 UsbBridge::clockMs()
{
    // The milliseconds are counted from the steady clock's own epoch, and a change of wall-clock
    // time does not move them.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

UsbBridge *UsbBridge::instance()
{
    return g_bridge.load();
}

void UsbBridge::install(UsbBridge *bridge)
{
    g_bridge.store(bridge ? bridge : &g_noBridge);
}
