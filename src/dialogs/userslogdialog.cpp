/*
 * Shows the users log of one lock. The constructor sets up the table and the export menu, then
 * starts a worker that is handed the caller's image and the done flag. workerFinished fills the
 * table from that image through UsersLog::rows. Close requests from the Exit button, Escape and
 * the window frame all go through requestClose. While the worker runs, they only raise its stop
 * flag and mark the close, and workerFinished completes it. Export reads the texts back from the
 * table.
 */
#include "userslogdialog.h"

#include "devicedialogs.h"
#include "ui_userslogdialog.h"

#include "audit/userslog.h"
#include "base/appinfo.h"
#include "base/settingspath.h"
#include "documents/pdfexport.h"
#include "documents/spreadsheetexport.h"
#include "sessions/userslogworker.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/textfit.h"
#include "workerthread.h"

#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QMenu>

UsersLogDialog::UsersLogDialog(QWidget *parent, int interfaceIndex, const QString &interfaceName,
                               quint8 *usersLogImage, int *lockNumber)
    : QDialog(parent), ui(new Ui::UsersLogDialog), m_image(usersLogImage),
      m_interfaceIndex(interfaceIndex), m_interfaceName(interfaceName), m_lockNumber(lockNumber)
{
    ui->setupUi(this);
    // The formats are read once, so changing the settings while the dialog is open does not
    // reformat it.
    m_dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    m_hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    // Several logs may be open one after the other: the title names the lock.
    setWindowTitle(AppInfo::applicationTitle() + QStringLiteral(" - ") +
                   tr("Users log of lock %1").arg(*m_lockNumber));
    auto *exportMenu = new QMenu(this);
    exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")),
                          tr("Export to Pdf"), this, &UsersLogDialog::exportPdf);
    exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_excel_272703.png")),
                          tr("Export to Excel"), this, &UsersLogDialog::exportXlsx);
    ui->btnExport->setMenu(exportMenu);

    const QStringList headers = UsersLog::headers();
    ui->tableWidget->setColumnCount(headers.size());
    ui->tableWidget->setHorizontalHeaderLabels(headers);
    // Each column starts at 150 pixels before TextFit adjusts it.
    for (int i = 0; i < headers.size(); ++i)
        ui->tableWidget->setColumnWidth(i, 150);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    TextFit::fitColumns(ui->tableWidget, {150, 150, 150});
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(
        TextFit::compactRowHeight(ui->tableWidget));

    auto *worker =
        new UsersLogWorker(m_interfaceIndex, m_interfaceName, m_image, &m_done, m_lockNumber);
    worker->setFast(fastDownloads());
    // The stop flag and running mark are set before the thread starts. From the start, a close
    // during the download therefore only asks the worker to stop instead of closing the dialog at
    // once.
    m_stop = worker->stopFlag();
    m_running = true;
    connect(worker, &UsersLogWorker::ErrorInformation, this, &UsersLogDialog::ErrorInformation);
    m_thread = startWorkerThread(worker, this);
}

UsersLogDialog::~UsersLogDialog()
{
    stopAndWait(m_thread, m_stop.get());
    delete ui;
}

void UsersLogDialog::workerFinished()
{
    m_running = false;
    // The table is filled only on success. A close requested during the run is carried out here,
    // after the worker has ended.
    if (m_done)
        fillUsersLog();
    if (m_closeRequested)
        QDialog::reject();
}

void UsersLogDialog::fillUsersLog()
{
    const QVector<QStringList> rows = UsersLog::rows(m_image, m_dateFormat, m_hourFormat);
    // Old rows are cleared first, so a refill never stacks on earlier rows.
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
    ui->btnExport->setEnabled(ui->tableWidget->rowCount() > 0);
}

QStringList UsersLogDialog::headerTexts() const
{
    QStringList headers;
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column)
        headers << ui->tableWidget->horizontalHeaderItem(column)->text();
    return headers;
}

QVector<QStringList> UsersLogDialog::rowTexts() const
{
    QVector<QStringList> rows;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
            const QTableWidgetItem *item = ui->tableWidget->item(row, column);
            // A cell with no item is exported as empty text.
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

QString UsersLogDialog::suggestedName(const QString &suffix) const
{
    // For lock 3 and suffix pdf, this gives UsersLog_Lock3_ followed by today's date as yyyy-MM-dd
    // and then .pdf. The two-argument arg fills %2 and %3 in one pass.
    return QStringLiteral("UsersLog_Lock%1_%2.%3")
        .arg(*m_lockNumber)
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), suffix);
}

void UsersLogDialog::exportXlsx()
{
    const QString fileName = FileDialogs::getSaveFileName(
        this, QCoreApplication::translate("MainWindow", "Excel Files (*.xlsx)"),
        suggestedName(QStringLiteral("xlsx")));
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty())
        return;
    if (!SpreadsheetExport::write(headerTexts(), rowTexts(), fileName))
        MessageBoxes::critical(this,
                               QCoreApplication::translate("MainWindow", "Unable to export file"));
}

void UsersLogDialog::exportPdf()
{
    const QString fileName = FileDialogs::getSaveFileName(
        this, QCoreApplication::translate("MainWindow", "Pdf Files (*.pdf)"),
        suggestedName(QStringLiteral("pdf")));
    if (fileName.isEmpty())
        return;
    const QString lock = tr("Users log of lock %1").arg(*m_lockNumber);
    if (!PdfExport::write(headerTexts(), rowTexts(), fileName, lock, {}, {lock}))
        MessageBoxes::critical(this,
                               QCoreApplication::translate("MainWindow", "Unable to export file"));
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
    // While the worker runs, only the mark and the stop flag are set, and Exit is greyed out so
    // the request is not repeated. workerFinished then closes the dialog.
    m_closeRequested = true;
    *m_stop = true;
    ui->btnExit->setEnabled(false);
}

void UsersLogDialog::on_btnExit_clicked()
{
    requestClose();
}

// Escape comes here, so it follows the same rule as Exit.
void UsersLogDialog::reject()
{
    requestClose();
}

void UsersLogDialog::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        // Ignoring the event keeps the window open until the worker has finished, and the close
        // then happens in workerFinished.
        event->ignore();
        requestClose();
        return;
    }
    QDialog::closeEvent(event);
}
