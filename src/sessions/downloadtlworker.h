#pragma once

#include "sessions.h"
#include "sessionworker.h"

// The keypad's time-lock programme. Success travels through the done flag.
class DownloadTlWorker : public SessionWorker
{
    Q_OBJECT

public:
    DownloadTlWorker(const QString &interfaceName, quint8 *dayTable1, quint8 *dayTable2,
                     quint8 *dayTable3, quint8 *closingPeriods, quint8 *openingPeriods,
                     quint8 *daylightSaving, bool *done, bool *combinedPeriods);

    // Fast mode for the session (the "FastDownloads" setting).
    void setFast(bool fast) { m_request.fast = fast; }

protected:
    void run(UsbLink &link, SessionReporter &reporter, const StopFlag &stop) override;

private:
    QString m_interfaceName;
    TimeLockRequest m_request;
    bool *m_done;
};
