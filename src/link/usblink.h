#pragma once

#include <QStringList>

// One session's view of the USB interface.
class UsbLink
{
public:
    // "%1 - %2": product description and index of every attached interface.
    static QStringList listInterfaces();
};
