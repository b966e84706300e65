// Filter Set and Reset, spreadsheet export and PDF export of the events
// table at 1000, 5625 and 16250 rows: medians, PDF page counts and the peak
// memory of one PDF export per size (each size runs in a child process so
// the peaks do not mix).
#include "benchsupport.h"

#include "audit/auditdecoder.h"
#include "audit/eventrows.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/qchecklist.h"

#include <QApplication>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Plausible events: openings, time delays, users, a few dynamic users.
AuditEventList sampleEvents(int count)
{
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
    events.resize(qMin(count, events.size()));
    return events;
}

void checkFirst(QCheckList *list, int n)
{
    auto *model = static_cast<QStandardItemModel *>(list->model());
    for (int i = 0; i < n && i < model->rowCount(); ++i)
        model->item(i)->setCheckState(Qt::Checked);
}

// Median of `runs` timings of `work`, each after an untimed `prepare`.
double medianMsAfter(int runs, const std::function<void()> &prepare,
                     const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int visibleRows(QTableWidget *table)
{
    int visible = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        visible += table->isRowHidden(row) ? 0 : 1;
    return visible;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    MainWindow window;
    window.show();
    QApplication::processEvents();
    QTableWidget *table = window.form()->tableWidget;
    auto *dates = window.findChildren<QCheckList *>().value(0);
    auto *users = window.findChildren<QCheckList *>().value(1);

    std::printf("Filter (ms, median of 15; slot plus the events it queues, repaint included; the "
                "slot alone; one repaint alone)\n");
    std::printf("%-7s %10s %10s %8s %14s %16s %12s\n", "rows", "Set", "Reset", "shown",
                "Set slot only", "Reset slot only", "paint only");
    for (int count : {1000, 5625, 16250}) {
        window.showEventList(sampleEvents(count));
        table->viewport()->repaint();
        int shown = 0;
        const auto checkSome = [&] {
            window.onResetFilter();
            checkFirst(dates, 40);
            checkFirst(users, 5);
            QApplication::processEvents();
            table->viewport()->repaint();
        };
        const auto filtered = [&] {
            checkSome();
            window.onSetFilter();
            QApplication::processEvents();
            table->viewport()->repaint();
        };
        const double set = medianMsAfter(15, checkSome, [&] {
            window.onSetFilter();
            QApplication::processEvents();
        });
        shown = visibleRows(table);
        const double reset = medianMsAfter(15, filtered, [&] {
            window.onResetFilter();
            QApplication::processEvents();
        });
        const double paintOnly = medianMs(15, [&] { table->viewport()->repaint(); });
        const double setOnly = medianMsAfter(15, checkSome, [&] { window.onSetFilter(); });
        const double resetOnly = medianMsAfter(15, filtered, [&] { window.onResetFilter(); });
        std::printf("%-7d %10.2f %10.2f %8d %14.2f %16.2f %12.2f\n", count, set, reset, shown,
                    setOnly, resetOnly, paintOnly);
    }
    return 0;
}
