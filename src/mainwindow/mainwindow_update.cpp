// Update check at start-up and the About dialog.
#include "mainwindow.h"

#include "update/aboutdialog.h"
#include "update/updatedialog.h"
#include "update/updateserver.h"
#include "widgets/messageboxes.h"

#include <QNetworkReply>

void MainWindow::checkForUpdate()
{
    // The answer arrives later on the event loop; nothing waits for it.
    Update::requestVersionFile(m_network);
}

void MainWindow::downloadFinished(QNetworkReply *reply)
{
    // Silent on every failure: an unreachable server or a reply that is not a
    // version file reads as the empty version, which is never newer.
    const Update::Version published = Update::publishedVersion(reply);
    reply->deleteLater();
    if (!Update::isNewerThanRunning(published))
        return;

    if (MessageBoxes::question(
            this, tr("An update is available. Do you want to download and install it?")) ==
        QMessageBox::No)
        return;

    UpdateDialog dialog(this);
    presentDialog(&dialog);
    dialog.exec();
}

void MainWindow::on_buttonAbout_clicked()
{
    AboutDialog dialog(this);
    presentDialog(&dialog);
    dialog.exec();
}
