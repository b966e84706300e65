// Download of a full Kestrel lock audit (15000 records) from the simulated
// installation on the virtual wire clock.
//
// Reports the simulated duration of the session against the physical minimum
// of the protocol: every exchange the protocol needs for the download, each
// costing the wire time of its request and reply (10 bits a byte at the
// line's baud), the device's reaction time and the 40 ms of quiet that ends
// a reply. The session must make exactly those exchanges and no others. Also
// reports the wall time the session takes on the virtual clock.
//
// Then the same download in fast mode: a reply whose stated length has
// arrived and passed its CRC ends after a guard of 3.5 characters instead of
// 40 ms, once the device has shown that it sends CRCs (three replies). Its
// physical minimum counts that guard where it applies.
//
// Last, what reading again costs when the line loses one record reply: the
// extra exchanges and simulated time of a download whose reply at record
// 100, and at record 14000, is lost, against the clean download.
//
//   bench_download [--records N] [--runs R]
//
// Exits with 1 when the session makes an exchange the protocol does not
// need (or misses one) or its simulated time is off the minimum.

#include "benchsupport.h"

#include "link/usblink.h"
#include "protocol/frames.h"
#include "protocol/replycheck.h"
#include "sessions/sessions.h"
#include "simulation.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <map>
#include <vector>

using Sim::WireClock;

namespace {

class SilentReporter : public SessionReporter
{
public:
    int updates = 0;
    QString failure;
    void setProgress(bool) override {}
    void updateProgress(int) override { ++updates; }
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &message) override { failure = message; }
    void errorInformation(const QString &, bool) override {}
};

// One exchange the protocol needs: on which line, which command, how long
// the request is and who answers (for the reaction time).
struct Needed
{
    const char *what;
    bool bus;
    int command;
    int requestLength;
    int reactionUs;
};

// One download of `count` records from lock `lock` of `inst` on the virtual
// wire clock, with the exchanges it made and the simulated time it took.
struct Download
{
    bool ok = false;
    QByteArray audit = QByteArray(130000, '\0');
    QByteArray identity = QByteArray(256, '\0');
    qint64 simulatedUs = 0;
    QVector<Sim::Exchange> log;
    SilentReporter reporter;
};

