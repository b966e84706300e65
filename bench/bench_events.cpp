// Decoding a full audit image and filling the events table through to the
// first paint, and the redraw after a language change.
#include "benchsupport.h"

#include "audit/auditdecoder.h"
#include "audit/eventrows.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Set before the QApplication is built, so the window can be created and painted without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // HOME points at a temporary folder that lives until main returns, and test mode moves the
    // standard paths aside, so whatever the window stores goes to throw-away places.
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    MainWindow window;
    window.show();
    // Showing the window and draining its events first keeps the first layout and paint out of the
    // timed runs.
    QApplication::processEvents();

    // 16250 records of plausible events: users, openings, time delays.
    static quint8 image[AuditDecoder::AuditImageSize];
    // Each 8-byte record comes from its index alone. For i = 10000 the bytes are 22, 2, 14, 16,
    // 40, 40, then codes[1] = 8, then 2 + 0 = 2.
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

    QTableWidget *table = window.form()->tableWidget;
    // repaint() paints at once, so each run covers decoding, filling the table and painting the
    // viewport.
    const double fill = medianMs(9, [&] {
        window.showEventList(AuditDecoder::eventsFromDownload(image, sizeof image, 1));
        table->viewport()->repaint();
    });
    const double decodeOnly = medianMs(9, [&] {
        // volatile keeps the compiler from dropping a decode whose result is otherwise unused.
        volatile int n = AuditDecoder::eventsFromDownload(image, sizeof image, 1).size();
        (void)n;
    });
    // Decoded once here, so the next timing covers only building the cell texts.
    const AuditEventList events = AuditDecoder::eventsFromDownload(image, sizeof image, 1);
    const double texts = medianMs(9, [&] {
        int total = 0;
        for (int row = 0; row < events.size(); ++row)
            total += eventRowTexts(events[row], row + 1, 0, 0).size();
        volatile int n = total;
        (void)n;
    });
    int flip = 0;
    const double language = medianMs(9, [&] {
        // flip starts at 0, so the runs call onLangDe, onLangEn, onLangDe and so on, and each run
        // is a real change of language.
        if (flip++ % 2)
            window.onLangEn();
        else
            window.onLangDe();
        table->viewport()->repaint();
    });
    // rowCount is read after the last language run, not after a fill.
    std::printf("rows shown: %d\n", table->rowCount());
    std::printf("decode only (16250 records): %.1f ms median\n", decodeOnly);
    std::printf("cell texts only:             %.1f ms median\n", texts);
    std::printf("decode + fill + first paint: %.1f ms median\n", fill);
    std::printf("language switch redraw:      %.1f ms median\n", language);
    std::printf("peak memory:                 %.1f MB\n", peakRssMb());
    return 0;
}
