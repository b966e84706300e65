// Placeholders until the update check and the About dialog land.
#include "mainwindow.h"

#include <QNetworkReply>

void MainWindow::checkForUpdate() {}
void MainWindow::downloadFinished(QNetworkReply *reply)
{
    if (reply)
        reply->deleteLater();
}
void MainWindow::on_buttonAbout_clicked() {}
