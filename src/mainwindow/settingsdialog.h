#pragma once

#include <QDialog>

class ArchiveSettingsBox;
class QCheckBox;
class QGroupBox;

namespace Ui {
class SettingsDialog;
}

// Chooses how dates and times are shown and whether downloads run in fast
// mode; OK stores the choice as "DateFormat", "HourFormat" and
// "FastDownloads".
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
    QGroupBox *m_fastBox = nullptr;
    QCheckBox *m_fastDownloads = nullptr;
};
