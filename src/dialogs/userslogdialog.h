#pragma once

#include "sessions/sessionreporter.h"

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <memory>

namespace Ui {
class UsersLogDialog;
}

// Downloads the users log of one lock as soon as it is built and shows it:
// who installed each user and when. It stays open until Exit.
class UsersLogDialog : public QDialog
{
    Q_OBJECT

public:
    UsersLogDialog(QWidget *parent, int interfaceIndex, const QString &interfaceName,
                   quint8 *usersLogImage, int *lockNumber);
    ~UsersLogDialog() override;

    bool workerRunning() const { return m_running; }

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool determinate);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void on_btnExit_clicked();
    void fillUsersLog();
    // Exports the log as shown, with the tools of the events table.
    void exportXlsx();
    void exportPdf();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks a running download to stop; the dialog closes once it has ended,
    // since the worker still writes into the image and the done flag.
    void requestClose();
    QStringList headerTexts() const;
    QVector<QStringList> rowTexts() const;
    QString suggestedName(const QString &suffix) const;

    Ui::UsersLogDialog *ui;
    quint8 *m_image;
    int m_interfaceIndex;
    QString m_interfaceName;
    int *m_lockNumber;
    int m_dateFormat;
    int m_hourFormat;
    bool m_done = false;
    bool m_running = false;
    bool m_closeRequested = false;
    std::shared_ptr<StopFlag> m_stop;
    QPointer<QThread> m_thread; // waited for before the dialog goes away
};
