#pragma once

#include <QDialog>

class ArchiveSettingsBox;

namespace Ui {
class SettingsDialog;
}

// Chooses how dates and times are shown; the choice is stored at once as
// "DateFormat" and "HourFormat".
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::SettingsDialog *ui;
    QString m_settingsPath;
    ArchiveSettingsBox *m_archiveBox = nullptr;
};
