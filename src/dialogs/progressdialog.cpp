/*
 * Base class for the modal progress dialogs in front of a worker thread. Subclasses call
 * watchWorker and ownThread. While the worker runs, Cancel and reject() only raise the shared stop
 * flag, and workerDone lets the dialog close normally.
 */
#include "progressdialog.h"
#include "ui_progressdialog.h"

#include "base/appinfo.h"
#include "widgets/messageboxes.h"
#include "workerthread.h"

ProgressDialog::ProgressDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ProgressDialog)
{
    ui->setupUi(this);
    ui->labelError->hide();
    setWindowTitle(AppInfo::applicationTitle());
}

ProgressDialog::~ProgressDialog()
{
    // This runs before ui is deleted, because the slots the worker's signals reach all use ui.
    stopAndWait(m_thread, m_stop.get());
    delete ui;
}

void ProgressDialog::watchWorker(std::shared_ptr<StopFlag> stopFlag)
{
    m_stop = std::move(stopFlag);
    m_running = true;
}

void ProgressDialog::updateProgress(int progress)
{
    ui->progressBar->setValue(progress);
}

void ProgressDialog::setProgress(bool determinate)
{
    // A maximum of 0 turns the bar into a busy indicator for sessions whose length is not known.
    ui->progressBar->setMaximum(determinate ? 100 : 0);
}

void ProgressDialog::SetText(QString message, bool isError)
{
    ui->labelWaitingDallas->setText(message);
    // An error replaces the bar with the error label.
    ui->progressBar->setVisible(!isError);
    ui->labelError->setVisible(isError);
}

void ProgressDialog::ErrorCritical(QString message)
{
    // Parented to this dialog, so the dialog stays in front while it shows.
    MessageBoxes::critical(this, message);
}

void ProgressDialog::ErrorInformation(QString message)
{
    MessageBoxes::information(this, message);
}

void ProgressDialog::on_buttonCancel_clicked()
{
    if (m_stop)
        *m_stop = true;
}

void ProgressDialog::reject()
{
    if (m_running) {
        on_buttonCancel_clicked();
        return;
    }
    QDialog::reject();
}
