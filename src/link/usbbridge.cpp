#include "usbbridge.h"

namespace {
class NoBridge : public UsbBridge
{
public:
    int deviceCount() override { return 0; }
    QByteArray productDescription(int) override { return {}; }
};

NoBridge g_noBridge;
UsbBridge *g_bridge = &g_noBridge;
} // namespace

UsbBridge *UsbBridge::instance()
{
    return g_bridge;
}

void UsbBridge::install(UsbBridge *bridge)
{
    g_bridge = bridge ? bridge : &g_noBridge;
}
