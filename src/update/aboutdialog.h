#pragma once

#include <QDialog>

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class AboutDialog;
}

// Names the product, its version and its maker, offers the toolkit's own
// About box, and checks for an update on request with an answer in every case.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

public slots:
    void on_pushButtonCheckUpdates_clicked();
    void on_pushButtonOk_clicked();
    void on_pushButtonAbout_clicked();
    void downloadFinished(QNetworkReply *reply);

private:
    // "Signing key: 0123456789ABCDEF", this installation's key ID.
    static QString signingKeyText();

    Ui::AboutDialog *ui;
    QString m_applicationTitle;
    QNetworkAccessManager *m_network = nullptr;
};
