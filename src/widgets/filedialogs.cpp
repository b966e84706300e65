/*
 * Wraps the platform's open and save dialogs; a one-shot name queued by tests stands in for the
 * next dialog's answer. setNextFileName stores the name, and takeNext hands it out once and clears
 * it. getSaveFileName also records the offered name for lastSuggestedName.
 */
#include "filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace FileDialogs {
namespace {
std::optional<QString> &nextName()
{
    static std::optional<QString> name;
    return name;
}

std::optional<QString> takeNext()
{
    // Copied before the reset, so each queued name answers exactly one dialog.
    std::optional<QString> name = nextName();
    nextName().reset();
    return name;
}
} // namespace

void setNextFileName(const QString &name)
{
    nextName() = name;
}

QString withDefaultSuffix(const QString &fileName, const QString &filter)
{
    // An empty name, a cancelled dialog, passes through unchanged.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // The first "*.ext" of the filter wins: "report" with "PDF (*.pdf);;All (*.*)" gives
    // "report.pdf". A filter holding only "*.*" has no match, and the name stays as it is.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9]+)")).match(filter);
    return match.hasMatch() ? fileName + QLatin1Char('.') + match.captured(1) : fileName;
}

static QString &suggested()
{
    static QString name;
    return name;
}

QString getSaveFileName(QWidget *parent, const QString &filter, const QString &suggestedName)
{
    suggested() = suggestedName;
    // The dialog of this platform does not add the suffix by itself; a file
    // saved without one would be missing from the Open dialog's list.
    if (auto name = takeNext())
        return withDefaultSuffix(*name, filter);
    return withDefaultSuffix(QFileDialog::getSaveFileName(parent, QString(), suggestedName, filter),
                             filter);
}

QString lastSuggestedName()
{
    return suggested();
}

QString getOpenFileName(QWidget *parent, const QString &filter)
{
    if (auto name = takeNext())
        return *name;
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

} // namespace FileDialogs
