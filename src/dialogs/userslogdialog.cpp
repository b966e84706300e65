#include "userslogdialog.h"

#include "devicedialogs.h"
#include "ui_userslogdialog.h"

#include "audit/userslog.h"
#include "base/appinfo.h"
#include "base/settingspath.h"
#include "sessions/userslogworker.h"
#include "widgets/messageboxes.h"
#include "widgets/textfit.h"
#include "workerthread.h"

#include <QCloseEvent>
#include <QHeaderView>

UsersLogDialog::UsersLogDialog(QWidget *parent, int interfaceIndex, const QString &interfaceName,
                               quint8 *usersLogImage, int *lockNumber)
    : QDialog(parent), ui(new Ui::UsersLogDialog), m_image(usersLogImage),
      m_interfaceIndex(interfaceIndex), m_interfaceName(interfaceName), m_lockNumber(lockNumber)
{
    ui->setupUi(this);
    m_dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    m_hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    setWindowTitle(AppInfo::applicationTitle());

    const QStringList headers = UsersLog::headers();
    ui->tableWidget->setColumnCount(headers.size());
    ui->tableWidget->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < headers.size(); ++i)
        ui->tableWidget->setColumnWidth(i, 150);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    TextFit::fitColumns(ui->tableWidget, {150, 150, 150});
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(
        TextFit::compactRowHeight(ui->tableWidget));

    auto *worker =
        new UsersLogWorker(m_interfaceIndex, m_interfaceName, m_image, &m_done, m_lockNumber);
    worker->setFast(fastDownloads());
    m_stop = worker->stopFlag();
    m_running = true;
    connect(worker, &UsersLogWorker::ErrorInformation, this, &UsersLogDialog::ErrorInformation);
    startWorkerThread(worker, this);
}

UsersLogDialog::~UsersLogDialog()
{
    delete ui;
}

void UsersLogDialog::workerFinished()
{
    m_running = false;
    if (m_done)
        fillUsersLog();
    if (m_closeRequested)
        QDialog::reject();
}

void UsersLogDialog::fillUsersLog()
{
    const QVector<QStringList> rows = UsersLog::rows(m_image, m_dateFormat, m_hourFormat);
    ui->tableWidget->setRowCount(0);
    for (const QStringList &cells : rows) {
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            ui->tableWidget->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Every name and date whole (a 12-hour date with AM/PM is wider than
    // the designed column): the dialog grows when its table needs to.
    TextFit::fitColumnsToCells(ui->tableWidget);
    ui->tableWidget->setMinimumWidth(TextFit::tableWidthForColumns(ui->tableWidget));
}

void UsersLogDialog::updateProgress(int progress)
{
    ui->progressBar->setValue(progress);
}

void UsersLogDialog::setProgress(bool determinate)
{
    ui->progressBar->setMaximum(determinate ? 100 : 0);
}

void UsersLogDialog::ErrorCritical(QString message)
{
    // Parented to this dialog, so the dialog stays in front while it shows.
    MessageBoxes::critical(this, message);
}

void UsersLogDialog::ErrorInformation(QString message)
{
    MessageBoxes::information(this, message);
}

void UsersLogDialog::requestClose()
{
    if (!m_running) {
        QDialog::reject();
        return;
    }
    m_closeRequested = true;
    *m_stop = true;
    ui->btnExit->setEnabled(false);
}

void UsersLogDialog::on_btnExit_clicked()
{
    requestClose();
}

void UsersLogDialog::reject()
{
    requestClose();
}

void UsersLogDialog::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        requestClose();
        return;
    }
    QDialog::closeEvent(event);
}
