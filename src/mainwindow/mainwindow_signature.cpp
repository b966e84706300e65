// The window's side of signed audits: a signature beside every file saved
// from what a device gave in this window, the signature's state in the
// Configuration tab and the title, and a warning when an opened file was
// changed after signing.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/appinfo.h"
#include "files/pathcheck.h"
#include "signing/signaturetexts.h"
#include "signing/signingkeystore.h"
#include "widgets/messageboxes.h"

#include <QFileInfo>
#include <QLabel>

void MainWindow::setupSignature()
{
    m_signatureLabel = new QLabel(ui->tab_2);
    m_signatureLabel->setObjectName(QStringLiteral("labelSignature"));
    m_signatureLabel->setTextFormat(Qt::PlainText);
    m_signatureLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_signatureLabel->setWordWrap(true);
    ui->gridLayout_2->addWidget(m_signatureLabel, ui->gridLayout_2->rowCount(), 0, 1, 2);
    m_signatureLabel->hide();
}

void MainWindow::clearSignature()
{
    m_deviceAudit = false;
    m_openedSignature.clear();
    m_signatureShown = false;
    m_signatureFile.clear();
    showSignature();
}

void MainWindow::showSignature()
{
    if (!m_signatureLabel)
        return;
    m_signatureLabel->setVisible(m_signatureShown);
    if (!m_signatureShown) {
        m_signatureLabel->clear();
        return;
    }
    QString text = tr("Signature: %1").arg(SignatureTexts::statusText(m_signature));
    if (!m_signature.trustedComment.isEmpty())
        text += QLatin1Char('\n') + m_signature.trustedComment;
    m_signatureLabel->setText(text);
    if (!m_signatureFile.isEmpty()) {
        // Without a signature the title stays as it always was.
        QString title =
            AppInfo::windowTitle() + QStringLiteral(" - ") + QFileInfo(m_signatureFile).fileName();
        if (m_signature.status != AuditSignature::Status::NotSigned)
            title += QStringLiteral(" (%1)").arg(SignatureTexts::statusText(m_signature));
        setWindowTitle(title);
    }
}

void MainWindow::checkOpenedSignature(const QString &fileName, const QByteArray &fileBytes)
{
    QString error;
    m_openedSignature.clear();
    if (AuditSignature::readSignatureFile(fileName, m_openedSignature, error) && !error.isEmpty())
        m_openedSignature.clear();
    m_signature = AuditSignature::checkFile(fileName, fileBytes, SigningKeyStore().keyRing());
    m_signatureShown = true;
    m_signatureFile = fileName;
    showSignature();
    if (m_signature.status == AuditSignature::Status::Changed)
        MessageBoxes::warning(this, tr("This audit file was changed after it was signed: it is "
                                       "not what the lock delivered."));
}

void MainWindow::signSavedFile(const QString &fileName, const QByteArray &fileBytes)
{
    SigningKeyStore store;
    if (!m_deviceAudit) {
        // The window did not see this audit come off a device: it vouches
        // for nothing, but a copy of a signed file keeps its signature.
        QString error;
        if (fileBytes == m_openedFileBytes && !m_openedSignature.isEmpty())
            AuditSignature::writeSignatureFile(fileName, m_openedSignature, error);
        else
            AuditSignature::removeSignatureFile(fileName);
    } else {
        QString error;
        const QByteArray text = store.sign(
            fileBytes, {m_held->identity.lockSerialNumber, m_held->identity.downloadTime, {}, {}});
        if (text.isEmpty())
            error = store.errorString();
        else
            AuditSignature::writeSignatureFile(fileName, text, error);
        if (!error.isEmpty()) {
            // A stale signature would call the new file changed.
            AuditSignature::removeSignatureFile(fileName);
            MessageBoxes::warning(
                this, tr("The audit file was saved, but it could not be signed: %1").arg(error));
        }
    }
    m_signature = AuditSignature::checkFile(fileName, fileBytes, store.keyRing());
    m_signatureShown = true;
    m_signatureFile = fileName;
    showSignature();
}

QLabel *MainWindow::signatureLabel() const
{
    return m_signatureLabel;
}
