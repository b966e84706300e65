#pragma once

#include "progressdialog.h"

// Whether the user chose faster downloads (the "FastDownloads" setting, off
// unless set): bus replies that state their length end after a short guard.
bool fastDownloads();

// The four progress dialogs of the device commands. Each starts its worker
// when it is built, so the session is already running when the caller calls
// exec().

class DownloadAuditDialog : public ProgressDialog
{
    Q_OBJECT

public:
    // `notes` (optional) receives what the archive keeps of the download's
    // trouble on the line.
    DownloadAuditDialog(QWidget *parent, const QString &interfaceName, quint8 *auditImage,
                        quint8 *identityImage, int device, int eventCount, int lockFamily,
                        QStringList *notes = nullptr);

public slots:
    void workerFinished();

private:
    bool m_done = false;
};

class DownloadTlDialog : public ProgressDialog
{
    Q_OBJECT

public:
    DownloadTlDialog(QWidget *parent, const QString &interfaceName, quint8 *dayTable1,
                     quint8 *dayTable2, quint8 *dayTable3, quint8 *closingPeriods,
                     quint8 *openingPeriods, quint8 *daylightSaving, bool *combinedPeriods);

public slots:
    void workerFinished();

private:
    bool m_done = false;
};

class ReadDallasDialog : public ProgressDialog
{
    Q_OBJECT

public:
    ReadDallasDialog(QWidget *parent, const QString &interfaceName, quint8 *keyImage,
                     int blockCount, bool *success);

public slots:
    void workerFinished();
    void ErrorInformation(QString message, bool done);

private:
    bool *m_success;
};

class WriteDallasDialog : public ProgressDialog
{
    Q_OBJECT

public:
    WriteDallasDialog(QWidget *parent, const QString &interfaceName, const quint8 *keyImage,
                      int blockCount);

public slots:
    void workerFinished();
};
