#pragma once

#include <QMessageBox>
#include <QString>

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
} // namespace MessageBoxes
