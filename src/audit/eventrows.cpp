#include "eventrows.h"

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
