// The audit archive: importing a 15000-record download, and the history of
// one lock built from 100 overlapping downloads of 5625 records each (about
// 60000 distinct rows), for the window (history and every row's texts, as
// the filters need them) and through `vkl-audit-cli archive events`.
// Reports how import and history grow with the number of downloads, and
// how 200 overlapping windows of one lock import in shuffled order (each
// import builds the lock's history again from all of its downloads, so the
// arrival order cannot change it).
//
//   build/bin/bench_archive            (SQLite in a temporary folder)
//   build/bin/bench_archive --postgres (a PostgreSQL server started here)
#include "archivefixtures.h"
#include "benchsupport.h"
#include "testsupport.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "archiveview/archivedialog.h"
#include "archiveview/historymodel.h"
#include "audit/eventrows.h"
#include "demoarchive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <numeric>
#include <random>

using namespace ArchiveFixtures;

namespace {

// Each download starts Step records after the previous one, so neighbouring downloads share 5625 −
// 550 = 5075 records.
constexpr int Downloads = 100;
constexpr int PerDownload = 5625;
constexpr int Step = 550; // 99 * 550 + 5625 = 60075 distinct records

double elapsedMs(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The history of the lock with every row's cells, as the window's view and
// its filter lists need them.
double windowHistoryMs(ArchiveDatabase &archive, int *rowCount)
{
    // Each timed run opens new queries, finds lock K1, builds its history and the texts of every
    // row. Only rows with at least one text are counted, and the count of the last run is what
    // remains in *rowCount.
    return medianMs(5, [&] {
        ArchiveQueries queries(archive);
        QVector<ArchiveDevice> devices;
        queries.lockBySerial(QStringLiteral("K1"), devices);
        QVector<ArchiveHistoryRow> rows;
        queries.history(devices, rows);
        int n = 0;
        for (const ArchiveHistoryRow &row : rows)
            n += eventRowTexts(row.event, 0, 0, 0).size() > 0;
        *rowCount = n;
    });
}

// Output goes to the null device, so the time of reading or printing the listing is not measured.
// Runs are given at most 60 s each, and the exit code is not checked.
double cliEventsMs(const QString &location)
{
    return medianMs(5, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(VKL_AUDIT_CLI),
                {"archive", "events", "--lock", "K1", "--archive", location});
        p.waitForFinished(60000);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool postgres = app.arguments().contains(QStringLiteral("--postgres"));
    TestHome home;
    // The server object always exists but is started only for --postgres.
    PostgresServer server;
    QString location = home.path() + QStringLiteral("/Archive.sqlite");
    if (postgres) {
        QString error;
        if (!server.start(error)) {
            std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(error));
            return 1;
        }
        location = server.location();
    }
    std::printf("archive: %s\n", postgres ? "PostgreSQL" : "SQLite");
    // Each run seeds a new file (Demo0, Demo1, …), so every run writes into an empty archive.
    if (!postgres) {
        int round = 0;
        const double seedMs = medianMs(5, [&] {
            Sim::seedDemoArchive(home.path() + QStringLiteral("/Demo%1.sqlite").arg(round++));
        });
        std::printf("demo archive with its earlier visits       median %7.1f ms\n", seedMs);
    }

    // 1. A 15000-record download into an empty archive and into one that
    // already holds an overlapping download of the lock.
    {
        // A separate database keeps locks B0…B4 out of the archive that section 2 builds for lock
        // K1.
        QString bigLocation = location;
        if (postgres) {
            QString error;
            server.createDatabase(QStringLiteral("big"), error);
            bigLocation = server.location(QStringLiteral("big"));
        } else {
            bigLocation = home.path() + QStringLiteral("/Big.sqlite");
        }
        ArchiveDatabase archive(bigLocation);
        if (!archive.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(archive.errorString()));
            return 1;
        }
        ArchiveImporter importer(archive);
        QVector<double> first, overlapping;
        for (int round = 0; round < 5; ++round) {
            // Each round uses its own serial, so a is always the first download of a new lock. a
            // covers records 0–14999 and b covers 5000–19999, so records 5000–14999 (10000 of
            // them) are already held when b arrives.
            const QByteArray a = downloadFile(QByteArray("B") + QByteArray::number(round),
                                              timelineRecords(0, 14999), at(round));
            const QByteArray b = downloadFile(QByteArray("B") + QByteArray::number(round),
                                              timelineRecords(5000, 19999), at(round, 12));
            QElapsedTimer t;
            t.start();
            // The result is not checked in this section, unlike sections 2 and 3.
            importer.import({a, {}, {}});
            first << elapsedMs(t);
            t.restart();
            importer.import({b, {}, {}});
            overlapping << elapsedMs(t);
        }
        // With five rounds, index 2 of the sorted samples is the median.
        std::sort(first.begin(), first.end());
        std::sort(overlapping.begin(), overlapping.end());
        std::printf("import 15000 records, new lock           median %7.1f ms (budget 150)\n",
                    first[2]);
        std::printf("import 15000 records, 10000 already held median %7.1f ms (budget 150)\n",
                    overlapping[2]);
    }

