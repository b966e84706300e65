#pragma once

#include "base/version.h"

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
// Title at start-up and after New: title, one blank, version.
inline QString windowTitle()
{
    return applicationTitle() + QLatin1Char(' ') + versionText();
}
} // namespace AppInfo
