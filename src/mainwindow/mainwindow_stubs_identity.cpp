// Placeholders until the identity panel, key image, time-lock tables and the
// audit file land.
#include "mainwindow.h"

void MainWindow::decodeIdentityImage() {}
void MainWindow::decodeKeyIdentityBlock(const quint8 *, int, int) {}
void MainWindow::showIdentity() {}
// Returns 256 whatever byte it is given.
int MainWindow::buildEmptyKeyImage(quint8)
{
    return 256;
}
void MainWindow::parseDallasKeyImage() {}
void MainWindow::fillTimeLockTable(int) {}
void MainWindow::fillClosingPeriods() {}
void MainWindow::fillOpeningPeriods() {}
void MainWindow::fillCombinedPeriods() {}
void MainWindow::fillDaylightSaving() {}
void MainWindow::fillPeriodTables() {}
// Returns false for every path, as saveAuditFile below does.
bool MainWindow::openAuditFile(const QString &)
{
    return false;
}
bool MainWindow::saveAuditFile(const QString &)
{
    return false;
}
void MainWindow::on_buttonSave_clicked() {}
void MainWindow::on_buttonOpen_clicked() {}
