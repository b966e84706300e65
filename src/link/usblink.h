#pragma once

#include <QStringList>

// One session's view of the USB interface.
class UsbLink
{
public:
    UsbLink() = default;
    UsbLink(const UsbLink &) = delete;
    UsbLink &operator=(const UsbLink &) = delete;

    // "%1 - %2": product description and index of every attached interface.
    static QStringList listInterfaces();
};
