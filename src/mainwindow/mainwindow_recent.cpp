// File → the audits opened or saved last, on a menu of the Open button.
#include "mainwindow.h"
#include "recentfiles.h"
#include "ui_mainwindow.h"

#include "widgets/messageboxes.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

void MainWindow::createRecentMenu()
{
    m_recentMenu = new QMenu(this);
    m_recentMenu->setObjectName(QStringLiteral("menuRecentFiles"));
    // Built when it opens: another window of the tool may have changed the list.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    ui->buttonOpen->setMenu(m_recentMenu);
    // A click opens the dialog as before; the arrow beside it opens the list.
    ui->buttonOpen->setPopupMode(QToolButton::MenuButtonPopup);
}

void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = RecentFiles::list();
    if (files.isEmpty()) {
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString &file : files) {
        ++number;
        QAction *action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(file).fileName()));
        action->setToolTip(QDir::toNativeSeparators(file));
        action->setStatusTip(QDir::toNativeSeparators(file));
        action->setData(file);
        connect(action, &QAction::triggered, this, [this, file] { openRecentFile(file); });
    }
}

void MainWindow::openRecentFile(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile()) {
        RecentFiles::remove(fileName);
        MessageBoxes::information(
            this, tr("The file %1 no longer exists; it has been removed from the recent files.")
                      .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    if (!confirmDiscardUnsaved())
        return;
    openAuditFile(fileName);
}
