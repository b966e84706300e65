#include "link/serialbridge.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Real interfaces: the serial ports of the USB-UART bridges. (vkl-audit-demo
    // installs the simulated demonstration installation here instead.)
    SerialBridge bridge;
    UsbBridge::install(&bridge);
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    UsbBridge::install(nullptr);
    return result;
}
