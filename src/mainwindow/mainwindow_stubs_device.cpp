// Placeholders until the device commands land.
#include "mainwindow.h"

// The two key commands differ only in the byte they pass to createDallasKey.
void MainWindow::onMiniAudit()
{
    createDallasKey(0x01);
}
void MainWindow::onDigiAudit()
{
    createDallasKey(0x21);
}
// The four download slots differ only in the number passed to runAuditDownload, from 3 here down
// to 0 for onTechAuditDl.
void MainWindow::onDigi2AuditDl()
{
    runAuditDownload(3);
}
void MainWindow::onDigiAuditDl()
{
    runAuditDownload(2);
}
void MainWindow::onMiniAuditDl()
{
    runAuditDownload(1);
}
void MainWindow::onTechAuditDl()
{
    runAuditDownload(0);
}
void MainWindow::runAuditDownload(int) {}
void MainWindow::createDallasKey(quint8) {}
void MainWindow::onTimeLock() {}
void MainWindow::onLogDl() {}
void MainWindow::on_toolButton_2_clicked() {}
