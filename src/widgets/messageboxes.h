#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the tool: the product title, one OK button for errors
// and notices, Yes and No for questions, Save, Discard and Cancel before
// unsaved data would be lost. Texts are plain text.
namespace MessageBoxes {
void critical(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);
// Something the user must know that is no error (a file read only in part).
void warning(QWidget *parent, const QString &text);
// Returns the button pressed (QMessageBox::Yes or QMessageBox::No).
QMessageBox::StandardButton question(QWidget *parent, const QString &text);
// Save, Discard or Cancel for data that would be lost; Save is the default.
QMessageBox::StandardButton askToSave(QWidget *parent, const QString &text);

// For tests, like FileDialogs::setNextFileName: while a recorder is set, no
// box is shown. Each box is handed to the recorder (icon, title, text), and
// answered with `answer` when the box has that button, else with its first.
struct Recorder
{
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::function<void(QMessageBox::Icon icon, const QString &title, const QString &text)> box;
};
// Null stops recording. The recorder must outlive the boxes it answers.
void setRecorder(Recorder *recorder);
} // namespace MessageBoxes
