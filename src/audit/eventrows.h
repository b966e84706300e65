#pragma once

#include "auditevent.h"

#include <QStringList>

// The five cells of one events-table row: "#", Device, Date, User, Event.
QStringList eventRowTexts(const AuditEvent &event, int rowNumber, int dateFormat, int hourFormat);

// Translated headers of the events table.
QStringList eventTableHeaders();
