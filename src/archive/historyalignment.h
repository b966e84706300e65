#pragma once

#include <QByteArray>
#include <QVector>

// A device's history built from all of its downloads. Each download is a
// list of raw 8-byte records, newest first, compared byte for byte and in
// order: a record seen in several downloads is kept once, while two equal
// records inside one download (the same event twice in one second) are two
// records.
//
// The history is a set of stretches. The downloads are taken in a fixed
// order that does not depend on their arrival (the caller sorts them by
// download time, then by content); each one is aligned by its raw records
// against every stretch it overlaps and joins them (a download that bridges
// two stretches makes them one); a download that overlaps none is a stretch
// of its own. The stretches are then ordered by time, newest first. So the
// same set of downloads always gives the same rows, in the same order, each
// with the same first download.
//
// An overlap is a run of equal records at one offset where both sides agree
// on every record they share (so their times agree with both downloads'
// order). A run that is only one record repeated (the same event in the same
// second) never joins two stretches that both hold other records: those may
// be two events as well as one. When a later download holds more of the
// records around it, that download joins them.
namespace HistoryAlignment {

constexpr int RecordSize = 8;

using Records = QVector<quint64>; // one raw record per entry, newest first

Records fromBytes(const QByteArray &bytes); // whole 8-byte records only
QByteArray toBytes(const Records &records, int from, int count);

struct Merged
{
    Records records;     // the whole history, newest first, stretch after stretch
    QVector<int> source; // per record: index of the first download (in the given order) holding it
    QVector<int> stretchEnds; // per stretch: the index one past its last record
    // For the download `track` of merge(): its records that no download
    // before it (in the given order) held, newest side, oldest side and in
    // between.
    int newer = 0;
    int older = 0;
    int between = 0;
};

// The history of `downloads`, taken in the order given. `track` (or -1)
// names a download whose new records are counted in newer/older/between.
Merged merge(const QVector<Records> &downloads, int track = -1);

} // namespace HistoryAlignment
