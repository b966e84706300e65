#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "base/appinfo.h"
#include "signing/signingkeystore.h"
#include "update/updatedialog.h"
#include "update/updateserver.h"
#include "widgets/messageboxes.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// The maker's block under the heading, after the translated rights notice.
// Not translated: names, addresses and numbers read the same in every
// language.
static const char makerBlock[] =
    "<p>Brinvale Lock Systems Ltd.<br>"
    "Unit 7, Harrow Mill Estate<br>"
    "Brinvale BV4 9QZ<br>"
    "Tel. +44 1632 960 418 &middot; Fax +44 1632 960 419<br>"
    "E-mail: <a href=\"mailto:service@brinvale.example\">service@brinvale.example</a><br>"
    "Web: <a href=\"https://www.brinvale.example/\">www.brinvale.example</a> &middot; "
    "<a href=\"https://support.brinvale.example/vklaudit\">support.brinvale.example</a></p>";

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    m_applicationTitle = AppInfo::applicationTitle();
    ui->labelVersion->setText(
        QStringLiteral("<h4>%1 %2</h4>").arg(m_applicationTitle, AppInfo::versionText()) +
        QStringLiteral("<p>") +
        tr("Copyright © Brinvale Lock Systems Ltd. All rights reserved.").toHtmlEscaped() +
        QStringLiteral("</p>") + QLatin1String(makerBlock) +
        QStringLiteral("<p>%1</p>").arg(signingKeyText()));
}

QString AboutDialog::signingKeyText()
{
    // The ID that minisign prints for the key that signs this installation's
    // audits; shown, never made, here.
    const Minisign::PublicKey key = SigningKeyStore().ownPublicKey();
    if (key.keyId.isEmpty())
        return tr("Signing key: not made yet").toHtmlEscaped();
    return tr("Signing key: %1").arg(Minisign::keyIdText(key.keyId)).toHtmlEscaped();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::on_pushButtonCheckUpdates_clicked()
{
    // One manager for all checks of this dialog; every request gets its own
    // answer, so pressing twice answers twice.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        connect(m_network, &QNetworkAccessManager::finished, this, &AboutDialog::downloadFinished);
    }
    Update::requestVersionFile(m_network);
}

void AboutDialog::downloadFinished(QNetworkReply *reply)
{
    const Update::Version published = Update::publishedVersion(reply);
    const QString failure = Update::failureReason(reply);
    reply->deleteLater();

    // A check that never reached the version file must not read as "this
    // tool is current".
    if (!failure.isEmpty()) {
        MessageBoxes::critical(this, tr("The update server could not be reached") +
                                         QStringLiteral("\n\n") + failure);
        return;
    }
    if (!Update::isNewerThanRunning(published)) {
        MessageBoxes::information(this, tr("No update available"));
        return;
    }
    if (MessageBoxes::question(
            this, tr("An update is available. Do you want to download and install it?")) ==
        QMessageBox::No)
        return;

    UpdateDialog dialog(this);
    dialog.setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setWindowIcon(windowIcon());
    dialog.exec();
}

void AboutDialog::on_pushButtonOk_clicked()
{
    close();
}

void AboutDialog::on_pushButtonAbout_clicked()
{
    QMessageBox::aboutQt(this, QString());
}
