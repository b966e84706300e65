#include "updatedialog.h"
#include "ui_updatedialog.h"

#include "files/pathcheck.h"
#include "update/updateserver.h"
#include "widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

QString &testTempFolder()
{
    static QString folder;
    return folder;
}

std::function<void(const QString &)> &testStarter()
{
    static std::function<void(const QString &)> starter;
    return starter;
}

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent) : QDialog(parent), ui(new Ui::UpdateDialog)
{
    ui->setupUi(this);
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &UpdateDialog::downloadFinished);
    m_reply = Update::requestInstaller(m_network);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDialog::getDownloadData);
}

UpdateDialog::~UpdateDialog()
{
    delete ui;
}

void UpdateDialog::setTempFolderForTesting(const QString &folder)
{
    testTempFolder() = folder;
}

void UpdateDialog::setInstallerStarterForTesting(std::function<void(const QString &)> starter)
{
    testStarter() = std::move(starter);
}

void UpdateDialog::getDownloadData(qint64 read, qint64 total)
{
    // An unknown size (0 or less) leaves the bar where it is.
    if (total <= 0)
        return;
    ui->progressBar->setValue(int(qBound<qint64>(0, read * 100 / total, 100)));
}

void UpdateDialog::on_pushButtonCancel_clicked()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void UpdateDialog::reject()
{
    if (m_reply && m_reply->isRunning()) {
        // The aborted reply finishes and closes the dialog.
        on_pushButtonCancel_clicked();
        return;
    }
    QDialog::reject();
}

void UpdateDialog::downloadFinished(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();

    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::OperationCanceledError && m_cancelled) {
        close();
        return;
    }

    // A reply cut short by the transfer timeout also ends as cancelled, and a
    // body shorter than its announced size is a broken download: starting
    // such an installer would do harm, so both are download failures.
    const QByteArray content = error == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool complete = error == QNetworkReply::NoError && !content.isEmpty() &&
                          (!declared.isValid() || declared.toLongLong() == content.size());
    if (!complete) {
        MessageBoxes::critical(parentWidget(), tr("Unable to download update"));
        close();
        return;
    }

    // The shared temporary folder is anyone's: a name planted there (a link
    // to some other file) must not decide what the installer overwrites. It
    // goes into a folder of its own that no one else may enter.
    const QString folder = testTempFolder().isEmpty() ? QDir::tempPath() : testTempFolder();
    QTemporaryDir privateFolder(folder + QStringLiteral("/vkl-audit-update-XXXXXX"));
    const QString path = privateFolder.filePath(QStringLiteral("update.exe"));
    if (!privateFolder.isValid() || !storeInstaller(path, content)) {
        MessageBoxes::critical(parentWidget(), tr("Unable to install update"));
        close();
        return;
    }
    privateFolder.setAutoRemove(false); // the installer runs on after the tool
    handOver(path);
}

bool UpdateDialog::storeInstaller(const QString &path, const QByteArray &content)
{
    // Written beside the target and renamed over it only when complete, so a
    // failed write never leaves a truncated installer to be started.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return PathCheck::commitChecked(file);
}

void UpdateDialog::handOver(const QString &path)
{
    if (testStarter()) {
        testStarter()(path);
        accept();
        return;
    }
#ifdef Q_OS_WIN
    // The installer runs on after the tool has ended, so it can replace it.
    if (!QProcess::startDetached(path, QStringList())) {
        MessageBoxes::critical(parentWidget(), tr("Unable to install update"));
        close();
        return;
    }
    accept();
    QCoreApplication::quit();
#else
    // The server publishes a Windows installer, which cannot run here.
    MessageBoxes::information(
        parentWidget(),
        tr("The update has been stored as \"%1\". It installs on Windows only, so it has "
           "not been started.")
            .arg(QDir::toNativeSeparators(path)));
    accept();
#endif
}
