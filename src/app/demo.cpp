// vkl-audit-demo: the application over the simulated demonstration
// installation (a Kestrel keypad with three locks, a filled audit key on the
// reader of its one interface), paced in real time like the wire, so the tool
// can be tried without hardware. Everything else is vkl-audit itself.
#include "archive/archivesettings.h"
#include "demoarchive.h"
#include "mainwindow/mainwindow.h"
#include "simulation.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto installation = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::RealTime);
    UsbBridge::install(installation.get());
    // The demonstration's archive lives as long as the process and starts
    // with the installation's earlier visits; the user's own archive is
    // never touched.
    QTemporaryDir archiveFolder;
    if (archiveFolder.isValid()) {
        const QString archive = archiveFolder.filePath(QStringLiteral("Archive.sqlite"));
        Sim::seedDemoArchive(archive);
        ArchiveSettings::setLocationOverride(archive);
    }
    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    UsbBridge::install(nullptr);
    return result;
}
