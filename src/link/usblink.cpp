#include "usblink.h"

#include "usbbridge.h"

QStringList UsbLink::listInterfaces()
{
    QStringList list;
    UsbBridge *bridge = UsbBridge::instance();
    const int count = bridge->deviceCount();
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1 - %2")
                    .arg(QString::fromUtf8(bridge->productDescription(i)))
                    .arg(i);
    return list;
}