    // 2. 100 overlapping downloads of one lock, with the growth.
    ArchiveDatabase archive(location);
    if (!archive.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(archive.errorString()));
        return 1;
    }
    ArchiveImporter importer(archive);
    std::printf("\n%-10s %-18s %-22s %-18s\n", "downloads", "last import (ms)",
                "window history (ms)", "rows");
    // Download i covers records i·550 to i·550 + 5624: download 1 holds 550–6174. With 100
    // downloads, i / 300 is always 0.
    for (int i = 0; i < Downloads; ++i) {
        const QByteArray file = downloadFile(
            "K1", timelineRecords(i * Step, i * Step + PerDownload - 1), at(i % 300, 10 + i / 300));
        QElapsedTimer t;
        t.start();
        const ArchiveImportResult r = importer.import({file, {}, {}});
        const double importMs = elapsedMs(t);
        // Any import that is not reported as Imported stops the benchmark with exit code 1.
        if (r.status != ArchiveImportResult::Imported) {
            std::fprintf(stderr, "import %d: %s\n", i + 1, qPrintable(r.error));
            return 1;
        }
        const int done = i + 1;
        // History is timed only at these counts, which shows its growth without timing it after
        // every one of the 100 imports.
        if (done == 1 || done == 10 || done == 25 || done == 50 || done == 75 || done == 100) {
            int rows = 0;
            const double historyMs = windowHistoryMs(archive, &rows);
            std::printf("%-10d %-18.1f %-22.1f %-18d\n", done, importMs, historyMs, rows);
        }
    }
    int rows = 0;
    const double windowMs = windowHistoryMs(archive, &rows);
    const double cliMs = cliEventsMs(location);
    int viewRows = 0;
    // The dialog is built and destroyed in each run, and the row count is read from its history
    // model.
    const double viewMs = medianMs(5, [&] {
        ArchiveDialog view(nullptr, location, QByteArray());
        viewRows = view.historyModel()->rowCount();
    });
    // The budgets are printed only; main returns 0 whatever the medians are.
    std::printf("\nhistory of %d rows for the window          median %7.1f ms (budget 250)\n", rows,
                windowMs);
    std::printf("archive view opened on %d rows             median %7.1f ms (budget 250)\n",
                viewRows, viewMs);
    std::printf("archive events of %d rows (whole process)  median %7.1f ms (budget 400)\n", rows,
                cliMs);

    // 3. 200 windows of 5625 records, 250 apart (55375 distinct records),
    // arriving shuffled, downloaded on days unrelated to their place.
    {
        QString shuffledLocation = home.path() + QStringLiteral("/Shuffled.sqlite");
        if (postgres) {
            QString error;
            server.createDatabase(QStringLiteral("shuffled"), error);
            shuffledLocation = server.location(QStringLiteral("shuffled"));
        }
        ArchiveDatabase shuffled(shuffledLocation);
        if (!shuffled.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(shuffled.errorString()));
            return 1;
        }
        // 199 · 250 + 5625 = 55375 distinct records, as the heading line states.
        constexpr int Windows = 200, Apart = 250;
        QVector<int> order(Windows);
        std::iota(order.begin(), order.end(), 0);
        // The fixed seed gives the same arrival order on every run, so results can be compared
        // between runs.
        std::shuffle(order.begin(), order.end(), std::mt19937(20261213));
        ArchiveImporter shuffledImporter(shuffled);
        std::printf("\n200 shuffled windows of 5625 records (55375 distinct)\n");
        std::printf("%-10s %-22s %-16s %-12s\n", "imports", "mean import of last 25", "total (s)",
                    "rows");
        double total = 0, recent = 0;
        for (int k = 0; k < Windows; ++k) {
            const int w = order[k];
            // Multiplying by 37 modulo 300 gives neighbouring windows far-apart values: w = 1
            // gives 37, w = 2 gives 74, w = 9 gives 33.
            const QByteArray file =
                downloadFile("S1", timelineRecords(w * Apart, w * Apart + PerDownload - 1),
                             at((w * 37) % 300, 10, w % 60));
            QElapsedTimer t;
            t.start();
            const ArchiveImportResult r = shuffledImporter.import({file, {}, {}});
            const double ms = elapsedMs(t);
            if (r.status != ArchiveImportResult::Imported) {
                std::fprintf(stderr, "shuffled import %d: %s\n", k + 1, qPrintable(r.error));
                return 1;
            }
            total += ms;
            recent += ms;
            // Every 25 imports, the lock's history is read back and checked for order.
            if ((k + 1) % 25 == 0) {
                QVector<ArchiveDevice> devices;
                QVector<ArchiveHistoryRow> rows;
                ArchiveQueries(shuffled).lockBySerial(QStringLiteral("S1"), devices);
                ArchiveQueries(shuffled).history(devices, rows);
                int disorder = 0;
                for (int i = 1; i < rows.size(); ++i)
                    disorder += rows[i].event.time >= rows[i - 1].event.time;
                std::printf(
                    "%-10d %-22.1f %-16.1f %d%s\n", k + 1, recent / 25, total / 1000, rows.size(),
                    disorder ? qPrintable(QStringLiteral(" (%1 out of order)").arg(disorder)) : "");
                // Resetting after each report makes recent / 25 the mean of only the last 25
                // imports.
                recent = 0;
            }
        }
    }
    std::printf("peak memory %.0f MB\n", peakRssMb());
    return 0;
}
