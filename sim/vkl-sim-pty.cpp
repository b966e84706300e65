// Plays the demonstration installation on a pseudo-terminal, so that the
// serial backend (for example the command line tool with --port) can talk to
// it end to end. Prints the port's path on the first line of standard output
// and serves until it is interrupted or terminated.

#include "ptyhost.h"
#include "simulation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
std::atomic<bool> g_stop{false};
extern "C" void onSignal(int)
{
    g_stop.store(true);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkl-sim-pty"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the demonstration lock installation on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption linkOption(
        QStringLiteral("link"), QStringLiteral("Also make the port reachable as a symbolic link."),
        QStringLiteral("path"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Log every exchange on standard error."));
    parser.addOption(linkOption);
    parser.addOption(verboseOption);
    parser.process(app);

    auto sim = Sim::Simulation::makeDemoInstallation();
    Sim::PtyHost host(*sim);
    host.setVerbose(parser.isSet(verboseOption));
    if (!host.start()) {
        std::fprintf(stderr, "vkl-sim-pty: cannot create a pseudo-terminal: %s\n",
                     qPrintable(host.errorString()));
        return 1;
    }
    const QString link = parser.value(linkOption);
    if (!link.isEmpty()) {
        if (QFileInfo(link).isSymLink())
            QFile::remove(link);
        if (!QFile::link(host.portPath(), link)) {
            std::fprintf(stderr, "vkl-sim-pty: cannot create the link %s\n", qPrintable(link));
            return 1;
        }
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", qPrintable(host.portPath()));
    std::fflush(stdout);

    host.run(g_stop);

    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
