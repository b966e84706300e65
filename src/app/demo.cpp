// vkl-audit-demo: the application over the simulated demonstration
// installation (a Kestrel keypad with three locks, a filled audit key on the
// reader of its one interface), paced in real time like the wire, so the tool
// can be tried without hardware. Everything else is vkl-audit itself.
#include "mainwindow/mainwindow.h"
#include "simulation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Icons come from pictures of twice their shown size: on a high-density
    // screen they are drawn from those, not scaled up.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const auto installation = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::RealTime);
    UsbBridge::install(installation.get());
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    UsbBridge::install(nullptr);
    return result;
}
