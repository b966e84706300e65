#include "filedialogs.h"

#include <QFileDialog>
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
    std::optional<QString> name = nextName();
    nextName().reset();
    return name;
}
} // namespace

void setNextFileName(const QString &name)
{
    nextName() = name;
}

QString getSaveFileName(QWidget *parent, const QString &filter)
{
    if (auto name = takeNext())
        return *name;
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

QString getOpenFileName(QWidget *parent, const QString &filter)
{
    if (auto name = takeNext())
        return *name;
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

} // namespace FileDialogs
