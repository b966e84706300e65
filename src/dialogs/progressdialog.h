#pragma once

#include "sessions/sessionreporter.h"

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <memory>

namespace Ui {
class ProgressDialog;
}

// The small modal dialog in front of a device session: message line, progress
// bar and Cancel. It stays until its worker has finished, whatever closes it.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    ~ProgressDialog() override;

    bool workerRunning() const { return m_running; }

public slots:
    void updateProgress(int progress);
    void setProgress(bool determinate);
    void SetText(QString message, bool isError);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);

protected slots:
    void on_buttonCancel_clicked();

protected:
    explicit ProgressDialog(QWidget *parent);

    // Keeps a share of the worker's stop flag for Cancel, and its thread, to
    // wait for before the dialog goes away.
    void watchWorker(std::shared_ptr<StopFlag> stopFlag);
    void ownThread(QThread *thread) { m_thread = thread; }

    // A window close or Escape while the worker runs only asks it to stop:
    // the worker still writes into buffers that outlive neither.
    void reject() override;
    void workerDone() { m_running = false; }

    Ui::ProgressDialog *ui;

private:
    std::shared_ptr<StopFlag> m_stop;
    QPointer<QThread> m_thread;
    bool m_running = false;
};
