#include "app/windowcommandline.h"
#include "link/serialbridge.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString program = QStringLiteral("vkl-audit");
    // --help needs no display: answered before the application object exists.
    if (WindowCommandLine::asksForHelp(argc, argv)) {
        std::fputs(WindowCommandLine::usage(program).toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Icons come from pictures of twice their shown size: on a high-density
    // screen they are drawn from those, not scaled up.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const auto request = WindowCommandLine::parse(app.arguments().mid(1));
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), qPrintable(request.error),
                     qPrintable(WindowCommandLine::usage(program)));
        return 2;
    }
    // Real interfaces: the serial ports of the USB-UART bridges. (vkl-audit-demo
    // installs the simulated demonstration installation here instead.)
    SerialBridge bridge;
    UsbBridge::install(&bridge);
    int result = 0;
    {
        MainWindow window;
        window.show();
        if (!request.file.isEmpty())
            window.openFileAtStart(request.file);
        result = app.exec();
    }
    UsbBridge::install(nullptr);
    return result;
}
