// The merged history of a lock does not depend on the order its downloads
// arrive in: every permutation of a small set of windows (gaps, bridges,
// containment, a pair of equal records) and random orders of a larger set
// give one history, on a real SQLite archive, with every row's first
// download the earliest download (by download time) that holds it.
#include "archivefixtures.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "archive/historyalignment.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace ArchiveFixtures;

namespace {

// A lock's life as slots, oldest first: slot s holds timeline record s,
// except that with a twin the record at slot `twin` is there twice (the
// same event twice in one second) and every later record moves up one slot.
struct Life
{
    int twin = -1;
    QByteArray record(int slot) const
    {
        if (twin < 0 || slot <= twin)
            return timelineRecord(slot);
        return timelineRecord(slot - 1);
    }
    // Slots `oldest` to `newest`, newest first.
    QByteArray window(int oldest, int newest) const
    {
        QByteArray out;
        for (int s = newest; s >= oldest; --s)
            out += record(s);
        return out;
    }
};

struct Window
{
    int oldest;
    int newest;
    int day; // download time: at(day)
};

// "oldest-newest@day" items.
QVector<Window> parseWindows(const QString &text)
{
    QVector<Window> windows;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList w = item.split(QRegularExpression(QStringLiteral("[-@]")));
        windows.append({w[0].toInt(), w[1].toInt(), w[2].toInt()});
    }
    return windows;
}

qint64 seconds(const QDateTime &t)
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).secsTo(t);
}

struct Row
{
    qint64 time;
    int event;
    int user;
    qint64 firstSeen;
    bool operator==(const Row &o) const
    {
        return time == o.time && event == o.event && user == o.user && firstSeen == o.firstSeen;
    }
};

QVector<Row> historyOf(const QString &location, const QByteArray &serial, QString *error)
{
    ArchiveDatabase archive(location);
    QVector<Row> out;
    if (!archive.open()) {
        *error = archive.errorString();
        return out;
    }
    ArchiveQueries queries(archive);
    QVector<ArchiveDevice> devices;
    QVector<ArchiveHistoryRow> rows;
    if (!queries.lockBySerial(QString::fromLatin1(serial), devices) ||
        !queries.history(devices, rows)) {
        *error = archive.errorString();
        return out;
    }
    for (const ArchiveHistoryRow &r : rows)
        out.append({r.event.time, int(r.event.event), r.event.user, r.firstSeen});
    return out;
}

// The history the windows must give: every slot some window holds, newest
// first, with the earliest download time of the windows holding it.
QVector<Row> expectedHistory(const Life &life, const QVector<Window> &windows)
{
    int top = 0;
    for (const Window &w : windows)
        top = std::max(top, w.newest);
    QVector<Row> rows;
    for (int s = top; s >= 0; --s) {
        qint64 first = -1;
        for (const Window &w : windows)
            if (s >= w.oldest && s <= w.newest) {
                const qint64 t = seconds(at(w.day));
                first = first < 0 ? t : std::min(first, t);
            }
        if (first < 0)
            continue;
        const QByteArray r = life.record(s);
        const quint8 *b = reinterpret_cast<const quint8 *>(r.constData());
        const qint64 time =
            seconds(QDateTime(QDate(2000 + b[0], b[1], b[2]), QTime(b[3], b[4], b[5]), Qt::UTC));
        rows.append({time, b[6], b[7], first});
    }
    return rows;
}

