#include "messageboxes.h"

#include "app/appinfo.h"

namespace MessageBoxes {
namespace {
// Texts may carry a file name or device text: shown as plain text, never
// as markup.
QMessageBox::StandardButton run(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, AppInfo::applicationTitle(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

void critical(QWidget *parent, const QString &text)
{
    run(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void information(QWidget *parent, const QString &text)
{
    run(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void warning(QWidget *parent, const QString &text)
{
    run(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &text)
{
    return run(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::NoButton);
}

QMessageBox::StandardButton askToSave(QWidget *parent, const QString &text)
{
    const QMessageBox::StandardButton answer =
        run(parent, QMessageBox::Warning, text,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Closing the box by its title bar or Escape is Cancel.
    return answer == QMessageBox::Save || answer == QMessageBox::Discard ? answer
                                                                         : QMessageBox::Cancel;
}

} // namespace MessageBoxes
