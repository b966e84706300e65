// Filter Set and Reset, spreadsheet export and PDF export of the events
// table at 1000, 5625 and 16250 rows: medians, PDF page counts and the peak
// memory of one PDF export per size (each size runs in a child process so
// the peaks do not mix). With --compare it also prints the same report laid
// out as one rich-text document of all rows. Run from a release build:
// build/bin/bench_exports [--compare]
#include "benchsupport.h"

#include "audit/auditdecoder.h"
#include "audit/eventrows.h"
#include "documents/pdfexport.h"
#include "documents/spreadsheetexport.h"
#include "documents/textprinter.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/qchecklist.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {
// Plausible events: openings, time delays, users, a few dynamic users.
AuditEventList sampleEvents(int count)
{
    // The image is static, so its 130 kB do not sit on the stack, but it is refilled on every call
    // with the same index-derived bytes as in bench_events.
    static quint8 image[AuditDecoder::AuditImageSize];
    for (int i = 0; i < AuditDecoder::AuditImageSize / 8; ++i) {
        quint8 *r = image + i * 8;
        r[0] = quint8(20 + i / 5000);
        r[1] = quint8(1 + i / 400 % 12);
        r[2] = quint8(1 + i / 13 % 28);
        r[3] = quint8(i % 24);
        r[4] = quint8(i % 60);
        r[5] = quint8(i * 7 % 60);
        static const quint8 codes[] = {5, 8, 9, 249, 2, 98, 17, 64, 245};
        r[6] = codes[i % 9];
        r[7] = quint8(i % 9 == 6 ? 93 : 2 + i % 40);
    }
    AuditEventList events = AuditDecoder::eventsFromDownload(image, sizeof image, 1);
    // resize keeps the first count events. A count above the number decoded leaves the list whole,
    // since qMin caps it.
    events.resize(qMin(count, events.size()));
    return events;
}

void checkFirst(QCheckList *list, int n)
{
    auto *model = static_cast<QStandardItemModel *>(list->model());
    // The loop stops at the model's row count, so asking for more entries than the list has checks
    // all of them.
    for (int i = 0; i < n && i < model->rowCount(); ++i)
        model->item(i)->setCheckState(Qt::Checked);
}

// Median wall time and median CPU time of this process, in milliseconds. On a
// shared machine the CPU time shows the work itself, the wall time what
// the user waits for.
struct Timing
{
    double wall;
    double cpu;
};

