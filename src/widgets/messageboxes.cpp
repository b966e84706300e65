#include "messageboxes.h"

#include "app/appinfo.h"

namespace MessageBoxes {

void critical(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, AppInfo::applicationTitle(), text, QMessageBox::Ok);
}

void information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, AppInfo::applicationTitle(), text, QMessageBox::Ok);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &text)
{
    return QMessageBox::question(parent, AppInfo::applicationTitle(), text,
                                 QMessageBox::Yes | QMessageBox::No);
}

} // namespace MessageBoxes
