#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the tool: the product title, one OK button for errors
// and notices, Yes and No for questions.
namespace MessageBoxes {
void critical(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);
// Returns the button pressed (QMessageBox::Yes or QMessageBox::No).
QMessageBox::StandardButton question(QWidget *parent, const QString &text);
} // namespace MessageBoxes
