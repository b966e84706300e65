#pragma once

#include "deviceidentity.h"

#include <QStringList>
#include <QVector>

// What the keypad and lock panel shows for one DeviceIdentity.
struct IdentityPanelTexts
{
    // Keypad name, version, date, description; lock name, serial number,
    // version, time delay, open window: the nine value labels in this order.
    enum Value {
        KeypadName,
        KeypadVersion,
        KeypadDate,
        KeypadDescription,
        LockName,
        LockSerialNumber,
        LockVersion,
        TimeDelay,
        OpenWindow,
        ValueCount
    };
    QStringList values;
    QString downloadTime;          // formatted date and time; empty when there is none
    QString downloadLabel;         // "Download time and date: " followed by downloadTime
    QVector<QStringList> userRows; // [slot name, status] for every slot that is not absent
};

// Builds the panel texts with the given date and hour formats; zero bytes of
// the device texts are left out.
IdentityPanelTexts identityPanelTexts(const DeviceIdentity &identity, int dateFormat,
                                      int hourFormat);

// "Master", "Manager 01", "User 02" ... "User 90".
QString userSlotName(int slot);
// "Installed", "Disabled", "Deleted"; empty for an absent slot.
QString userStateText(UserState state);
// Headers of the users table.
QStringList userTableHeaders();
