#pragma once

#include "audit/auditevent.h"

#include <QDateTime>

// Small events for tests of the table, the filters and the activity counts.
namespace EventFixtures {

// Device seconds (since 2000-01-01, wall clock) of a moment.
inline qint64 at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
        .secsTo(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

inline AuditEvent makeEvent(qint64 time, int code, int user = 0, int device = 1)
{
    AuditEvent e;
    e.time = time;
    e.event = quint32(code);
    e.user = user;
    e.device = quint8(device);
    return e;
}

} // namespace EventFixtures
