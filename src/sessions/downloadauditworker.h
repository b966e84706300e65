#pragma once

#include "sessions.h"
#include "sessionworker.h"

// The audit trail of the keypad or of one lock, with the identity of both.
class DownloadAuditWorker : public SessionWorker
{
    Q_OBJECT

public:
    DownloadAuditWorker(const QString &interfaceName, quint8 *auditImage, quint8 *identityImage,
                        int device, int eventCount, int lockFamily, bool *done);

    // Fast mode for the session (the "FastDownloads" setting).
    void setFast(bool fast) { m_request.fast = fast; }
    // Where the session notes its trouble on the line for the archive
    // (owned by the caller, read after the session).
    void setNotes(QStringList *notes) { m_request.notes = notes; }

protected:
    void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) override;

private:
    QString m_interfaceName;
    AuditDownloadRequest m_request;
    bool *m_done;
};
