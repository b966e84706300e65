#pragma once

#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QList>

// The rows of the events table that the filters leave visible.
inline QList<int> visibleRows(MainWindow &window)
{
    QList<int> rows;
    const QTableWidget *table = window.form()->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            rows.append(row);
    return rows;
}
