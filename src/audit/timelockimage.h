#pragma once

// Areas of the 971-byte time-lock programme, in the order the keypad keeps and
// the audit file stores them.
namespace TimeLockImage {
constexpr int DayTableSize = 112;   // 7 days (Sunday first) x 4 slots x 4 bytes
constexpr int PeriodAreaSize = 240; // 30 records of 8 bytes
constexpr int DstAreaSize = 155;    // 31 records of 5 bytes
constexpr int DayTable1 = 0;
constexpr int DayTable2 = 112;
constexpr int DayTable3 = 224;
constexpr int ClosingPeriods = 336;
constexpr int OpeningPeriods = 576;
constexpr int DaylightSaving = 816;
constexpr int Size = 971;
} // namespace TimeLockImage
