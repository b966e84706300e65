// vkl-audit-cli: a thin front over the command table.
#include "clicommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkl-audit-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    Cli::Output io{out, err};

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")) ||
        (args.size() == 1 && args.first() == QLatin1String("help"))) {
        out << Cli::usage();
        return Cli::Ok;
    }
    if (args.isEmpty()) {
        err << Cli::usage();
        return Cli::UsageError;
    }
    const QString name = args.takeFirst();
    for (const Cli::Command &command : Cli::commands()) {
        if (command.name != name)
            continue;
        Cli::Arguments parsed;
        QString error;
        if (!Cli::parseArguments(command, args, parsed, error)) {
            err << "vkl-audit-cli: " << error << "\n\n" << Cli::usage();
            return Cli::UsageError;
        }
        const int status = command.run(parsed, io);
        out.flush();
        err.flush();
        return status;
    }
    err << "vkl-audit-cli: unknown command \"" << name << "\"\n\n" << Cli::usage();
    return Cli::UsageError;
}
