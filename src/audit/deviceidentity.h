#pragma once

#include <QDateTime>
#include <QString>

#include <array>

enum class UserState { Installed, Disabled, Deleted, Absent };

// Identity of keypad and lock as the Configuration tab shows it.
struct DeviceIdentity
{
    static constexpr int SlotCount = 91; // 0 master, 1 manager, 2..90 users

    QString keypadName;
    QString keypadVersion;
    QString keypadDate;
    QString keypadDescription;
    QString lockName;
    QString lockSerialNumber;
    QString lockVersion;
    QString timeDelay;
    QString openWindow;
    QDateTime downloadTime; // wall clock, Qt::UTC spec so nothing converts it; invalid = none
    std::array<UserState, SlotCount> users;

    DeviceIdentity() { users.fill(UserState::Absent); }
};