// prepare runs before both clocks start, so its cost stays out of the result. The default does
// nothing.
Timing medianTiming(
    int runs, const std::function<void()> &work, const std::function<void()> &prepare = [] {})
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < runs; ++i) {
        prepare();
        timespec start{};
        // The process CPU clock adds up the time of all threads of the process, so work done on
        // helper threads counts too.
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        QElapsedTimer timer;
        timer.start();
        work();
        walls.push_back(timer.nsecsElapsed() / 1e6);
        timespec end{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        // A negative nanosecond difference is balanced by the seconds. Start 1 s + 900000000 ns
        // and end 2 s + 100000000 ns give 1000 - 800 = 200 ms.
        cpus.push_back((end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    // The median is the middle element after sorting. With 15 runs it is index 7, the eighth
    // fastest.
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

QVector<QStringList> tableRows(const AuditEventList &events)
{
    QVector<QStringList> rows;
    rows.reserve(events.size());
    // The second argument numbers the rows from 1, as in bench_events.
    for (int i = 0; i < events.size(); ++i)
        rows.append(eventRowTexts(events[i], i + 1, 0, 0));
    return rows;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

int pdfPages(const QString &fileName)
{
    QProcess info;
    // This relies on the external pdfinfo tool. If it cannot run, or prints no Pages line, the
    // count is -1.
    info.start(QStringLiteral("pdfinfo"), {fileName});
    info.waitForFinished();
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// One PDF export in a fresh process: resident memory before it, peak after.
int measurePdfMemory(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // argv[2] is the row count and argv[3] the output path, in the order main passes them to the
    // child.
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QVector<QStringList> rows = tableRows(sampleEvents(count));
    // peakRssMb is a high-water mark since the process started, so it includes building the rows.
    // Printing the resident size just before the export shows how much of the peak the export
    // itself adds.
    const double before = residentMb();
    const bool ok = PdfExport::write(eventTableHeaders(), rows, QString::fromLocal8Bit(argv[3]),
                                     QStringLiteral("Download date: 12/03/2020 10.15.00"));
    // The single line "ok before peak" is split at spaces by the parent.
    std::printf("%d %.1f %.1f\n", ok ? 1 : 0, before, peakRssMb());

    return 0;
}

int visibleRows(QTableWidget *table)
{
    int visible = 0;
    // The filter's result is read as the rows not hidden, so the table's rowCount alone would not
    // show it.
    for (int row = 0; row < table->rowCount(); ++row)
        visible += table->isRowHidden(row) ? 0 : 1;
    return visible;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && qstrcmp(argv[1], "--pdf-memory") == 0)
        return measurePdfMemory(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    MainWindow window;
    window.show();
    QApplication::processEvents();
    QTableWidget *table = window.form()->tableWidget;
    auto *dates = window.findChildren<QCheckList *>().value(0);
    // These are the first and second QCheckList children in findChildren order. value() yields a
    // null pointer if there are fewer.
    auto *users = window.findChildren<QCheckList *>().value(1);

    std::printf("Filter, ms, median of 15 (wall and CPU). Set and Reset: the slot plus the events\n"
                "it queues, repaint included; slot: the slot alone; paint: one repaint alone\n");
    std::printf("%-7s %8s %8s %8s %8s %8s %8s %8s %8s\n", "rows", "Set", "Set cpu", "Reset",
                "Rst cpu", "slot Set", "slot Rst", "paint", "shown");
    for (int count : {1000, 5625, 16250}) {
        window.showEventList(sampleEvents(count));
        table->viewport()->repaint();
        int shown = 0;
        // Prepares a Set run: filter cleared, the first 40 and 5 entries checked, events drained
        // and the viewport painted, so the timed slot starts from a settled state.
        const auto checkSome = [&] {
            window.onResetFilter();
            checkFirst(dates, 40);
            checkFirst(users, 5);
            QApplication::processEvents();
            table->viewport()->repaint();
        };
        // Prepares a Reset run from a filtered, painted table.
        const auto filtered = [&] {
            checkSome();
            window.onSetFilter();
            QApplication::processEvents();
            table->viewport()->repaint();
        };
        // Each run times the slot and the events it queued, which processEvents drains.
        const Timing set = medianTiming(
            15,
            [&] {
                window.onSetFilter();
                QApplication::processEvents();
            },
            checkSome);
        // The rows still visible after the last Set run give the shown column.
        shown = visibleRows(table);
        const Timing reset = medianTiming(
            15,
            [&] {
                window.onResetFilter();
                QApplication::processEvents();
            },
            filtered);
        // This paints whatever the last Reset run left visible.
        const double paintOnly = medianMs(15, [&] { table->viewport()->repaint(); });
        const Timing setOnly = medianTiming(
            15, [&] { window.onSetFilter(); }, checkSome);
        const Timing resetOnly = medianTiming(
            15, [&] { window.onResetFilter(); }, filtered);
        std::printf("%-7d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8d\n", count, set.wall,
                    set.cpu, reset.wall, reset.cpu, setOnly.cpu, resetOnly.cpu, paintOnly, shown);
    }

    std::printf("\nExports, ms, median of 5 (wall and CPU); PDF memory: one export in a fresh "
                "process\n");
    std::printf("%-7s %8s %8s %8s %8s %7s %16s %14s\n", "rows", "xlsx", "xlsx cpu", "PDF",
                "PDF cpu", "pages", "RSS before, MB", "PDF peak, MB");
    for (int count : {1000, 5625, 16250}) {
        // The rows are built once per size, outside every timed run.
        const QVector<QStringList> rows = tableRows(sampleEvents(count));
        const QString xlsx = home.path() + QStringLiteral("/bench.xlsx");
        const QString pdf = home.path() + QStringLiteral("/bench.pdf");
        const Timing xlsxMs =
            medianTiming(5, [&] { SpreadsheetExport::write(eventTableHeaders(), rows, xlsx); });
        const Timing pdfMs = medianTiming(5, [&] {
            PdfExport::write(eventTableHeaders(), rows, pdf,
                             QStringLiteral("Download date: 12/03/2020 10.15.00"));
        });
        // The page count is read from the file the last of the five runs wrote.
        const int pages = pdfPages(pdf);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--pdf-memory"), QString::number(count), pdf});
        // The child runs this executable again in --pdf-memory mode, writing the same path. The
        // wait is capped at 600000 ms, that is ten minutes.
        child.waitForFinished(600000);
        // Field 0 is the ok flag and is not printed. If the child prints nothing, value() gives
        // empty fields and the memory columns show 0.0.
        const QList<QByteArray> memory = child.readAllStandardOutput().trimmed().split(' ');
        std::printf("%-7d %8.1f %8.1f %8.1f %8.1f %7d %16.1f %14.1f\n", count, xlsxMs.wall,
                    xlsxMs.cpu, pdfMs.wall, pdfMs.cpu, pages, memory.value(1).toDouble(),
                    memory.value(2).toDouble());
    }

    // For comparison: the same report laid out as one rich-text document of
    // all rows (slow; only with --compare).
    if (QCoreApplication::arguments().contains(QStringLiteral("--compare"))) {
        std::printf("\nThe same PDF from one rich-text document of all rows (one run each)\n");
        std::printf("%-7s %10s %10s %7s\n", "rows", "PDF ms", "PDF cpu", "pages");
        for (int count : {1000, 5625, 16250}) {
            const QVector<QStringList> rows = tableRows(sampleEvents(count));
            const QString pdf = home.path() + QStringLiteral("/whole.pdf");
            // A single run, so the median is that run's time.
            const Timing timing = medianTiming(1, [&] {
                TextPrinter printer;
                PdfExport::setUp(printer, pdf, QStringLiteral("Download date: 12/03/2020"));
                printer.setBodyHtml(PdfExport::bodyHtml(eventTableHeaders(), rows));
                printer.exportPdf(nullptr, pdf);
            });
            std::printf("%-7d %10.1f %10.1f %7d\n", count, timing.wall, timing.cpu, pdfPages(pdf));
        }
    }
    return 0;
}
