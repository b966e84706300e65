#pragma once

#include <QByteArray>
#include <QVector>

// Where a new download's records go in a device's history. Both are lists
// of raw 8-byte records, newest first, compared byte for byte and in order:
// a record seen in several downloads is kept once, while two equal records
// inside one download (the same event twice in one second) are two records.
//
// The download lands where its records overlap the history. What it adds
// comes in at most two runs: records newer than the history (its first
// `newer` records) and records older than it (its last `older` records).
namespace HistoryAlignment {

constexpr int RecordSize = 8;

using Records = QVector<quint64>; // one raw record per entry, newest first

struct Placement
{
    int newer = 0;   // the download's first records, to go before the history
    int older = 0;   // the download's last records, to go behind the history
    int overlap = 0; // records the history already holds
    int added() const { return newer + older; }
};

Records fromBytes(const QByteArray &bytes); // whole 8-byte records only
QByteArray toBytes(const Records &records, int from, int count);

// The placement of `download` against `history`:
//  1. the whole download inside the history: nothing new;
//  2. the whole history inside the download: the records around it;
//  3. otherwise the longer of the two edge overlaps (the download's oldest
//     records equal the history's newest ones, or its newest records equal
//     the history's oldest ones);
//  4. no overlap at all: the whole download on the side its times say
//     (older than the history's oldest record: behind; otherwise before).
Placement place(const Records &history, const Records &download);

} // namespace HistoryAlignment
