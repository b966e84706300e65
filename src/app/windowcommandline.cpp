/*
 * Reads the window programs' command line. parse turns Qt's argument list into a Request holding a
 * help flag, at most one file and an error text. asksForHelp scans the raw argv before any
 * application object exists. usage builds the help text, with the demonstration's wording when the
 * program name ends in "-demo". Both parse and asksForHelp stop treating arguments as options
 * after "--".
 */
#include "windowcommandline.h"

#include <cstring>

namespace WindowCommandLine {

// After "--" every argument is a file, and "-" alone is always a file. Help does not stop the
// scan, and each new error overwrites the last one. For example, ["-x", "a", "b"] ends with "one
// audit file at most".
Request parse(const QStringList &arguments)
{
    Request request;
    bool optionsEnd = false;
    for (const QString &arg : arguments) {
        if (!optionsEnd && arg == QLatin1String("--")) {
            optionsEnd = true;
        } else if (!optionsEnd && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            request.help = true;
        } else if (!optionsEnd && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            request.error = QStringLiteral("unknown option %1").arg(arg);
        } else if (request.file.isEmpty()) {
            request.file = arg;
        } else {
            request.error = QStringLiteral("one audit file at most");
        }
    }
    return request;
}

// Stops at "--", so a "--help" after it is left to parse as a file name. Anything else is ignored:
// "-x --help" still returns true.
bool asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

QString usage(const QString &program)
{
    // Only the program name decides which description follows; the arguments and files sections
    // are the same for both programs.
    const bool demo = program.endsWith(QLatin1String("-demo"));
    QString text = QStringLiteral("Usage: %1 [FILE.aud]\n"
                                  "       %1 --help\n"
                                  "\n")
                       .arg(program);
    if (demo)
        text += QStringLiteral(
            "Brinvale VKL Audit over a simulated lock installation (a Kestrel keypad\n"
            "with locks 1..3 and a filled Dallas audit key on the reader of its one\n"
            "interface), paced in real time like the wire, so that every command can be\n"
            "tried without hardware.\n");
    else
        text += QStringLiteral(
            "Brinvale VKL Audit: downloads the audit trail, the identity, the time-lock\n"
            "programme and the users log of Lumo, Varda and Kestrel safe locks through\n"
            "the USB interface, prepares and reads Dallas audit keys, shows everything\n"
            "in one window with filters, saves and opens audit files (*.aud) and\n"
            "exports to spreadsheet and PDF, in six languages.\n");
    text +=
        QStringLiteral("\n"
                       "Arguments:\n"
                       "  FILE.aud              an audit file to open at start, as Open does; an\n"
                       "                        invalid one shows \"File not valid\"\n"
                       "  --help                this text\n"
                       "\n"
                       "Files:\n"
                       "  Settings.ini          the preferences (language, date and hour format,\n"
                       "                        window geometry), in Brinvale/VKLAudit under the\n"
                       "                        user's data folder ($XDG_DATA_HOME, by default\n"
                       "                        ~/.local/share)\n");
    return text;
}

} // namespace WindowCommandLine