QString describe(const QVector<int> &order)
{
    QStringList parts;
    for (int i : order)
        parts << QString::number(i);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestArchiveOrder : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home.reset(new TestHome); }
    void cleanup() { m_home.reset(); }

    // Each row: windows "oldest-newest@day" (slots of the lock's life), the
    // slot of a twin record (-1: none) and the rows of the history. Every
    // permutation of the windows is imported into an archive of its own.
    void everyPermutation_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<int>("twin");
        QTest::addColumn<int>("rows");
        QTest::newRow("issue: 0-999, 2000-2999, 1200-2199")
            << "0-999@1 2000-2999@3 1200-2199@2" << -1 << 2800;
        QTest::newRow("gap, then its bridge") << "0-99@1 200-299@3 80-220@2" << -1 << 300;
        QTest::newRow("bridge between three stretches")
            << "0-99@5 200-299@1 400-499@3 90-210@2 290-410@4" << -1 << 500;
        QTest::newRow("containment both ways")
            << "0-299@2 120-180@1 250-350@3 100-110@4" << -1 << 351;
        QTest::newRow("demo lock 1: old, new, mid, gap file")
            << "200-470@1 0-99@2 80-300@3 120-180@4" << -1 << 471;
        QTest::newRow("twin pair inside and at the edges")
            << "300-351@1 351-400@2 340-360@3 200-340@4" << 350 << 201;
        QTest::newRow("twin pair split between windows, joined later")
            << "300-350@2 351-400@1 330-370@3" << 350 << 101;
        QTest::newRow("same download time, different files")
            << "0-99@1 50-149@1 100-199@1 150-249@2" << -1 << 250;
    }

    void everyPermutation()
    {
        QFETCH(QString, windows);
        QFETCH(int, twin);
        QFETCH(int, rows);
        const QVector<Window> w = parseWindows(windows);
        Life life;
        life.twin = twin;
        QVector<QByteArray> files;
        for (const Window &x : w)
            files << downloadFile("P1", life.window(x.oldest, x.newest), at(x.day));
        const QVector<Row> expected = expectedHistory(life, w);
        QCOMPARE(expected.size(), rows);

        QVector<int> order(w.size());
        std::iota(order.begin(), order.end(), 0);
        int permutations = 0;
        do {
            const QString location =
                m_home->path() + QStringLiteral("/p%1.sqlite").arg(permutations++);
            {
                ArchiveDatabase archive(location);
                QVERIFY2(archive.open(), qPrintable(archive.errorString()));
                ArchiveImporter importer(archive);
                int added = 0;
                for (int i : order) {
                    const ArchiveImportResult r = importer.import({files[i], {}, {}});
                    QVERIFY2(r.status == ArchiveImportResult::Imported, qPrintable(r.error));
                    added += r.newEvents();
                }
                // A twin run left apart by two windows collapses when a
                // third joins them: the count of one import cannot go below 0.
                if (twin < 0)
                    QCOMPARE(added, rows);
            }
            QString error;
            const QVector<Row> got = historyOf(location, "P1", &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            if (!(got == expected)) {
                int at = 0;
                while (at < std::min(got.size(), expected.size()) && got[at] == expected[at])
                    ++at;
                QFAIL(qPrintable(QStringLiteral("order %1: %2 rows for %3, first difference at "
                                                "row %4")
                                     .arg(describe(order))
                                     .arg(got.size())
                                     .arg(expected.size())
                                     .arg(at)));
            }
            QFile::remove(location);
        } while (std::next_permutation(order.begin(), order.end()));
        qInfo("%s: %d permutations, one history of %d rows", QTest::currentDataTag(), permutations,
              rows);
    }

    // Ten and then forty overlapping windows of one lock in random orders.
    void randomOrders_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("orders");
        QTest::newRow("10 windows") << 10 << 12;
        QTest::newRow("40 windows") << 40 << 4;
    }

    void randomOrders()
    {
        QFETCH(int, windows);
        QFETCH(int, orders);
        // Window k holds slots 60k..60k+149 (some skipped to leave gaps) and
        // was downloaded on a day unrelated to its place.
        QVector<Window> w;
        QRandomGenerator random(4711);
        for (int k = 0; k < windows; ++k)
            if (k % 7 != 3)
                w.append(
                    {60 * k, 60 * k + 149 + int(random.bounded(40)), int(random.bounded(300))});
        Life life;
        QVector<QByteArray> files;
        for (const Window &x : w)
            files << downloadFile("R1", life.window(x.oldest, x.newest),
                                  at(x.day, 10, files.size() % 60));
        QVector<Row> reference;
        for (int round = 0; round < orders; ++round) {
            QVector<int> order(files.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
            const QString location = m_home->path() + QStringLiteral("/r%1.sqlite").arg(round);
            {
                ArchiveDatabase archive(location);
                QVERIFY(archive.open());
                ArchiveImporter importer(archive);
                for (int i : order)
                    QCOMPARE(importer.import({files[i], {}, {}}).status,
                             ArchiveImportResult::Imported);
            }
            QString error;
            const QVector<Row> got = historyOf(location, "R1", &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (int i = 1; i < got.size(); ++i)
                QVERIFY2(got[i].time < got[i - 1].time,
                         qPrintable(QStringLiteral("order %1: row %2 out of order")
                                        .arg(describe(order))
                                        .arg(i)));
            if (round == 0)
                reference = got;
            else
                QVERIFY2(got == reference, qPrintable(describe(order)));
        }
        // Every slot some window holds, once.
        QSet<int> heldSlots;
        for (const Window &x : w)
            for (int s = x.oldest; s <= x.newest; ++s)
                heldSlots.insert(s);
        QCOMPARE(reference.size(), heldSlots.size());
    }

    // The counts an import reports: the rows it added to the history as it
    // was, also when it bridges two stretches.
    void bridgeCountsItsRecords()
    {
        ArchiveDatabase archive(m_home->path() + QStringLiteral("/b.sqlite"));
        QVERIFY(archive.open());
        ArchiveImporter importer(archive);
        QCOMPARE(importer.import({downloadFile("B1", timelineRecords(0, 99), at(1)), {}, {}})
                     .newEvents(),
                 100);
        QCOMPARE(importer.import({downloadFile("B1", timelineRecords(200, 299), at(2)), {}, {}})
                     .newEvents(),
                 100);
        const ArchiveImportResult bridge =
            importer.import({downloadFile("B1", timelineRecords(50, 350), at(3)), {}, {}});
        QCOMPARE(bridge.newer, 51);
        QCOMPARE(bridge.between, 100);
        QCOMPARE(bridge.older, 0);
        QVector<ArchiveSite> sites;
        QVERIFY(ArchiveQueries(archive).sites(sites));
        QCOMPARE(sites.value(0).events, 351);
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestArchiveOrder)
#include "tst_archive_order.moc"
