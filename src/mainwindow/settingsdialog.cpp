#include "settingsdialog.h"
#include "ui_settingsdialog.h"

#include "app/appinfo.h"
#include "app/settingspath.h"
#include "archiveview/archivesettingsbox.h"

#include <QVBoxLayout>

#include <QSettings>

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent), ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    m_settingsPath = settingsFilePath(true);

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Anything stored other than 0 reads as month first / 12-hour clock.
    const QVariant dateFormat = settings.value(QStringLiteral("DateFormat"), 0);
    const QVariant hourFormat = settings.value(QStringLiteral("HourFormat"), 0);
    auto isZero = [](const QVariant &v) { return v.toInt() == 0; };
    (isZero(dateFormat) ? ui->radioButtonEu : ui->radioButtonUs)->setChecked(true);
    (isZero(hourFormat) ? ui->radioButton24 : ui->radioButton12)->setChecked(true);
    setWindowTitle(AppInfo::applicationTitle());

    // The archive's settings, above the buttons.
    m_archiveBox = new ArchiveSettingsBox(this);
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(box->indexOf(ui->groupBox_2) + 1, m_archiveBox);
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::on_btnOk_clicked()
{
    // A location the archive box refuses (a password) keeps the dialog open.
    if (!m_archiveBox->acceptable())
        return;
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("DateFormat"), ui->radioButtonEu->isChecked() ? 0 : 1);
    settings.setValue(QStringLiteral("HourFormat"), ui->radioButton24->isChecked() ? 0 : 1);
    settings.sync();
    m_archiveBox->store();
    close();
}

void SettingsDialog::on_btnCancel_clicked()
{
    close();
}
