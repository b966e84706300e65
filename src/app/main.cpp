#include "link/serialbridge.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Icons come from pictures of twice their shown size: on a high-density
    // screen they are drawn from those, not scaled up.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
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
