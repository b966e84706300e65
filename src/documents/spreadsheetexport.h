#pragma once

#include <QStringList>
#include <QVector>

// The events table as a workbook: row 1 empty, the header in row 2 from
// column B, one row per event from row 3, every value a text cell.
namespace SpreadsheetExport {

// headers: the five column titles as shown ("#", Device, Date, User, Event);
// the first is always written as "#", untranslated. rows: the five display
// texts of each event, in table order. The workbook replaces an older file
// only when it is complete. Returns false when the file could not be written
// (the older file is then untouched) or the target is no regular file.
bool write(const QStringList &headers, const QVector<QStringList> &rows, const QString &fileName);

} // namespace SpreadsheetExport
