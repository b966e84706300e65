#pragma once

#include "sessions.h"

#include <QObject>
#include <QString>
#include <memory>

// Runs one device session on its own thread; its dialog starts doWork() when
// the thread starts and Cancel calls stopWork() from the user-interface thread.
class DownloadAuditWorker : public QObject
{
    Q_OBJECT

public:
    DownloadAuditWorker(const QString &interfaceName, quint8 *auditImage, quint8 *identityImage,
                        int device, int eventCount, int lockFamily, bool *done);

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

public:
    // The flag stopWork() sets. A dialog keeps a share of it so that Cancel
    // stays safe even after the worker has finished and deleted itself.
    std::shared_ptr<StopFlag> stopFlag() const { return m_stop; }
    // Fast mode for the session (the "FastDownloads" setting).
    void setFast(bool fast) { m_request.fast = fast; }
    // Where the session notes its trouble on the line for the archive
    // (owned by the caller, read after the session).
    void setNotes(QStringList *notes) { m_request.notes = notes; }

private:
    QString m_interfaceName;
    std::shared_ptr<StopFlag> m_stop = std::make_shared<StopFlag>(false);
    AuditDownloadRequest m_request;
    bool *m_done;
};
