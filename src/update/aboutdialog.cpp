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

// The maker's block under the heading. Not translated: names, addresses and
// numbers read the same in every language.
static const char makerBlock[] =
    "<p>Copyright &copy; Brinvale Lock Systems Ltd. All rights reserved.</p>"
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
        QLatin1String(makerBlock) + QStringLiteral("<p>%1</p>").arg(signingKeyText()));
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
    reply->deleteLater();

    // A failed request reads as the empty version: the user learns there is
    // no update to be had right now.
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
