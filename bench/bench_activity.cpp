// The activity chart over 16250 events: the counts, the redraw after a filter
// (the chart alone, and the whole Set with the table), and `vkl-audit-cli
// chart` to PNG as a whole process.
//
//   build/bin/bench_activity [rounds]
//
// Prints min, median and max of each and fails when a median passes its
// budget: counts 5 ms, redraw 50 ms, the chart command 500 ms.
#include "auditfixtures.h"
#include "testsupport.h"

#include "activity/activitychartview.h"
#include "audit/auditdecoder.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/qchecklist.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Timings of one measurement in milliseconds, filled by measure() from its sorted samples.
struct Figures
{
    double min, median, max;
};

// Runs work once per round and times each run on its own. After sorting, the median is the element
// at index size/2, so for an even count it is the upper of the two middle values: four rounds give
// index 2. main() keeps rounds at one or more.
Figures measure(int rounds, const std::function<void()> &work)
{
    QVector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms[ms.size() / 2], ms.last()};
}

// A budget of 0 marks a figure given for reference only.
bool report(const char *what, const Figures &f, double budget)
{
    std::printf("%-50s min %7.1f ms   median %7.1f ms   max %7.1f ms", what, f.min, f.median,
                f.max);
    if (budget > 0)
        std::printf("   (budget %.0f ms)", budget);
    std::printf("\n");
    // A median exactly equal to the budget still passes. A budget of zero or below always returns
    // true, so reference figures never change the exit status.
    return budget <= 0 || f.median <= budget;
}

