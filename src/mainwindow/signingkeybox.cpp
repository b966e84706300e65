/*
 * Shows this installation's signing key ID and exports its public key. The constructor lays out
 * the label and button and fills the label through showKey. A click runs exportPublicKey, which
 * asks for a file name, reports a failed save and then fills the label again.
 */
#include "signingkeybox.h"

#include "signing/signingkeystore.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SigningKeyBox::SigningKeyBox(QWidget *parent) : QGroupBox(tr("Signing key"), parent)
{
    setObjectName(QStringLiteral("groupBoxSigningKey"));
    m_key = new QLabel(this);
    m_key->setObjectName(QStringLiteral("labelSigningKey"));
    m_key->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_export = new QPushButton(tr("Export public key..."), this);
    m_export->setObjectName(QStringLiteral("buttonExportPublicKey"));
    // Keeps the button from becoming the dialog's default, so Enter does not start an export.
    m_export->setAutoDefault(false);
    auto *row = new QHBoxLayout(this);
    row->addWidget(m_key, 1);
    row->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &SigningKeyBox::exportPublicKey);
    showKey();
}

void SigningKeyBox::showKey()
{
    // The key is made at its first use, not by looking at the settings.
    const Minisign::PublicKey key = SigningKeyStore().ownPublicKey();
    // An empty key ID reads as no key made yet.
    m_key->setText(key.keyId.isEmpty() ? tr("Not made yet")
                                       : tr("Key ID: %1").arg(Minisign::keyIdText(key.keyId)));
}

void SigningKeyBox::exportPublicKey()
{
    const QString fileName = FileDialogs::getSaveFileName(this, tr("minisign public keys (*.pub)"));
    if (fileName.isEmpty())
        return;
    SigningKeyStore store;
    if (!store.exportPublicKey(fileName))
        MessageBoxes::critical(
            this, tr("The public key could not be saved: %1").arg(store.errorString()));
    showKey();
}
