// vkl-audit-cli: a thin front over the command table.
#include "clicommand.h"

#include "base/cataloguefolders.h"
#include "files/filenamecodec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// The toolkit's own diagnostics (a missing runtime folder, font lookups) are
// no messages of this tool: stderr carries only ours. A fatal message still
// ends the process.
void dropToolkitMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "vkl-audit-cli: %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropToolkitMessages);
    // The PDF report paints with Qt GUI; every other command needs only the
    // core. A terminal has no display, so the report renders offscreen.
    // The chart is a graphics-scene item, which needs the widgets' application
    // object (still without any window).
    const bool charts = argc > 1 && qstrcmp(argv[1], "chart") == 0;
    const bool paints = charts || (argc > 1 && qstrcmp(argv[1], "export") == 0);
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(charts   ? new QApplication(argc, argv)
                                          : paints ? new QGuiApplication(argc, argv)
                                                   : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("vkl-audit-cli"));
    // File names that are not UTF-8 reach the files unchanged.
    FileNameCodec::installForUtf8Locale();
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    Cli::Output io{out, err};

    QStringList args = QCoreApplication::arguments().mid(1);

    // --language applies to every command: the catalogues are found as the
    // window finds them (next to the executable, then the installed folder).
    QTranslator catalogue;
    const int languageAt = args.indexOf(QStringLiteral("--language"));
    if (languageAt >= 0) {
        const QString code = args.value(languageAt + 1);
        static const QStringList codes = {QStringLiteral("it"), QStringLiteral("en"),
                                          QStringLiteral("es"), QStringLiteral("fr"),
                                          QStringLiteral("nl"), QStringLiteral("de")};
        if (!codes.contains(code)) {
            err << "vkl-audit-cli: --language takes one of " << codes.join(QLatin1Char('|'))
                << "\n\n"
                << Cli::usage();
            return Cli::UsageError;
        }
        args.removeAt(languageAt); // the option
        if (languageAt < args.size())
            args.removeAt(languageAt); // its value
        if (Catalogues::loadApplication(
                catalogue, code, Catalogues::searchFolders(QCoreApplication::applicationDirPath())))
            QCoreApplication::installTranslator(&catalogue);
    }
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
