/*
 * Runs one audit download on the worker's thread, packing the constructor's buffers and settings
 * into an AuditDownloadRequest and writing the session's result to the caller's done flag.
 */
#include "downloadauditworker.h"

// recover keeps its default; fast and notes keep theirs unless setFast or setNotes is called
// before the run.
DownloadAuditWorker::DownloadAuditWorker(const QString &interfaceName, quint8 *auditImage,
                                         quint8 *identityImage, int device, int eventCount,
                                         int lockFamily, bool *done)
    : m_interfaceName(interfaceName), m_done(done)
{
    m_request.auditImage = auditImage;
    m_request.identityImage = identityImage;
    m_request.device = device;
    m_request.eventCount = eventCount;
    m_request.lockFamily = lockFamily;
}

void DownloadAuditWorker::run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop)
{
    *m_done = downloadAudit(link, m_request, stop, reporter);
}
