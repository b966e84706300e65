// Placeholders until the filter row and the exports land.
#include "mainwindow.h"

void MainWindow::createFilterWidgets() {}
void MainWindow::buildFilterRow() {}
void MainWindow::fillFilterLists() {}
void MainWindow::invalidateAlignedLayout() {}
void MainWindow::onSetFilter() {}
void MainWindow::onResetFilter() {}
void MainWindow::onExportPdf() {}
void MainWindow::onExportXlsx() {}
