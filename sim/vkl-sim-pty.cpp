// Plays the demonstration installation on a pseudo-terminal, so that the
// serial backend (for example the command line tool with --port) can talk to
// it end to end. Prints the port's path on the first line of standard output
// and serves until it is interrupted or terminated.

#include "ptyhost.h"
#include "simulation.h"
#include "variants.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
// The signal handler sets this flag and host.run watches it; the handler does nothing but store
// into the atomic.
std::atomic<bool> g_stop{false};
extern "C" void onSignal(int)
{
    g_stop.store(true);
}

// Hex is read only after a lowercase "0x": "0x1F" gives 31 and "31" gives 31, while "0X1F" fails.
// A bad number clears *ok through toInt.
int number(const QString &text, bool *ok)
{
    return text.startsWith(QLatin1String("0x")) ? text.mid(2).toInt(ok, 16) : text.toInt(ok);
}

// KIND,COMMAND,NTH[,AMOUNT[,VALUE]]
bool parseFault(const QString &text, Sim::Fault &fault)
{
    // Takes three to five comma-separated fields. For example, "cut,0x10,2,3" cuts the reply to
    // the second request with command 0x10 down to 3 bytes.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3 || parts.size() > 5)
        return false;
    const QString kind = parts[0];
    if (kind == QLatin1String("lost"))
        fault.kind = Sim::Fault::LoseReply;
    else if (kind == QLatin1String("silent"))
        fault.kind = Sim::Fault::Silence;
    else if (kind == QLatin1String("cut"))
        fault.kind = Sim::Fault::TruncateReply;
    else if (kind == QLatin1String("late"))
        fault.kind = Sim::Fault::LateReply;
    else if (kind == QLatin1String("garbled"))
        fault.kind = Sim::Fault::GarbleByte;
    else if (kind == QLatin1String("chatter"))
        fault.kind = Sim::Fault::Chatter;
    else
        return false;
    // Flags for fields that are not given stay true, so a missing AMOUNT or VALUE does not fail
    // the parse; those members keep the values the Fault passed in already had.
    bool ok[4] = {true, true, true, true};
    fault.command = number(parts[1], &ok[0]);
    fault.fromExchange = number(parts[2], &ok[1]);
    // Each fault parsed here covers one exchange, counted from the NTH.
    fault.exchanges = 1;
    if (parts.size() > 3)
        fault.amount = number(parts[3], &ok[2]);
    if (parts.size() > 4)
        fault.value = number(parts[4], &ok[3]);
    // NTH counts from 1, so 0 or a negative number is refused just like text that is not a number.
    return ok[0] && ok[1] && ok[2] && ok[3] && fault.fromExchange >= 1;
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
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("One line fault: KIND,COMMAND,NTH[,AMOUNT[,VALUE]] strikes the NTH request "
                       "with that command code (hex or decimal; bus byte 2, interface byte 1). "
                       "KIND: lost (the devices act, the reply is lost), silent (the request is "
                       "lost), cut (AMOUNT bytes arrive), late (AMOUNT ms later), garbled (reply "
                       "byte AMOUNT, negative from the end, XOR VALUE), chatter (AMOUNT junk "
                       "bytes after the reply, one every VALUE ms). May be repeated."),
        QStringLiteral("fault"));
    const QCommandLineOption variantOption(
        QStringLiteral("variant"),
        QStringLiteral("A device variant, NAME[@DEVICE] (DEVICE: keypad, 1..5 or all): %1. May "
                       "be repeated.")
            .arg(Sim::variantNames().join(QStringLiteral(", "))),
        QStringLiteral("variant"));
    parser.addOption(linkOption);
    parser.addOption(verboseOption);
    parser.addOption(faultOption);
    parser.addOption(variantOption);
    // QCommandLineParser::process prints help or an option error and exits the program itself.
    parser.process(app);

    // Faults and variants are applied to the simulation before the host is built on it. The first
    // one that is wrong ends the program with status 2, before any pseudo-terminal exists.
    auto sim = Sim::Simulation::makeDemoInstallation();
    for (const QString &text : parser.values(faultOption)) {
        Sim::Fault fault;
        if (!parseFault(text, fault)) {
            std::fprintf(stderr, "vkl-sim-pty: not a fault: %s\n", qPrintable(text));
            return 2;
        }
        sim->addFault(fault);
    }
    for (const QString &text : parser.values(variantOption)) {
        QString error;
        if (!Sim::applyVariant(*sim, text, &error)) {
            std::fprintf(stderr, "vkl-sim-pty: %s\n", qPrintable(error));
            return 2;
        }
    }
    // The host serves this simulation; failing to open the pseudo-terminal gives status 1, unlike
    // the option errors above.
    Sim::PtyHost host(*sim);
    host.setVerbose(parser.isSet(verboseOption));
    if (!host.start()) {
        std::fprintf(stderr, "vkl-sim-pty: cannot create a pseudo-terminal: %s\n",
                     qPrintable(host.errorString()));
        return 1;
    }
    const QString link = parser.value(linkOption);
    if (!link.isEmpty()) {
        // An existing symbolic link at the path is replaced. Any other file there is left alone,
        // so QFile::link fails and the program exits with status 1.
        if (QFileInfo(link).isSymLink())
            QFile::remove(link);
        if (!QFile::link(host.portPath(), link)) {
            std::fprintf(stderr, "vkl-sim-pty: cannot create the link %s\n", qPrintable(link));
            return 1;
        }
    }

    // The handlers only set the flag that host.run watches, so on SIGINT or SIGTERM the loop
    // returns and the cleanup below still runs.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Flushed at once: when standard output is a pipe it is fully buffered, and a script waiting
    // for the path would otherwise not see it before serving starts.
    std::printf("%s\n", qPrintable(host.portPath()));
    std::fflush(stdout);

    host.run(g_stop);

    // Only the link is removed, the one this run made or replaced; the pseudo-terminal is left to
    // the host.
    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
