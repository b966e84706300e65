/*
 * Runs the keypad time-lock download. The constructor hands the caller's six buffers and the
 * layout flag to a TimeLockRequest, and run() writes the session's result to the done flag.
 */
#include "downloadtlworker.h"

DownloadTlWorker::DownloadTlWorker(const QString &interfaceName, quint8 *dayTable1,
                                   quint8 *dayTable2, quint8 *dayTable3, quint8 *closingPeriods,
                                   quint8 *openingPeriods, quint8 *daylightSaving, bool *done,
                                   bool *combinedPeriods)
    : m_interfaceName(interfaceName), m_done(done)
{
    m_request.dayTables[0] = dayTable1;
    m_request.dayTables[1] = dayTable2;
    m_request.dayTables[2] = dayTable3;
    m_request.closingPeriods = closingPeriods;
    m_request.openingPeriods = openingPeriods;
    m_request.daylightSaving = daylightSaving;
    m_request.combinedPeriods = combinedPeriods;
}

// The flag is written once, after downloadTimeLock returns, and before doWork emits finished.
void DownloadTlWorker::run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop)
{
    *m_done = downloadTimeLock(link, m_request, stop, reporter);
}
