/*
 * Builds every message box through one routine, run. It shows a modal QMessageBox with the
 * application title and a plain-text body. While a test recorder is set, it instead reports the
 * box to the recorder and returns a button without showing anything. The public functions only
 * choose the icon, the buttons and the default button; askToSave also turns any answer other than
 * Save or Discard into Cancel.
 */
#include "messageboxes.h"

#include "base/appinfo.h"

namespace MessageBoxes {
namespace {
Recorder *g_recorder = nullptr;

// The button of `buttons` that comes first in QMessageBox's order.
QMessageBox::StandardButton firstOf(QMessageBox::StandardButtons buttons)
{
    // Walks the StandardButton bits from lowest to highest, so the lowest set flag counts as
    // first. With no bit set, the result is NoButton.
    for (quint32 bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        if (buttons & QMessageBox::StandardButton(bit))
            return QMessageBox::StandardButton(bit);
    return QMessageBox::NoButton;
}

// Texts may carry a file name or device text: shown as plain text, never
// as markup.
QMessageBox::StandardButton run(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    if (g_recorder) {
        if (g_recorder->box)
            g_recorder->box(icon, AppInfo::applicationTitle(), text);
        // The recorder's answer is used only when the box offers that button. With the default
        // answer Ok, a question box (Yes|No) gets Yes, the lower of its two bits.
        return buttons & g_recorder->answer ? g_recorder->answer : firstOf(buttons);
    }
    QMessageBox box(icon, AppInfo::applicationTitle(), text, buttons, parent);
    // Plain text, so a file name that looks like markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

void setRecorder(Recorder *recorder)
{
    g_recorder = recorder;
}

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
