#pragma once

#include <QStringList>
#include <QVector>

using TableRows = QVector<QStringList>;

// Rows of the six time-lock tables, built from the raw areas of the
// time-lock programme (layout in timelockimage.h). The image is only read.
namespace TimeLockRows {

constexpr int SlotSize = 4; // opening minute, hour, closing minute, hour
constexpr int SlotsPerDay = 4;
constexpr int DayBlockSize = 16;
constexpr int Days = 7;            // Sunday first
constexpr quint8 EmptySlot = 0xFF; // in the opening-minute byte
constexpr int PeriodRecordSize = 8;
constexpr int PeriodRecords = 30;
constexpr quint8 OpeningPeriodBit = 0x80; // combined layout: byte 0 bit 7
constexpr int DstRecordSize = 5;
constexpr int DstRecords = 31;

// Day name, opening time, closing time for every used slot of a day table.
TableRows dayTableRows(const quint8 *dayTable, int hourFormat);
// Start, end for every used record of one period area.
TableRows periodRows(const quint8 *area, int dateFormat, int hourFormat);
// The two period areas read as one list in which bit 7 of byte 0 tells an
// opening period (to `opening`) from a closing period (to `closing`).
void combinedPeriodRows(const quint8 *closingArea, const quint8 *openingArea, int dateFormat,
                        int hourFormat, TableRows &closing, TableRows &opening);
// Start date, end date for every used daylight-saving record.
TableRows daylightSavingRows(const quint8 *area, int dateFormat);

// True when a used record of either period area carries the opening-period
// bit: a per-area record cannot, its day is at most 31.
bool looksCombined(const quint8 *timeLockImage);

// All six tables as the time-lock tab shows them.
struct Tables
{
    TableRows timeLock[3];
    TableRows closing;
    TableRows opening;
    TableRows daylightSaving;
};
Tables allTables(const quint8 *timeLockImage, bool combinedPeriods, int dateFormat, int hourFormat);

// Translated headers.
QStringList dayTableHeaders();
QStringList closingTableHeaders();
QStringList openingTableHeaders();
QStringList daylightSavingHeaders();

} // namespace TimeLockRows
