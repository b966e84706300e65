#pragma once

#include <QDialog>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class UpdateDialog;
}

// Downloads the installer of a newer version with a progress bar, stores it
// as "update.exe" in a private folder of its own inside the system's
// temporary folder and hands it over: on
// Windows it is started as a separate process and the tool quits so the
// installer can replace it; elsewhere the user is told where it lies.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts the download at once.
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Test seams: the folder that stands for the system's temporary folder,
    // and what happens to the stored installer instead of the platform's
    // hand-over (so tests never start anything). Empty values restore the
    // real behaviour.
    static void setTempFolderForTesting(const QString &folder);
    static void setInstallerStarterForTesting(std::function<void(const QString &path)> starter);

public slots:
    void getDownloadData(qint64 read, qint64 total);
    void on_pushButtonCancel_clicked();
    void downloadFinished(QNetworkReply *reply);

    // Escape and the window's close button cancel the download like Cancel.
    void reject() override;

private:
    // Writes the installer; false when it cannot be stored completely.
    bool storeInstaller(const QString &path, const QByteArray &content);
    void handOver(const QString &path);

    Ui::UpdateDialog *ui;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    bool m_cancelled = false;
};
