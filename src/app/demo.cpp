// vkl-audit-demo: the application over the simulated demonstration
// installation (a Kestrel keypad with three locks, a filled audit key on the
// reader of its one interface), paced in real time like the wire, so the tool
// can be tried without hardware. Everything else is vkl-audit itself.
#include "app/windowcommandline.h"
#include "archive/archivesettings.h"
#include "base/appinfo.h"
#include "demoarchive.h"
#include "mainwindow/mainwindow.h"
#include "simulation.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString program = QStringLiteral("vkl-audit-demo");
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
    AppInfo::setDemo(true);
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
        if (!request.file.isEmpty())
            window.openFileAtStart(request.file);
        result = app.exec();
    }
    UsbBridge::install(nullptr);
    return result;
}
