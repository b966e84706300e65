#include "historyalignment.h"

#include "audit/auditdecoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace HistoryAlignment {

namespace {

qint64 recordTime(quint64 record)
{
    const quint8 *r = reinterpret_cast<const quint8 *>(&record);
    return AuditDecoder::secondsSince2000(2000 + r[0], r[1], r[2], r[3], r[4], r[5]);
}

// A stretch of the history, oldest record first. Positions are coordinates
// that stay valid while records are added at either end: record i sits at
// coordinate first + i.
struct Stretch
{
    std::deque<quint64> records;
    std::deque<int> source;
    qint64 first = 0;

    qint64 end() const { return first + qint64(records.size()); }
    quint64 record(qint64 c) const { return records[size_t(c - first)]; }
    int &sourceAt(qint64 c) { return source[size_t(c - first)]; }
};

// Where a download lies on a stretch: download record i (oldest first) at
// stretch coordinate i + offset.
struct Placement
{
    int stretch = -1;
    qint64 offset = 0;
    qint64 shared = 0;  // records both hold
    bool older = false; // the stretch reaches beyond the download's oldest record
    bool newer = false; // the stretch reaches beyond the download's newest record
};

// Whether the download (oldest first, `d`, `n` records) agrees with the
// stretch at this offset on every record both hold; `shared` gets their
// number. A run that is only one record repeated (the same event in the same
// second) may be two events as well as one: it joins only when it is the
// whole of one side.
bool agrees(const Stretch &s, const quint64 *d, qint64 n, qint64 offset, qint64 *shared)
{
    const qint64 from = std::max(offset, s.first);
    const qint64 to = std::min(offset + n, s.end());
    if (from >= to)
        return false;
    bool oneRecord = true;
    const quint64 firstShared = s.record(from);
    for (qint64 c = from; c < to; ++c) {
        const quint64 r = s.record(c);
        if (r != d[c - offset])
            return false;
        oneRecord = oneRecord && r == firstShared;
    }
    *shared = to - from;
    return !oneRecord || *shared == n || *shared == qint64(s.records.size());
}

class Merger
{
public:
    void add(const Records &newestFirst, int index, bool track, Merged &out);
    Merged result(Merged out) const;

private:
    std::vector<std::unique_ptr<Stretch>> m_stretches;
};

void Merger::add(const Records &newestFirst, int index, bool track, Merged &out)
{
    const qint64 n = newestFirst.size();
    if (n == 0)
        return;
    std::vector<quint64> d(newestFirst.crbegin(), newestFirst.crend()); // oldest first

    // The best placement on each stretch: the most shared records, then the
    // smallest offset. Every overlap holds the download's oldest record or
    // the stretch's oldest one, so those two give every candidate offset.
    std::vector<Placement> found;
    for (int s = 0; s < int(m_stretches.size()); ++s) {
        const Stretch *st = m_stretches[size_t(s)].get();
        if (!st)
            continue;
        // Plain scans: cheaper than keeping an index of every record.
        std::vector<qint64> offsets;
        qint64 c = st->first;
        for (const quint64 r : st->records) {
            if (r == d[0])
                offsets.push_back(c);
            ++c;
        }
        const quint64 oldest = st->records.front();
        for (qint64 i = 1; i < n; ++i)
            if (d[size_t(i)] == oldest)
                offsets.push_back(st->first - i);
        Placement best;
        for (qint64 offset : offsets) {
            qint64 shared = 0;
            if (!agrees(*st, d.data(), n, offset, &shared))
                continue;
            if (best.stretch < 0 || shared > best.shared ||
                (shared == best.shared && offset < best.offset)) {
                best.stretch = s;
                best.offset = offset;
                best.shared = shared;
                best.older = st->first < offset;
                best.newer = st->end() > offset + n;
            }
        }
        if (best.stretch >= 0)
            found.push_back(best);
    }
    // The stretches joined: the most shared first; at most one may reach
    // beyond the download on each side.
    std::stable_sort(found.begin(), found.end(),
                     [](const Placement &a, const Placement &b) { return a.shared > b.shared; });
    std::vector<Placement> joined;
    bool olderTaken = false, newerTaken = false;
    for (const Placement &p : found) {
        if ((p.older && olderTaken) || (p.newer && newerTaken))
            continue;
        olderTaken = olderTaken || p.older;
        newerTaken = newerTaken || p.newer;
        joined.push_back(p);
    }

    // Which of the download's records were held before it.
    if (track) {
        std::vector<char> held(size_t(n), 0);
        for (const Placement &p : joined) {
            const Stretch &st = *m_stretches[size_t(p.stretch)];
            for (qint64 c = std::max(p.offset, st.first); c < std::min(p.offset + n, st.end()); ++c)
                held[size_t(c - p.offset)] = 1;
        }
        qint64 lo = 0, hi = n;
        while (lo < n && !held[size_t(lo)])
            ++lo;
        while (hi > lo && !held[size_t(hi - 1)])
            --hi;
        // Nothing held: the whole download is new, counted on the newer side.
        out.older = lo == n ? 0 : int(lo);
        out.newer = lo == n ? int(n) : int(n - hi);
        for (qint64 i = lo; i < hi; ++i)
            out.between += held[size_t(i)] ? 0 : 1;
    }

    if (joined.empty()) {
        auto st = std::make_unique<Stretch>();
        st->records.assign(d.begin(), d.end());
        st->source.assign(size_t(n), index);
        m_stretches.push_back(std::move(st));
        return;
    }

    // The largest joined stretch takes the download and the others.
    auto largest =
        std::max_element(joined.begin(), joined.end(), [&](const Placement &a, const Placement &b) {
            return m_stretches[size_t(a.stretch)]->records.size() <
                   m_stretches[size_t(b.stretch)]->records.size();
        });
    const Placement base = *largest;
    Stretch &target = *m_stretches[size_t(base.stretch)];
    // Download record i is at target coordinate i + shift.
    const qint64 shift = base.offset;
    auto put = [&](qint64 c, quint64 record, int source) {
        if (c < target.first) {
            // Only ever one step beyond the oldest end.
            target.records.push_front(record);
            target.source.push_front(source);
            --target.first;
        } else if (c >= target.end()) {
            target.records.push_back(record);
            target.source.push_back(source);
        } else if (source < target.sourceAt(c)) {
            target.sourceAt(c) = source;
        }
    };
    // The other joined stretches, mapped onto the target; then the download.
    struct Mapped
    {
        Stretch *stretch;
        qint64 delta; // stretch coordinate c is target coordinate c + delta
    };
    std::vector<Mapped> others;
    for (const Placement &p : joined)
        if (p.stretch != base.stretch)
            others.push_back({m_stretches[size_t(p.stretch)].get(), shift - p.offset});
    qint64 lo = std::min(target.first, shift), hi = std::max(target.end(), shift + n);
    for (const Mapped &m : others) {
        lo = std::min(lo, m.stretch->first + m.delta);
        hi = std::max(hi, m.stretch->end() + m.delta);
    }
    auto valueAt = [&](qint64 c, quint64 *record, int *source) {
        bool any = false;
        int best = 0;
        if (c >= target.first && c < target.end()) {
            *record = target.record(c);
            best = target.sourceAt(c);
            any = true;
        }
        for (const Mapped &m : others) {
            const qint64 sc = c - m.delta;
            if (sc >= m.stretch->first && sc < m.stretch->end()) {
                const int s = m.stretch->source[size_t(sc - m.stretch->first)];
                *record = m.stretch->record(sc);
                best = any ? std::min(best, s) : s;
                any = true;
            }
        }
        if (c >= shift && c < shift + n) {
            *record = d[size_t(c - shift)];
            best = any ? std::min(best, index) : index;
            any = true;
        }
        *source = best;
        return any;
    };
    // Older side, newest of them first so each goes one step beyond.
    const qint64 oldFirst = target.first, oldEnd = target.end();
    for (qint64 c = oldFirst - 1; c >= lo; --c) {
        quint64 r = 0;
        int s = 0;
        if (valueAt(c, &r, &s))
            put(c, r, s);
    }
    // Inside the target: earlier first downloads of the others.
    for (const Mapped &m : others)
        for (qint64 sc = m.stretch->first; sc < m.stretch->end(); ++sc) {
            const qint64 c = sc + m.delta;
            if (c >= oldFirst && c < oldEnd)
                put(c, m.stretch->record(sc), m.stretch->source[size_t(sc - m.stretch->first)]);
        }
    for (qint64 c = oldEnd; c < hi; ++c) {
        quint64 r = 0;
        int s = 0;
        if (valueAt(c, &r, &s))
            put(c, r, s);
    }
    for (const Placement &p : joined)
        if (p.stretch != base.stretch)
            m_stretches[size_t(p.stretch)].reset();
}

Merged Merger::result(Merged out) const
{
    struct Key
    {
        const Stretch *stretch;
        qint64 newest = 0; // newest valid time; 0 none
        qint64 oldest = 0;
        int firstSource = 0;
    };
    std::vector<Key> keys;
    for (const auto &st : m_stretches) {
        if (!st)
            continue;
        Key k{st.get(), 0, 0, INT_MAX};
        for (size_t i = 0; i < st->records.size(); ++i) {
            const qint64 t = recordTime(st->records[i]);
            if (t != 0) {
                k.newest = std::max(k.newest, t);
                k.oldest = k.oldest == 0 ? t : std::min(k.oldest, t);
            }
            k.firstSource = std::min(k.firstSource, st->source[i]);
        }
        keys.push_back(k);
    }
    // Newest first; a stretch without any valid time after the others;
    // equal times by the first download, then by content.
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.newest != b.newest)
            return a.newest > b.newest;
        if (a.oldest != b.oldest)
            return a.oldest > b.oldest;
        if (a.firstSource != b.firstSource)
            return a.firstSource < b.firstSource;
        return std::lexicographical_compare(
            a.stretch->records.crbegin(), a.stretch->records.crend(), b.stretch->records.crbegin(),
            b.stretch->records.crend());
    });
    for (const Key &k : keys) {
        const Stretch &st = *k.stretch;
        for (auto it = st.records.crbegin(); it != st.records.crend(); ++it)
            out.records.append(*it);
        for (auto it = st.source.crbegin(); it != st.source.crend(); ++it)
            out.source.append(*it);
        out.stretchEnds.append(out.records.size());
    }
    return out;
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

Merged merge(const QVector<Records> &downloads, int track)
{
    Merger merger;
    Merged out;
    for (int i = 0; i < downloads.size(); ++i)
        merger.add(downloads[i], i, i == track, out);
    return merger.result(out);
}

} // namespace HistoryAlignment
