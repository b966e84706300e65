// Wire-clock benchmark of the simulated installation.
//
// 1. Virtual clock: the simulated time of one exchange must equal the wire
//    time of request and reply (10 bits a byte at the line's baud) plus the
//    device's reaction time plus the 40 ms quiet gap that ends the reply.
// 2. Real-time mode: the wall time of N audit-record exchanges (default 200)
//    must stay within 3 % of their simulated time.
//
//   bench_wireclock [--exchanges N]
//
// Exits with 1 when either check fails.

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/moduleexchange.h"
#include "simulation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

using namespace FrameCodec;
using Sim::WireClock;

namespace {

// One exchange to check: dtr and baud go to UsbLink::open, and reactionUs is the device reaction
// added to the expected time.
struct Case
{
    const char *name;
    bool dtr;
    int baud;
    QByteArray request;
    int reactionUs;
};

QByteArray frame(const quint8 *f, int n)
{
    // Each builder writes into the same buffer f, so every request is copied out into its own
    // QByteArray before the next one is built.
    return QByteArray(reinterpret_cast<const char *>(f), n);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int exchanges = 200;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--exchanges"));
    // A missing value leaves 200. A value that does not parse gives 0, which qMax raises to 1.
    if (at >= 0 && at + 1 < args.size())
        exchanges = qMax(1, args.at(at + 1).toInt());
    bool ok = true;

    // --- 1. Virtual clock: one exchange of each kind ---------------------
    {
        auto sim = Sim::Simulation::makeDemoInstallation(WireClock::Mode::Virtual);
        const Sim::Installation &inst = sim->installation();
        const Sim::UsbInterface &usb = sim->interface();
        quint8 f[64];
        QVector<Case> cases;
        // Bus devices are opened with dtr off at 2400 baud, the interface cases with dtr on at
        // 19200 baud.
        cases.append({"keypad info (bus)", false, 2400,
                      frame(f, buildKeypadInfoRequest(f, 64, 0x15)), inst.keypad.reactionUs});
        cases.append({"audit record (bus)", false, 2400,
                      frame(f, buildAuditFirstRequest(f, 64, 1, AuditVariant::Variant6E, 0x15)),
                      inst.locks[0].reactionUs});
        cases.append({"lock identity (bus)", false, 2400,
                      frame(f, buildIdentityRequest(f, 64, 1, 0x15)), inst.locks[0].reactionUs});
        cases.append({"key block read (interface)", true, 19200,
                      frame(f, buildKeyReadRequest(f, 64, 0x40)), usb.keyReadReactionUs});
        cases.append({"key status (interface)", true, 19200, frame(f, buildKeyStatusRequest(f, 64)),
                      usb.keyStatusReactionUs});

        UsbLink link(sim.get());
        std::printf("Virtual wire clock: one exchange\n");
        std::printf("  %-28s %6s %6s %12s %12s %6s\n", "exchange", "req", "reply", "simulated us",
                    "expected us", "diff");
        for (const Case &c : cases) {
            // The link is reopened for each case with that case's line settings.
            if (!link.open(0, c.dtr, c.baud)) {
                std::printf("  cannot open the simulated link\n");
                return 1;
            }
            quint8 reply[256];
            // In virtual mode the clock moves only by simulated time, so the difference is the
            // exchange's simulated duration.
            const qint64 before = sim->clock().nowUs();
            const int n = link.transact(reinterpret_cast<const quint8 *>(c.request.constData()),
                                        c.request.size(), reply, sizeof reply);
            const qint64 simulated = sim->clock().nowUs() - before;
            // A failed transact counts no reply bytes. With an 8-byte request and a 10-byte reply
            // at 2400 baud, the wire part is 18 × 10 bits / 2400 = 75000 us, before the reaction
            // and the gap are added.
            const qint64 expected = WireClock::wireTimeUs(c.request.size() + qMax(n, 0), c.baud) +
                                    c.reactionUs + UsbLink::GapTimeoutMs * 1000;
            // Rounding of the per-byte times to whole microseconds.
            const bool same = n > 0 && qAbs(simulated - expected) <= 1;
            // A mismatch only clears ok. The loop still prints every case, and the exit code
            // reports the failure.
            ok = ok && same;
            std::printf("  %-28s %6d %6d %12lld %12lld %6lld %s\n", c.name, int(c.request.size()),
                        n, (long long)simulated, (long long)expected,
                        (long long)(simulated - expected), same ? "ok" : "MISMATCH");
        }

        // How fast the simulator itself runs: a whole lock download, virtual.
        link.open(0, false, 2400);
        // The wall timer shows how much real time the simulator needs for a download it runs in
        // virtual time.
        QElapsedTimer wall;
        wall.start();
        const qint64 start = sim->clock().nowUs();
        quint8 reply[256];
        int records = 0;
        int n = buildAuditFirstRequest(f, 64, 2, AuditVariant::Variant6D, 0x15);
        int r = link.transact(f, n, reply, sizeof reply);
        // Requests continue while a reply has at least 2 bytes and byte 1 is not 0x80. records
        // counts the replies before the one that ends the loop.
        while (r > 1 && reply[1] != 0x80) {
            ++records;
            n = buildAuditNextRequest(f, 64, 2, AuditVariant::Variant6D, 0x15);
            r = link.transact(f, n, reply, sizeof reply);
        }
        std::printf("  %d records of the day safe: %.1f s simulated in %lld ms of wall time\n\n",
                    records, (sim->clock().nowUs() - start) / 1e6, (long long)wall.elapsed());
    }

    // --- 2. Real time: N audit-record exchanges --------------------------
    {
        // In real-time mode each exchange takes real time, which the wall timer below measures.
        auto sim = Sim::Simulation::makeDemoInstallation(WireClock::Mode::RealTime);
        const int reaction = sim->installation().locks[0].reactionUs;
        UsbLink link(sim.get());
        link.open(0, false, 2400);
        quint8 f[16], reply[256];
        qint64 simulatedUs = 0;
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < exchanges; ++i) {
            // Only the first exchange sends the first-record request, and every later one asks for
            // the next record.
            const int n = i == 0 ? buildAuditFirstRequest(f, 16, 1, AuditVariant::Variant6E, 0x15)
                                 : buildAuditNextRequest(f, 16, 1, AuditVariant::Variant6E, 0x15);
            const int r = link.transact(f, n, reply, sizeof reply);
            if (r <= 0) {
                std::printf("exchange %d failed: %d\n", i, r);
                return 1;
            }
            // The expected time uses the same formula as part 1, summed over all exchanges, rather
            // than being read from a clock.
            simulatedUs +=
                WireClock::wireTimeUs(n + r, 2400) + reaction + UsbLink::GapTimeoutMs * 1000;
        }
        const qint64 wallUs = wall.nsecsElapsed() / 1000;
        // Simulated 20 s against a wall time of 20.5 s gives +2.5 %, within the limit. A run that
        // finishes faster than simulated gives a negative deviation, which is bounded the same
        // way.
        const double deviation = 100.0 * double(wallUs - simulatedUs) / double(simulatedUs);
        const bool within = qAbs(deviation) <= 3.0;
        ok = ok && within;
        std::printf("Real-time mode: %d audit-record exchanges at 2400 baud\n", exchanges);
        std::printf("  simulated %.3f s, wall %.3f s, deviation %+.2f %% (limit 3 %%) %s\n",
                    simulatedUs / 1e6, wallUs / 1e6, deviation, within ? "ok" : "TOO FAR");
    }
    // The exit code is 1 if any virtual case mismatched or the real-time deviation passed 3 %.
    return ok ? 0 : 1;
}
