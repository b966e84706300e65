#include "mainwindow.h"

void MainWindow::onExportPdf() {}
void MainWindow::onExportXlsx() {}
