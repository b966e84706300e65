#include "historyalignment.h"

#include "audit/auditdecoder.h"

#include <cstring>

namespace HistoryAlignment {

namespace {

// Knuth-Morris-Pratt failure function of a pattern.
QVector<int> failure(const quint64 *pattern, int size)
{
    QVector<int> fail(size, 0);
    for (int i = 1, k = 0; i < size; ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = fail[k - 1];
        if (pattern[i] == pattern[k])
            ++k;
        fail[i] = k;
    }
    return fail;
}

// Scans `text` with `pattern`. Gives the first position where the whole
// pattern occurs (or -1) and, in `endState`, the length of the longest
// pattern prefix that ends the text.
int scan(const quint64 *pattern, int patternSize, const quint64 *text, int textSize, int *endState,
         bool stopAtMatch)
{
    if (patternSize == 0) {
        if (endState)
            *endState = 0;
        return 0;
    }
    const QVector<int> fail = failure(pattern, patternSize);
    int found = -1;
    int k = 0;
    for (int i = 0; i < textSize; ++i) {
        while (k > 0 && (k == patternSize || text[i] != pattern[k]))
            k = fail[k - 1];
        if (text[i] == pattern[k])
            ++k;
        if (k == patternSize && found < 0) {
            found = i - patternSize + 1;
            if (stopAtMatch)
                break;
        }
    }
    if (endState)
        *endState = k;
    return found;
}

qint64 recordTime(quint64 record)
{
    const quint8 *r = reinterpret_cast<const quint8 *>(&record);
    return AuditDecoder::secondsSince2000(2000 + r[0], r[1], r[2], r[3], r[4], r[5]);
}

} // namespace

Records fromBytes(const QByteArray &bytes)
{
    const int count = bytes.size() / RecordSize;
    Records records(count);
    if (count > 0)
        std::memcpy(records.data(), bytes.constData(), size_t(count) * RecordSize);
    return records;
}

QByteArray toBytes(const Records &records, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(records.constData() + from),
                      count * RecordSize);
}

Placement place(const Records &history, const Records &download)
{
    const int m = history.size();
    const int n = download.size();
    Placement p;
    if (n == 0)
        return p;
    if (m == 0) {
        p.newer = n;
        return p;
    }
    const quint64 *h = history.constData();
    const quint64 *d = download.constData();

    // 1. Already held as a whole.
    if (n <= m && scan(d, n, h, m, nullptr, true) >= 0) {
        p.overlap = n;
        return p;
    }
    // 2. The history inside the download.
    if (m <= n) {
        const int at = scan(h, m, d, n, nullptr, true);
        if (at >= 0) {
            p.newer = at;
            p.older = n - at - m;
            p.overlap = m;
            return p;
        }
    }
    // 3. Edge overlaps. The download's oldest records (its tail) against the
    // history's newest (its head): scan the download with the history's head
    // as pattern. Then the download's head against the history's tail.
    const int span = qMin(m, n);
    int newerOverlap = 0;
    scan(h, span, d, n, &newerOverlap, false);
    int olderOverlap = 0;
    scan(d, span, h + (m - span), span, &olderOverlap, false);
    if (newerOverlap > 0 && newerOverlap >= olderOverlap) {
        p.newer = n - newerOverlap;
        p.overlap = newerOverlap;
        return p;
    }
    if (olderOverlap > 0) {
        p.older = n - olderOverlap;
        p.overlap = olderOverlap;
        return p;
    }
    // 4. Disjoint: by time.
    const qint64 newestOfDownload = recordTime(d[0]);
    const qint64 oldestOfHistory = recordTime(h[m - 1]);
    if (newestOfDownload != 0 && oldestOfHistory != 0 && newestOfDownload < oldestOfHistory)
        p.older = n;
    else
        p.newer = n;
    return p;
}

} // namespace HistoryAlignment