// 16250 records over about two years, a few events an hour, with openings,
// codes, wrong tries, alarms and settings.
QByteArray fullImage()
{
    // The image starts zeroed, and each 8-byte slot from 0 up to AuditImageSize / 8 is then
    // overwritten with one record.
    QByteArray image(AuditDecoder::AuditImageSize, '\0');
    static const int codes[] = {5, 2, 8, 9, 249, 245, 246, 12, 240, 51, 17, 161};
    const QDateTime start(QDate(2024, 6, 30), QTime(23, 0), Qt::UTC);
    for (int i = 0; i < AuditDecoder::AuditImageSize / 8; ++i) {
        // Steps of 3671 s, just over an hour, spread the records over about two years. Record 24,
        // for example, lies 88104 s before start, a little more than a day.
        const QDateTime t = start.addSecs(-qint64(i) * 3671); // newest first
        const QByteArray r = Fixtures::downloadRecord(
            t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second(), codes[i % 12], 2 + i % 30);
        // Replacing 8 bytes with 8 bytes leaves the image at AuditImageSize.
        image.replace(i * 8, 8, r);
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Selects the offscreen platform unless one is already set, so the window can be built without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home; // the window reads and writes settings: keep them away
    QApplication app(argc, argv);
    // atoi gives 0 for a non-number, and std::max lifts that to one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    bool ok = true;

    const QByteArray image = fullImage();
    // The events are decoded from the same image that is later written to full.aud, so the
    // in-window figures and the chart command work on the same records.
    const AuditEventList events = AuditDecoder::eventsFromDownload(
        reinterpret_cast<const quint8 *>(image.constData()), image.size(), 1);

    const Activity::Counts counts = Activity::Counts::of(events);
    std::printf("events: %d, days with events: %d\n", int(events.size()), int(counts.days.size()));
    ok &= report("chart data (counts of 16250 events)",
                 measure(rounds,
                         [&] {
                             // Storing the count in a volatile keeps the counting call from being
                             // dropped as unused work.
                             volatile int n = Activity::Counts::of(events).counted;
                             (void)n;
                         }),
                 5);

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    window.setActivityPaneShown(true);
    window.showEventList(events);
    // Runs pending show and layout events before any timing starts, so the first measured round
    // does not also pay for them.
    QApplication::processEvents();
    ActivityChartView *chart = window.activityChart();

    // Every other round filters to one user, the other shows all rows again.
    std::vector<bool> some(size_t(events.size()));
    // The user in fullImage is 2 + i % 30, so every row with i % 30 == 3 has user 5. Row 3 is the
    // first such row, and the mask picks out exactly one user.
    for (size_t i = 0; i < some.size(); ++i)
        some[i] = i % 30 == 3;
    int flip = 0;
    ok &= report("chart redraw after a filter, per day",
                 measure(rounds,
                         [&] {
                             // flip is never reset, so the alternation carries over from one
                             // measurement to the next.
                             chart->setEvents(events, flip++ % 2 ? some : std::vector<bool>());
                             // repaint() paints at once rather than queueing an update, so each
                             // round's time includes the drawing itself.
                             chart->chartView()->viewport()->repaint();
                         }),
                 50);
    // Its result is not combined into ok, so this figure only splits the redraw time above.
    report(
        "  of which counting and new heights, reference",
        measure(rounds, [&] { chart->setEvents(events, flip++ % 2 ? some : std::vector<bool>()); }),
        0);
    chart->setView(Activity::View::ByHour);
    ok &= report("chart redraw after a filter, per hour",
                 measure(rounds,
                         [&] {
                             chart->setEvents(events, flip++ % 2 ? some : std::vector<bool>());
                             chart->chartView()->viewport()->repaint();
                         }),
                 50);
    // Switches back to the per-day view so the remaining figures compare with the first redraw.
    chart->setView(Activity::View::ByDay);
    // A new list (another file) with another number of days: new bar items.
    const AuditEventList fewer = events.mid(0, 12000);
    report("drawing another list (other days), for reference",
           measure(rounds,
                   [&] {
                       // Alternating lists of different lengths changes the number of days in
                       // every round.
                       chart->setEvents(flip++ % 2 ? fewer : events);
                       chart->chartView()->viewport()->repaint();
                   }),
           0);
    chart->setEvents(events);
    report("first drawing in a new chart view, for reference",
           measure(rounds,
                   [&] {
                       // The view is built and destroyed inside each round, so construction, first
                       // show and first paint are all timed.
                       ActivityChartView fresh;
                       fresh.resize(1300, 320);
                       fresh.setEvents(events);
                       fresh.show();
                       fresh.chartView()->viewport()->repaint();
                   }),
           0);

    // Set with one user checked, then Reset: table and chart together.
    QCheckList *users = nullptr;
    // If several lists match, the last one found is used.
    for (QCheckList *list : window.form()->widget->findChildren<QCheckList *>())
        if (list->itemText(0).startsWith(QLatin1String("User")))
            users = list;
    // Without a matching list the Set and Reset figures are skipped, and the exit status is
    // unchanged.
    if (users) {
        auto *model = qobject_cast<QStandardItemModel *>(users->model());
        const Figures set = measure(rounds, [&] {
            model->item(0)->setCheckState(Qt::Checked);
            window.onSetFilter();
            chart->chartView()->viewport()->repaint();
            window.form()->tableWidget->viewport()->repaint();
        });
        report("Set (table and chart), for reference", set, 0);
        const Figures reset = measure(rounds, [&] {
            window.onResetFilter();
            chart->chartView()->viewport()->repaint();
            window.form()->tableWidget->viewport()->repaint();
        });
        report("Reset (table and chart), for reference", reset, 0);
    }

    AuditFileData data;
    data.kind = AuditFile::KindDownload;
    data.caption = QStringLiteral("Download time and date: 05/03/2024 17.04.09");
    data.device = 1;
    data.auditImage = image;
    data.timeLock = Fixtures::emptyTimeLock();
    data.identity = QByteArray(256, '5');
    const QString fileName = home.path() + QStringLiteral("/full.aud");
    AuditFileWriter writer;
    if (!writer.writeFile(fileName, data)) {
        std::fprintf(stderr, "cannot write the file\n");
        return 1;
    }
    const QString png = home.path() + QStringLiteral("/chart.png");
    // ran collects the result of every round. A timeout or a nonzero exit in any round ends the
    // program with 1 after the report is printed.
    bool ran = true;
    ok &=
        report("vkl-audit-cli chart -o OUT.png (whole process)",
               measure(rounds,
                       [&] {
                           QProcess p;
                           p.start(QStringLiteral(VKL_AUDIT_CLI),
                                   {QStringLiteral("chart"), fileName, QStringLiteral("-o"), png});
                           ran &= p.waitForFinished(20000) && p.exitCode() == 0;
                       }),
               500);
    if (!ran) {
        std::fprintf(stderr, "the chart command failed\n");
        return 1;
    }
    // Returns 1 when any budgeted median was over its budget.
    return ok ? 0 : 1;
}
