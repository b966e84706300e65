#pragma once

#include "protocol/lockfamily.h" // KeypadAddress: the keypad's device code ('~')

#include <QMetaType>
#include <QVector>
#include <QtGlobal>

// One decoded audit event.
struct AuditEvent
{
    qint64 time = 0;   // seconds since 2000-01-01 00:00:00, lock wall clock; 0 = no time
    quint32 event = 0; // event code 0..255
    qint32 user = 0;   // user byte, or 10000 + dynamic user number
    quint8 device = 0; // 126 keypad, any other value a lock

    bool operator==(const AuditEvent &o) const
    {
        return time == o.time && event == o.event && user == o.user && device == o.device;
    }
};

using AuditEventList = QVector<AuditEvent>;

Q_DECLARE_METATYPE(AuditEvent)
