#pragma once

#include <QString>
#include <QStringList>

// The command line of the window executables (vkl-audit, vkl-audit-demo):
// an audit file to open at start, as the desktop entry passes it, or --help.
// The toolkit's own options (-platform, -style ...) are taken out by the
// application object before this sees the arguments.
namespace WindowCommandLine {

struct Request
{
    bool help = false;
    QString file;  // the audit file to open at start; empty for none
    QString error; // a problem with the arguments; empty when they are fine
};

// `arguments` without the program name.
Request parse(const QStringList &arguments);

// Whether the raw arguments ask for --help (checked before the application
// object exists, so that --help works without a display).
bool asksForHelp(int argc, char **argv);

// The --help text of `program`.
QString usage(const QString &program);

} // namespace WindowCommandLine
