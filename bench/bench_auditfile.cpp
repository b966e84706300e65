// Opening a full download file (5625 events) in the window through to the
// filled events table, and `vkl-audit-cli events` on the same file.
//
//   build/bin/bench_auditfile [rounds]
//
// Prints the minimum, median and maximum of each over the rounds and fails
// when a median reaches the budget of a quarter of a second.
#include "auditfixtures.h"
#include "testsupport.h"

#include "documents/auditdocument.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace {

struct Figures
{
    double min, median, max;
};

// The samples are taken by value, so sorting does not reorder the caller's vector. The median is
// again at index size/2.
Figures figures(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms[ms.size() / 2], ms.last()};
}

void report(const char *what, const Figures &f)
{
    std::printf("%-44s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, f.min, f.median,
                f.max);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A non-numeric argument becomes 0 through atoi and is then raised to one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    TestHome home; // the window reads and writes settings: keep them away

    AuditFileData data;
    data.kind = AuditFile::KindDownload;
    data.caption = QStringLiteral("Download time and date: 05/03/2018 17.04.09");
    data.device = 1;
    data.auditImage = Fixtures::downloadImage(5625);
    data.timeLock = Fixtures::emptyTimeLock();
    data.identity = QByteArray(256, '5');
    const QString fileName = home.path() + QStringLiteral("/full.aud");
    AuditFileWriter writer;
    if (!writer.writeFile(fileName, data)) {
        std::fprintf(stderr, "cannot write the file\n");
        // Exit code 2 marks a setup or correctness failure, while 1 is kept for a budget overrun.
        return 2;
    }

    MainWindow window;
    QVector<double> open, core, cliCsv, cliJson;
    QElapsedTimer t;
    // Each round measures the window, the core path and both CLI formats on the same file, so all
    // four get the same number of samples.
    for (int i = 0; i < rounds; ++i) {
        t.start();
        window.openAuditFile(fileName);
        open << t.nsecsElapsed() / 1e6;
        // Checks that the window holds all 5625 events, so a partial load cannot pass as a fast
        // open.
        if (window.held().eventList.size() != 5625) {
            std::fprintf(stderr, "the window shows %d events\n", window.held().eventList.size());
            return 2;
        }

        // start() restarts the timer, so core excludes the window's time.
        t.start();
        AuditDocument document;
        document.load(fileName);
        // rows is only built, never read; the time includes building the rows.
        const auto rows = document.eventRows(0, 0);
        core << t.nsecsElapsed() / 1e6;

        for (const char *format : {"csv", "json"}) {
            QProcess p;
            t.start();
            p.start(QStringLiteral(VKL_AUDIT_CLI),
                    {QStringLiteral("events"), fileName, QStringLiteral("--format"),
                     QLatin1String(format)});
            // -1 waits without a timeout.
            p.waitForFinished(-1);
            const double ms = t.nsecsElapsed() / 1e6;
            // Fewer than 5625 output lines means the process did not print a line for every event.
            if (p.exitCode() != 0 || p.readAllStandardOutput().count('\n') < 5625) {
                std::fprintf(stderr, "vkl-audit-cli failed\n");
                return 2;
            }
            (format[0] == 'c' ? cliCsv : cliJson) << ms;
        }
    }

    std::printf("full download file, 5625 events, %d rounds\n", rounds);
    const Figures fOpen = figures(open), fCsv = figures(cliCsv), fJson = figures(cliJson);
    report("window: open file to filled events table", fOpen);
    report("core: read, decode and build the rows", figures(core));
    report("vkl-audit-cli events (csv, whole process)", fCsv);
    report("vkl-audit-cli events --format json", fJson);
    // The comparison is strict, so a median of exactly 250 ms fails. The core figure has no
    // budget.
    const bool ok = fOpen.median < 250 && fCsv.median < 250 && fJson.median < 250;
    std::printf("%s\n", ok ? "within the budget of 250 ms" : "OVER the budget of 250 ms");
    return ok ? 0 : 1;
}
