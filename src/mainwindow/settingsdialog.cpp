#include "settingsdialog.h"
#include "ui_settingsdialog.h"

#include "app/appinfo.h"
#include "app/settingspath.h"
#include "archiveview/archivesettingsbox.h"
#include "signingkeybox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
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

    // Faster downloads, opt-in: no device of ours has confirmed that its
    // replies may be cut short of the 40 ms of quiet.
    m_fastBox = new QGroupBox(tr("Downloads"), this);
    m_fastDownloads = new QCheckBox(tr("Faster downloads"), m_fastBox);
    m_fastDownloads->setObjectName(QStringLiteral("checkBoxFastDownloads"));
    m_fastDownloads->setChecked(settings.value(QStringLiteral("FastDownloads"), 0).toInt() != 0);
    auto *fastNote = new QLabel(tr("Ends a reply as soon as it is complete and its check passes, "
                                   "instead of waiting 40 ms; about a fifth faster. Goes back to "
                                   "the usual pace by itself when a device does not allow it."),
                                m_fastBox);
    fastNote->setWordWrap(true);
    auto *fastLayout = new QVBoxLayout(m_fastBox);
    fastLayout->addWidget(m_fastDownloads);
    fastLayout->addWidget(fastNote);

    // The archive's settings, above the buttons.
    m_archiveBox = new ArchiveSettingsBox(this);
    if (auto *box = qobject_cast<QVBoxLayout *>(layout())) {
        box->insertWidget(box->indexOf(ui->groupBox_2) + 1, m_fastBox);
        box->insertWidget(box->indexOf(m_fastBox) + 1, m_archiveBox);
    }
    // The signing key under it; its export acts at once, Cancel or not.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(box->indexOf(m_archiveBox) + 1, new SigningKeyBox(this));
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
    settings.setValue(QStringLiteral("FastDownloads"), m_fastDownloads->isChecked() ? 1 : 0);
    settings.sync();
    m_archiveBox->store();
    close();
}

void SettingsDialog::on_btnCancel_clicked()
{
    close();
}
