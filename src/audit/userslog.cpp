/*
 * Builds the users-log table from a log image. rows picks the records in display order, and
 * installerText and dateText turn each record's status, installer and timestamp bytes into text.
 * All texts use the dialog's translation context.
 */
#include "userslog.h"

#include "catalogue.h"

#include <QCoreApplication>
#include <QDateTime>

namespace UsersLog {
namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("UsersLogDialog", text);
}

QString userNumber(int n)
{
    // The number is padded to two digits, so 5 gives "User 05".
    return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "User %1"))
        .arg(n, 2, 10, QLatin1Char('0'));
}

QString installerText(const quint8 *record)
{
    // The status byte is checked before the installer byte. Installers 2..81 show as user numbers,
    // and any unlisted value gives an empty cell.
    if (record[0] == StatusNoLog)
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "No log"));
    if (record[0] == StatusSetup)
        return QStringLiteral("Kestrel Setup"); // the setup tool's name, never translated
    const int installer = record[1];
    switch (installer) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Master"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Manager"));
    case 94:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Central administrator"));
    case 95:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Administrator"));
    case 96:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Manager 2"));
    case 97:
        return translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Master 2"));
    default:
        return installer >= 2 && installer <= 81 ? userNumber(installer) : QString();
    }
}

QString dateText(const quint8 *record, int dateFormat, int hourFormat)
{
    // A zero day byte means the record holds no date, which gives an empty cell. The year byte
    // counts from 2000.
    if (record[2] == 0)
        return QString();
    const QDateTime when(QDate(2000 + record[4], record[3], record[2]),
                         QTime(record[5], record[6], record[7]), Qt::UTC);
    return Catalogue::displayLocale().toString(when,
                                               Catalogue::dateTimePattern(dateFormat, hourFormat));
}

} // namespace

QVector<QStringList> rows(const quint8 *image, int dateFormat, int hourFormat)
{
    struct Row
    {
        int record;
        QString name;
    };
    QVector<Row> order = {
        {0, translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Master"))},
        {97, translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Master 2"))},
        {1, translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Manager"))},
        {96, translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Manager 2"))},
    };
    // User rows 02 to 90 follow the four named rows, making 93 rows in all.
    for (int n = 2; n <= 90; ++n)
        order.append({n, userNumber(n)});

    QVector<QStringList> table;
    table.reserve(order.size());
    for (const Row &row : order) {
        // A row's record starts at its user number times 8, so Manager 2 reads bytes 768..775.
        // Numbers above 90, other than 96 and 97, are never shown.
        const quint8 *record = image + row.record * RecordSize;
        table.append({row.name, installerText(record), dateText(record, dateFormat, hourFormat)});
    }
    return table;
}

QStringList headers()
{
    return {translated(QT_TRANSLATE_NOOP("UsersLogDialog", "User")),
            translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Insatlled by")),
            translated(QT_TRANSLATE_NOOP("UsersLogDialog", "Date"))};
}

} // namespace UsersLog
