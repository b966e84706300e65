#pragma once

#include "base/version.h"

#include <QCoreApplication>
#include <QString>

// Product identity shown in the window title, dialog titles and message boxes.
namespace AppInfo {
inline QString applicationTitle()
{
    return QStringLiteral("Brinvale VKL Audit");
}
inline QString versionText()
{
    return QStringLiteral(VKL_VERSION_TEXT);
}
// Whether this process is the demonstration over a simulated installation
// (set once by vkl-audit-demo before its window is built).
inline bool &demoFlag()
{
    static bool demo = false;
    return demo;
}
inline bool isDemo()
{
    return demoFlag();
}
inline void setDemo(bool demo)
{
    demoFlag() = demo;
}
// "Demo", in the language shown.
inline QString demoText()
{
    return QCoreApplication::translate("MainWindow", "Demo");
}
// Title at start-up and after New: title, one blank, version; the demo says
// what it is, so nobody takes its simulated installation for a real one.
inline QString windowTitle()
{
    const QString title = applicationTitle() + QLatin1Char(' ') + versionText();
    return isDemo() ? title + QStringLiteral(" - ") + demoText() : title;
}
} // namespace AppInfo
