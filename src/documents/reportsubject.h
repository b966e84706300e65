#pragma once

#include <QStringList>

struct DeviceIdentity;

// The lines under a report's title that say which safe it covers: the
// device the audit came from, the lock's name and serial number, the
// keypad's model and firmware and the download time, from the identity the
// audit carries. Lines whose values the audit does not hold are left out.
namespace ReportSubject {

// A lock whose number the audit does not tell (an audit file keeps only
// whether it came from the keypad or from a lock).
constexpr int UnknownLock = -1;

// device: the code the audit was downloaded from (1 to 5 a lock, 126 the
// keypad, UnknownLock); fromKey: the audit came from a Dallas audit key.
QStringList lines(const DeviceIdentity &identity, int device, bool fromKey, int dateFormat,
                  int hourFormat);

// The archive view's report: the installation it covers.
QStringList installationLines(const QString &installation);

} // namespace ReportSubject
