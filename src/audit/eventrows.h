#pragma once

#include "auditevent.h"

#include <QStringList>

// The five cells of one events-table row: "#", Device, Date, User, Event.
QStringList eventRowTexts(const AuditEvent &event, int rowNumber, int dateFormat, int hourFormat);

// Translated headers of the events table.
QStringList eventTableHeaders();

// The widest texts a Date cell can show in the given formats (the last second
// of a year, before and after noon): what a Date column must have room for.
QStringList widestEventTimes(int dateFormat, int hourFormat);
