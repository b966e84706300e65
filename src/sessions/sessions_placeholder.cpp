// Placeholder until the device sessions land: every session fails to open.
#include "sessions.h"

#include <QCoreApplication>

namespace {
// Every session below reports this one critical message and returns false, without touching the
// link or the stop flag, so callers see a session that could not open.
bool cannotOpen(SessionReporter &reporter)
{
    reporter.errorCritical(QCoreApplication::translate("Sessions", "Unable to open USB interface"));
    return false;
}
} // namespace

bool downloadAudit(UsbLink &, const AuditDownloadRequest &, const StopFlag &, SessionReporter &r)
{
    return cannotOpen(r);
}
bool downloadTimeLock(UsbLink &, const TimeLockRequest &, const StopFlag &, SessionReporter &r)
{
    return cannotOpen(r);
}
bool writeDallasKey(UsbLink &, const quint8 *, int, const StopFlag &, SessionReporter &r)
{
    return cannotOpen(r);
}
bool readDallasKey(UsbLink &, quint8 *, int, const StopFlag &, SessionReporter &r)
{
    return cannotOpen(r);
}
// The default fast argument is given in the declaration, so the definition lists the parameter
// without it.
bool downloadUsersLog(UsbLink &, int, int, quint8 *, const StopFlag &, SessionReporter &r)
{
    return cannotOpen(r);
}