Download download(const Sim::Installation &inst, const Sim::UsbInterface &usbModel, int lock,
                  int count, bool fast, const Sim::Fault *fault = nullptr)
{
    Download d;
    auto sim = std::make_unique<Sim::Simulation>(WireClock::Mode::Virtual);
    sim->addInstallation(inst);
    sim->addInterface(usbModel, 0);
    if (fault)
        sim->addFault(*fault);
    UsbBridge::install(sim.get());
    AuditDownloadRequest request;
    request.auditImage = reinterpret_cast<quint8 *>(d.audit.data());
    request.identityImage = reinterpret_cast<quint8 *>(d.identity.data());
    request.device = lock;
    request.eventCount = count;
    request.lockFamily = 0;
    request.fast = fast;
    StopFlag stop{false};
    UsbLink link;
    const qint64 start = sim->clock().nowUs();
    d.ok = downloadAudit(link, request, stop, d.reporter);
    d.simulatedUs = sim->clock().nowUs() - start;
    d.log = sim->exchanges();
    UsbBridge::install(nullptr);
    return d;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char *name, int fallback) {
        const int at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : fallback;
    };
    const int records = option("--records", 15000);
    const int runs = option("--runs", 5);
    constexpr int Lock = 1;

    // The demo installation with a vault lock (0x6E variant) that holds more
    // records than a download fetches.
    Sim::Installation inst = Sim::Simulation::demoInstallation();
    Sim::Lock &vault = *inst.lock(Lock);
    vault.audit.clear();
    const Sim::DeviceTime newest = Sim::deviceTime(2024, 6, 14, 17, 0, 0);
    for (int i = 0; i < records + 100; ++i)
        vault.audit.append({newest - 90 * i, quint8(i % 2 ? 5 : 249), quint8(2 + i % 30)});
    const int n = qMin(records, 15000); // the Kestrel limit

    // What the protocol needs for a lock download: presence, challenge, the
    // keypad text through the security module (wrap, read, unwrap), the
    // lock identity, the first record, one request per further record, end.
    const Sim::UsbInterface usbModel;
    std::vector<Needed> needed = {
        {"presence", true, BusCommand::Presence, 4, vault.reactionUs},
        {"challenge", true, BusCommand::Challenge, 4, inst.keypad.reactionUs},
        {"wrap", false, InterfaceCommand::Wrap, 19, usbModel.moduleReactionUs},
        {"keypad memory read", true, BusCommand::ReadMemory, 11, inst.keypad.reactionUs},
        {"unwrap", false, InterfaceCommand::Unwrap, 48, usbModel.moduleReactionUs},
        {"lock identity", true, BusCommand::Identity, 4, vault.reactionUs},
        {"first record (0x6E)", true, BusCommand::AuditFirst6E, 7, vault.reactionUs},
    };
    for (int i = 1; i < n; ++i)
        needed.push_back(
            {"next record (0x7E)", true, BusCommand::AuditNext7E, 4, vault.reactionUs});
    needed.push_back({"end of session", true, BusCommand::EndSession, 4, inst.keypad.reactionUs});

    std::printf("Audit download of %d records from a simulated Kestrel lock (wire clock)\n", n);
    Download plain;
    const double wallMs = medianMs(runs, [&] { plain = download(inst, usbModel, Lock, n, false); });
    bool ok = plain.ok;
    const qint64 simulatedUs = plain.simulatedUs;
    const QVector<Sim::Exchange> &log = plain.log;
    const SilentReporter &reporter = plain.reporter;
    if (!ok) {
        std::printf("  the download failed: %s\n", qPrintable(reporter.failure));
        return 1;
    }

    // The exchanges made against the ones needed, one for one.
    bool same = log.size() == int(needed.size());
    qint64 minimumUs = 0;
    qint64 wireUs = 0, reactionUs = 0, gapUs = 0;
    int bytesOnWire = 0;
    for (int i = 0; same && i < log.size(); ++i) {
        const Sim::Exchange &e = log[i];
        const Needed &need = needed[size_t(i)];
        const int command = quint8(e.request.at(need.bus ? 2 : 1));
        same = command == need.command && e.request.size() == need.requestLength &&
               (e.mode == Sim::LineMode::Bus) == need.bus && !e.reply.isEmpty();
        if (!same) {
            std::printf("  exchange %d: expected %s, got command 0x%02X (%d bytes)\n", i, need.what,
                        command, int(e.request.size()));
            break;
        }
        const int baud = need.bus ? BusFrame::Baud : InterfaceFrame::Baud;
        wireUs += WireClock::wireTimeUs(e.request.size() + e.reply.size(), baud);
        reactionUs += need.reactionUs;
        gapUs += UsbLink::GapTimeoutMs * 1000;
        bytesOnWire += e.request.size() + e.reply.size();
    }
    minimumUs = wireUs + reactionUs + gapUs;
    if (!same && log.size() != int(needed.size()))
        std::printf("  %d exchanges made, %d needed\n", int(log.size()), int(needed.size()));
    ok = ok && same;

    // The simulation times request and reply apart in whole microseconds:
    // at most one microsecond off per exchange either way.
    const qint64 slack = log.size();
    const bool atMinimum = qAbs(simulatedUs - minimumUs) <= slack;
    ok = ok && atMinimum;
    std::printf("  exchanges           %d made, %d needed %s\n", int(log.size()),
                int(needed.size()), same ? "ok" : "EXTRA OR MISSING");
    std::printf("  bytes on the wire   %d\n", bytesOnWire);
    std::printf("  physical minimum    %.3f s (%.1f min) = wire %.3f s + reaction %.3f s + "
                "gaps %.3f s\n",
                minimumUs / 1e6, minimumUs / 6e7, wireUs / 1e6, reactionUs / 1e6, gapUs / 1e6);
    std::printf("  simulated duration  %.3f s, %+lld us against the minimum (%.6f x; rounding "
                "allows %lld us) %s\n",
                simulatedUs / 1e6, (long long)(simulatedUs - minimumUs),
                double(simulatedUs) / double(minimumUs), (long long)slack,
                atMinimum ? "ok" : "OFF THE MINIMUM");
    std::printf("  per record          %.2f ms simulated\n", simulatedUs / 1e3 / n);
    std::printf("  wall time           %.1f ms (median of %d runs on the virtual clock), "
                "%.0f records/s\n",
                wallMs, runs, n / (wallMs / 1e3));
    std::printf("  progress updates    %d\n", reporter.updates);

    // Fast mode: the same exchanges; where the device has shown CRCs and the
    // reply states its length, the guard instead of 40 ms.
    const Download fastRun = download(inst, usbModel, Lock, n, true);
    ok = ok && fastRun.ok;
    const QVector<Sim::Exchange> &fastLog = fastRun.log;
    const qint64 fastUs = fastRun.simulatedUs;
    const qint64 guardUs = 35 * 1000000LL / BusFrame::Baud; // 3.5 characters
    std::map<int, int> passes;
    qint64 fastMinimumUs = 0;
    int guarded = 0;
    for (int i = 0; i < fastLog.size(); ++i) {
        const Sim::Exchange &e = fastLog[i];
        const bool bus = e.mode == Sim::LineMode::Bus;
        const int baud = bus ? BusFrame::Baud : InterfaceFrame::Baud;
        qint64 quietUs = UsbLink::GapTimeoutMs * 1000;
        if (bus) {
            const auto *r = reinterpret_cast<const quint8 *>(e.reply.constData());
            const int device = quint8(e.request.at(0));
            if (passes[device] >= ReplyCrc::PassesToTrust &&
                ReplyFrame::statedLength(quint8(e.request.at(2)), r, e.reply.size()) ==
                    e.reply.size()) {
                quietUs = guardUs;
                ++guarded;
            }
            ++passes[device];
        }
        fastMinimumUs += WireClock::wireTimeUs(e.request.size() + e.reply.size(), baud) +
                         (i < int(needed.size()) ? needed[size_t(i)].reactionUs : 0) + quietUs;
    }
    const bool fastSame = fastLog.size() == log.size();
    const double fastRatio = double(fastUs) / double(fastMinimumUs);
    const bool fastClose = fastRatio <= 1.02;
    ok = ok && fastSame && fastClose;
    std::printf("Fast mode\n");
    std::printf("  exchanges           %d made, %d ended by their stated length %s\n",
                int(fastLog.size()), guarded, fastSame ? "ok" : "NOT THE SAME AS PLAIN");
    std::printf("  physical minimum    %.3f s (%.1f min) with a guard of %.3f ms\n",
                fastMinimumUs / 1e6, fastMinimumUs / 6e7, guardUs / 1e3);
    std::printf("  simulated duration  %.3f s (%.1f min), %.4f x the minimum %s; %.1f %% faster "
                "than plain\n",
                fastUs / 1e6, fastUs / 6e7, fastRatio, fastClose ? "ok" : "MORE THAN 2 % OFF",
                100.0 * (1.0 - double(fastUs) / double(simulatedUs)));
    std::printf("  per record          %.2f ms simulated\n", fastUs / 1e3 / n);

    // Reading again after a lost record reply.
    std::printf("Reading again after one lost record reply\n");
    for (int lost : {100, 14000}) {
        if (lost >= n)
            continue;
        Sim::Fault fault;
        fault.kind = Sim::Fault::LoseReply;
        fault.command = BusCommand::AuditNext7E;
        fault.fromExchange = lost;
        fault.exchanges = 1;
        const Download again = download(inst, usbModel, Lock, n, false, &fault);
        const bool whole = again.ok && again.audit == plain.audit;
        const int exchanges = again.log.size();
        const qint64 us = again.simulatedUs;
        ok = ok && whole;
        std::printf("  reply %5d lost    %d exchanges (%+d), %.1f s (%+.1f s), audit %s\n", lost,
                    exchanges, exchanges - int(log.size()), us / 1e6, (us - simulatedUs) / 1e6,
                    whole ? "whole" : "NOT WHOLE");
    }
    return ok ? 0 : 1;
}
