#pragma once

#include <QStringList>
#include <QVector>

// The users log of a Kestrel lock: 104 records of 8 bytes, record n for user
// number n (status, installer, day, month, year-2000, hour, minute, second).
namespace UsersLog {

constexpr int RecordSize = 8;
constexpr int RecordCount = 104;
constexpr int ImageSize = 1024;

constexpr quint8 StatusNoLog = 0x80;
constexpr quint8 StatusSetup = 0x12;

// The 93 rows of the users-log table (user, installed by, date), in the order
// Master, Master 2, Manager, Manager 2, User 02 .. User 90. Texts are
// translated in the dialog's context.
QVector<QStringList> rows(const quint8 *image, int dateFormat, int hourFormat);

// Translated headers "User", "Insatlled by", "Date".
QStringList headers();

} // namespace UsersLog
