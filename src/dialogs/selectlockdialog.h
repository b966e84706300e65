#pragma once

#include <QDialog>

namespace Ui {
class SelectLockDialog;
class SelectLockDialog2;
} // namespace Ui

// Asks which device of the installation an audit download addresses and how
// many events to fetch. The answers go into the caller's integers on Ok.
class SelectLockDialog : public QDialog
{
    Q_OBJECT

public:
    SelectLockDialog(QWidget *parent, int *eventCount, int *deviceNumber, int lockFamily);
    ~SelectLockDialog() override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::SelectLockDialog *ui;
    int *m_eventCount;
    int *m_deviceNumber;
};

// Asks which lock (1 to 5) the users log is read from.
class SelectLockDialog2 : public QDialog
{
    Q_OBJECT

public:
    SelectLockDialog2(QWidget *parent, int *lockNumber);
    ~SelectLockDialog2() override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::SelectLockDialog2 *ui;
    int *m_lockNumber;
};
