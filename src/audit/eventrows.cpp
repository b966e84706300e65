/*
 * Turns audit events into the text cells and headers of the events table. Every text comes from
 * Catalogue when it is built, so it follows the current translation and the chosen date and hour
 * formats.
 */
#include "eventrows.h"

#include <QDateTime>

#include "catalogue.h"

QStringList eventRowTexts(const AuditEvent &event, int rowNumber, int dateFormat, int hourFormat)
{
    return {QString::number(rowNumber), Catalogue::deviceName(event.device),
            Catalogue::formatEventTime(event.time, dateFormat, hourFormat),
            Catalogue::userName(event.user, int(event.event)),
            Catalogue::eventText(int(event.event), event.user)};
}

QStringList eventTableHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "#")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Device")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Date")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "User")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Event"))};
}

QStringList widestEventTimes(int dateFormat, int hourFormat)
{
    // Event times are passed as seconds counted from the start of 2000 UTC, so the sample times
    // are measured from that moment.
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    QStringList texts;
    for (const QTime &time : {QTime(12, 59, 59), QTime(0, 59, 59), QTime(23, 59, 59)}) {
        // December 28 gives a two-digit day and month.
        const qint64 seconds = epoch.secsTo(QDateTime(QDate(2024, 12, 28), time, Qt::UTC));
        texts << Catalogue::formatEventTime(seconds, dateFormat, hourFormat);
    }
    return texts;
}
