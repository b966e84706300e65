// The device sessions without widgets, run on the test's own thread against
// the simulated installation on the virtual wire clock.

#include "sessionruns.h"

#include "audit/dallaskeyimage.h"
#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/replycheck.h"
#include "sessions/sessions.h"

#include <QtTest>

#include <cstring>

using namespace SimSupport;
using Sim::Fault;

namespace {

const QString Done = QStringLiteral("Done");
const QString UnableToOpen = QStringLiteral("Unable to open USB interface");
const QString NoAnswerKeypad = QStringLiteral("No answer from keypad");
const QString NoAnswerLock = QStringLiteral("No answer from lock");
const QString CommunicationError = QStringLiteral("Communication error");
const QString NotCompatible = QStringLiteral("Lock's firmware not compatible with this function");
constexpr int Keypad = 126;

QByteArray bytes(const quint8 *data, int n)
{
    return QByteArray(reinterpret_cast<const char *>(data), n);
}

// A fault from a short description: "silent" (the request is lost, the
// devices do not answer), "garbled" (the code byte is wrong, the CRC kept),
// "truncated" (only `amount` bytes), or "lost" (the devices act on the
// request but their reply is lost on the line).
Fault faultOf(const QString &kind, int times, int command, int address, int from = 1)
{
    Fault f;
    f.kind = kind == QLatin1String("garbled")     ? Fault::WrongCodeByte
             : kind == QLatin1String("truncated") ? Fault::TruncateReply
             : kind == QLatin1String("lost")      ? Fault::LoseReply
                                                  : Fault::Silence;
    f.exchanges = times;
    f.command = command;
    f.address = address;
    f.fromExchange = from;
    return f;
}

// Progress of an audit download that stores `stored` of `n` records.
QVector<int> auditProgress(bool keypad, int n, int stored)
{
    // The keypad has no lock identity step: its value before the first
    // record stays 400.
    QVector<int> steps = {100, 200, 300, 400};
    if (!keypad)
        steps << 500;
    const int first = keypad ? 500 : 600;
    for (int i = 0; i < stored; ++i)
        steps << first + 100 * i;
    steps << (stored > 0 ? first + 100 * (stored - 1) : first);
    for (int &s : steps)
        s /= n + 5;
    return steps;
}

// Runs of equal (line, command) pairs: "bus A2", "if 03 x20", ...
QStringList phases(const QVector<Sim::Exchange> &log)
{
    QStringList runs;
    QString last;
    int count = 0;
    auto flush = [&] {
        if (count)
            runs << (count > 1 ? QStringLiteral("%1 x%2").arg(last).arg(count) : last);
    };
    for (const Sim::Exchange &e : log) {
        const bool bus = e.mode == Sim::LineMode::Bus;
        const QString key = (bus ? QStringLiteral("bus ") : QStringLiteral("if ")) +
                            QStringLiteral("%1")
                                .arg(quint8(e.request.size() > 2 ? e.request[bus ? 2 : 1] : 0), 2,
                                     16, QLatin1Char('0'))
                                .toUpper();
        if (key != last) {
            flush();
            last = key;
            count = 0;
        }
        ++count;
    }
    flush();
    return runs;
}

// Holds the port open so that a session cannot open it.
struct BusyPort
{
    UsbLink link;
    explicit BusyPort(UsbBridge *bridge) : link(bridge) { link.open(0, false, 2400); }
};

} // namespace

class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void auditDownload_data();
    void auditDownload();
    void auditFaults_data();
    void auditFaults();
    void auditCancel_data();
    void auditCancel();
    void timeLock_data();
    void timeLock();
    void timeLockFaults_data();
    void timeLockFaults();
    void timeLockCancelInSendPhase();
    void writeKey();
    void readKey();
    void waitForKey_data();
    void waitForKey();
    void keyFaults_data();
    void keyFaults();
    void keyCancelMidTransfer();
    void usersLog();
    void usersLogFaults_data();
    void usersLogFaults();
    void usersLogOpensTheChosenInterface();
    void usersLogCancel();
    void garbledReplies_data();
    void garbledReplies();
    void recovery_data();
    void recovery();
    void noisyStart_data();
    void noisyStart();
    void fastModeStepsBack_data();
    void fastModeStepsBack();
};

// --- Audit download --------------------------------------------------------

void TestSessions::auditDownload_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("held");         // records the device holds; -1 as built
    QTest::addColumn<int>("count");        // asked for
    QTest::addColumn<int>("n");            // the session's bound
    QTest::addColumn<QList<int>>("first"); // first-record requests to the device
    QTest::addColumn<int>("next");         // next-record code

    const QList<int> classic = {0x6E, 0x6D, 0x2D};
    const char *names[] = {"kestrel", "lumo", "varda", "varda2"};
    const int limits[] = {15000, 12000, 8500, 8500};
    for (int family = 0; family < 4; ++family) {
        const QByteArray name = names[family];
        QTest::newRow(name + " keypad, all")
            << family << Keypad << -1 << 0 << 250 << QList<int>{0x2D} << 0x8D;
        QTest::newRow(name + " lock 1, all")
            << family << 1 << -1 << 0 << limits[family] << classic << 0x8D;
        // More records than the family keeps: "all" and any count above the
        // limit stop at the limit.
        QTest::newRow(name + " lock above the limit")
            << family << 1 << limits[family] + 2 << (family % 2 ? limits[family] + 1 : 0)
            << limits[family] << classic << 0x8D;
    }
    QTest::newRow("keypad, 1") << 0 << Keypad << -1 << 1 << 1 << QList<int>{0x2D} << 0x8D;
    QTest::newRow("keypad, 250") << 0 << Keypad << -1 << 250 << 250 << QList<int>{0x2D} << 0x8D;
    QTest::newRow("keypad, 300") << 0 << Keypad << -1 << 300 << 250 << QList<int>{0x2D} << 0x8D;
    QTest::newRow("keypad, -5") << 0 << Keypad << -1 << -5 << 250 << QList<int>{0x2D} << 0x8D;
    QTest::newRow("keypad without records")
        << 0 << Keypad << 0 << 0 << 250 << QList<int>{0x2D} << 0x8D;
    QTest::newRow("lock, 1") << 0 << 1 << -1 << 1 << 1 << classic << 0x8D;
    QTest::newRow("lock, fewer than held") << 0 << 1 << -1 << 25 << 25 << classic << 0x8D;
    QTest::newRow("lock, exactly held") << 0 << 1 << -1 << 40 << 40 << classic << 0x8D;
    QTest::newRow("lock without records") << 0 << 4 << -1 << 0 << 15000 << classic << 0x8D;
    QTest::newRow("0x6D lock") << 0 << 2 << -1 << 0 << 15000 << QList<int>{0x6E, 0x6D} << 0x7D;
    QTest::newRow("0x6E lock") << 1 << 3 << -1 << 0 << 12000 << QList<int>{0x6E} << 0x7E;
    QTest::newRow("0x6E lock, 1") << 1 << 3 << -1 << 1 << 1 << QList<int>{0x6E} << 0x7E;
    // A 0x6E lock without records answers every first request "none".
    QTest::newRow("0x6E lock without records") << 2 << 3 << 0 << 0 << 8500 << classic << 0x7E;
    // Silence to the unknown variants costs two requests each.
    QTest::newRow("lock silent to unknown variants")
        << 3 << 5 << -1 << 0 << 8500 << QList<int>{0x6E, 0x6E, 0x6D, 0x6D, 0x2D} << 0x8D;
}

void TestSessions::auditDownload()
{
    QFETCH(int, family);
    QFETCH(int, device);
    QFETCH(int, held);
    QFETCH(int, count);
    QFETCH(int, n);
    QFETCH(QList<int>, first);
    QFETCH(int, next);

    Sim::Installation inst = testInstallation(LockFamily(family));
    QVector<Sim::AuditRecord> &audit =
        device == Keypad ? inst.keypad.audit : inst.lock(device)->audit;
    if (held >= 0)
        audit = auditRecords(held, device);
    const QVector<Sim::AuditRecord> records = audit;
    const int stored = qMin(n, records.size());
    auto sim = testSimulation(inst);
    InstalledBridge installed(sim.get());

    AuditRun run;
    const QDateTime before = QDateTime::currentDateTime();
    run.run(family, device, count);
    const QDateTime after = QDateTime::currentDateTime();

    QVERIFY(run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(run.reporter.information, QStringList{Done});
    QCOMPARE(run.reporter.informationDone, QVector<bool>{false});
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);

    // The records as the device delivered them, nothing behind them.
    QCOMPARE(run.audit, auditImageOf(records, stored, run.audit.size()));

    // Identity: the PC clock, the keypad's text, the lock's identity reply
    // from its byte 8 on; the rest untouched.
    const auto *id = reinterpret_cast<const quint8 *>(run.identity.constData());
    bool clockMatches = false;
    for (const QDateTime &t : {before, after})
        clockMatches = clockMatches || (id[0] == t.date().year() - 2000 &&
                                        id[1] == t.date().month() && id[2] == t.date().day() &&
                                        id[3] == t.time().hour() && id[4] == t.time().minute());
    QVERIFY2(clockMatches, qPrintable(run.identity.left(6).toHex(' ')));
    QCOMPARE(run.identity.mid(6, 32), inst.keypad.memory(0xF0, 0, 32));
    if (device == Keypad) {
        QCOMPARE(run.identity.mid(38), QByteArray(218, char(0xA5)));
    } else {
        const QByteArray reply = inst.lock(device)->identityReply(inst.seed());
        QCOMPARE(run.identity.mid(38, reply.size() - 8), reply.mid(8));
        QCOMPARE(run.identity.mid(38 + reply.size() - 8),
                 QByteArray(256 - 38 - (reply.size() - 8), char(0xA5)));
    }

    // The requests: presence, challenge, the wrapped read, the lock's
    // identity, the first record in the variant the device speaks, one
    // next-record request per further record (one more when the device runs
    // out first), end of session.
    const int nexts = stored == 0 ? 0 : stored < n ? stored : n - 1;
    QList<int> expected;
    if (device == Keypad)
        expected << 0xA4 << 0xA2 << 0xB4 << first;
    else
        expected << 0x26 << 0xA2 << 0xB4 << 0x23 << first;
    for (int i = 0; i < nexts; ++i)
        expected << next;
    expected << 0xA3;
    QCOMPARE(busCommands(sim->exchanges()), expected);
    for (const Sim::Exchange &e : sim->exchanges())
        if (e.mode == Sim::LineMode::Bus)
            QCOMPARE(int(quint8(e.request[0])), quint8(e.request[2]) >= 0xA2 ? Keypad : device);

    // Progress in hundreds per step over N + 5: a lock that delivers all N
    // records ends at exactly 100.
    QCOMPARE(run.reporter.progress, auditProgress(device == Keypad, n, stored));
    if (device != Keypad && stored == n)
        QCOMPARE(run.reporter.progress.last(), 100);
    QCOMPARE(run.reporter.determinateCalls, run.reporter.progress.size());
    QCOMPARE(run.reporter.messageLine(), QStringList{QStringLiteral("Downloading audit...")});
}

void TestSessions::auditFaults_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("times"); // answers lost or garbled
    QTest::addColumn<int>("line");  // of the faulted request
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("from"); // the first faulted request of its kind
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("warning"); // after "Done"; empty for none

    const int bus = int(Fault::Line::Bus), iface = int(Fault::Line::Interface);
    const QString notConfirmed = QStringLiteral("The keypad did not confirm the end of the "
                                                "session; everything was read and is kept.");
    struct Point
    {
        const char *name;
        int device, line, command, from;
        QString silent, garbled;
    };
    const Point points[] = {
        {"presence", 1, bus, 0x26, 1, CommunicationError, CommunicationError},
        {"keypad info", Keypad, bus, 0xA4, 1, CommunicationError, CommunicationError},
        {"challenge", 1, bus, 0xA2, 1, NoAnswerKeypad, CommunicationError},
        {"memory read", 1, bus, 0xB4, 1, NoAnswerKeypad, CommunicationError},
        // A wrap the module never answers leaves nothing to send.
        {"wrap", 1, iface, 0x03, 1, NoAnswerKeypad, QString()},
        {"unwrap", 1, iface, 0x02, 1, CommunicationError, QString()},
        {"lock identity", 1, bus, 0x23, 1, NoAnswerLock, QString()},
        {"first record of a lock", 1, bus, 0x2D, 1, NoAnswerLock, QString()},
        {"first record of the keypad", Keypad, bus, 0x2D, 1, NoAnswerKeypad, QString()},
        {"next record of a lock", 1, bus, 0x8D, 7, NoAnswerLock, QString()},
        {"next record of a 0x6E lock", 3, bus, 0x7E, 7, NoAnswerLock, QString()},
        {"next record of the keypad", Keypad, bus, 0x8D, 7, NoAnswerKeypad, QString()},
    };
    for (const Point &p : points) {
        const QByteArray name = p.name;
        // One lost request, or one reply garbled or lost on the line, is
        // made good by the single repeat; where the request moves the device
        // on (the next audit record), by reading the records again.
        for (const char *kind : {"silent", "garbled", "lost"})
            QTest::newRow(name + ", one " +
                          (kind == QByteArray("silent") ? QByteArray("request lost")
                                                        : QByteArray("answer ") + kind))
                << p.device << kind << 1 << p.line << p.command << p.from << QString() << QString();
        QTest::newRow(name + ", silent")
            << p.device << "silent" << 2 << p.line << p.command << p.from << p.silent << QString();
        if (!p.garbled.isEmpty())
            QTest::newRow(name + ", wrong code byte every time")
                << p.device << "garbled" << -1 << p.line << p.command << p.from << p.garbled
                << QString();
    }
    // Once every record is in, the end of the session cannot lose them.
    QTest::newRow("end of session, one answer lost")
        << 1 << "lost" << 1 << bus << 0xA3 << 1 << QString() << QString();
    QTest::newRow("end of session, silent")
        << 1 << "silent" << 2 << bus << 0xA3 << 1 << QString() << notConfirmed;
    QTest::newRow("end of session, wrong code byte every time")
        << 1 << "garbled" << -1 << bus << 0xA3 << 1 << QString() << notConfirmed;
    // A record reply cut short of its record is never stored; the identity
    // is accepted at any length.
    QTest::newRow("next record of a lock, cut short once")
        << 1 << "truncated" << 1 << bus << 0x8D << 7 << QString() << QString();
    QTest::newRow("next record of a lock, cut short twice")
        << 1 << "truncated" << 2 << bus << 0x8D << 7 << CommunicationError << QString();
    QTest::newRow("lock identity, cut short once")
        << 1 << "truncated" << 1 << bus << 0x23 << 1 << QString() << QString();
    QTest::newRow("interface busy") << 1 << "busy" << 0 << 0 << 0 << 0 << UnableToOpen << QString();
    QTest::newRow("interface unplugged")
        << 1 << "unplugged" << 0 << 0 << 0 << 0 << UnableToOpen << QString();
}

void TestSessions::auditFaults()
{
    QFETCH(int, device);
    QFETCH(QString, kind);
    QFETCH(int, times);
    QFETCH(int, line);
    QFETCH(int, command);
    QFETCH(int, from);
    QFETCH(QString, message);
    QFETCH(QString, warning);

    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    std::unique_ptr<BusyPort> busy;
    if (kind == QLatin1String("busy"))
        busy = std::make_unique<BusyPort>(sim.get());
    else if (kind == QLatin1String("unplugged"))
        sim->setPlugged(0, false);
    else {
        Fault f = faultOf(kind, times, command, -1, from);
        f.line = Fault::Line(line);
        f.amount = 10; // cut: one byte short of a record
        sim->addFault(f);
    }

    AuditRun run;
    run.run(0, device, 0);
    const QVector<Sim::Exchange> log = sim->exchanges();
    if (message.isEmpty()) {
        QVERIFY(run.ok);
        QCOMPARE(run.reporter.critical, QStringList());
        QStringList information{Done};
        if (!warning.isEmpty())
            information << warning;
        QCOMPARE(run.reporter.information, information);
        // The lost request went out once more, unchanged.
        int at = -1;
        for (int i = 0; i < log.size() && at < 0; ++i)
            if (log[i].faulted)
                at = i;
        QVERIFY(at >= 0 && at + 1 < log.size());
        QCOMPARE(log[at + 1].request, log[at].request);
        // Every record is there, in its place.
        const QVector<Sim::AuditRecord> records = device == Keypad
                                                      ? sim->installation().keypad.audit
                                                      : sim->installation().lock(device)->audit;
        QCOMPARE(run.audit,
                 auditImageOf(records, device == Keypad ? 250 : records.size(), run.audit.size()));
        return;
    }
    QVERIFY(!run.ok);
    QCOMPARE(run.reporter.critical, QStringList{message});
    QCOMPARE(run.reporter.information, QStringList());
    if (!busy)
        QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
    // Nothing is asked after the failed exchange.
    if (kind == QLatin1String("silent") && !log.isEmpty()) {
        QVERIFY(log.last().faulted || log.last().reply.isEmpty());
        QVERIFY(!busCommands(log).contains(0xA3));
    }
}

void TestSessions::auditCancel_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("reports"); // progress reports before Cancel
    QTest::newRow("before presence") << 1 << 1;
    QTest::newRow("before the challenge") << 1 << 2;
    QTest::newRow("before the lock identity") << 1 << 4;
    QTest::newRow("before the first record") << 1 << 5;
    QTest::newRow("mid-download of a lock") << 1 << 20;
    QTest::newRow("mid-download of the keypad") << Keypad << 30;
    QTest::newRow("before the end of session") << 1 << 5 + 40 + 1;
}

void TestSessions::auditCancel()
{
    QFETCH(int, device);
    QFETCH(int, reports);
    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    AuditRun run;
    int exchangesAtCancel = -1;
    run.reporter.onReport = [&] {
        if (run.reporter.progress.size() == reports && exchangesAtCancel < 0) {
            run.stop = true;
            exchangesAtCancel = sim->exchanges().size();
        }
    };
    run.run(0, device, 40);
    QVERIFY(!run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(run.reporter.information, QStringList());
    // Stopped before its next exchange: nothing more, no end of session.
    QCOMPARE(sim->exchanges().size(), exchangesAtCancel);
    QVERIFY(!busCommands(sim->exchanges()).contains(0xA3));
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

// --- Time lock ---------------------------------------------------------------

void TestSessions::timeLock_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("longDst");

    QTest::newRow("kestrel 18") << 0 << 18 << false << false;
    QTest::newRow("kestrel 19") << 0 << 19 << false << true;
    QTest::newRow("kestrel 28") << 0 << 28 << false << true;
    QTest::newRow("kestrel 29") << 0 << 29 << true << true;
    QTest::newRow("lumo 12") << 1 << 12 << false << false;
    QTest::newRow("lumo 13") << 1 << 13 << false << true;
    QTest::newRow("lumo 18") << 1 << 18 << false << true;
    QTest::newRow("lumo 19") << 1 << 19 << true << true;
    QTest::newRow("varda 12") << 2 << 12 << false << false;
    QTest::newRow("varda 13") << 2 << 13 << false << true;
    QTest::newRow("varda 19") << 2 << 19 << true << true;
    QTest::newRow("varda two users 12") << 3 << 12 << false << false;
    QTest::newRow("varda two users 13") << 3 << 13 << false << true;
}

void TestSessions::timeLock()
{
    QFETCH(int, family);
    QFETCH(int, level);
    QFETCH(bool, combined);
    QFETCH(bool, longDst);

    Sim::Installation inst = testInstallation(LockFamily(family));
    inst.keypad.firmwareLevel = quint8(level);
    auto sim = testSimulation(inst);
    InstalledBridge installed(sim.get());
    TimeLockRun run;
    run.combined = !combined;
    run.run();

    QVERIFY(run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(run.reporter.information, QStringList{Done});
    QCOMPARE(run.combined, combined);
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);

    // What was read, from where, into which bytes; the rest keeps its bytes.
    const bool full = family < 2;
    QStringList reads;
    QByteArray expected = QByteArray(971, char(0xA5));
    auto read = [&](int page, int offset, int count, int at) {
        reads << QStringLiteral("%1/%2/%3").arg(page).arg(offset).arg(count);
        expected.replace(at, count, patternPage(page).mid(offset, count));
    };
    if (full) {
        read(1, 0, 60, 0);
        read(1, 60, 52, 60);
        read(2, 0, 60, 112);
        read(2, 60, 52, 172);
        read(3, 0, 50, 224);
        read(3, 50, 50, 274);
        read(3, 100, 12, 324);
        for (int area = 0; area < 2; ++area)
            for (int offset = 0; offset < 240; offset += 50)
                read((combined ? 10 : 4) + area, offset, offset == 200 ? 40 : 50,
                     336 + 240 * area + offset);
    }
    read(6, 0, 50, 816);
    read(6, 50, 50, 866);
    if (longDst)
        read(6, 100, 55, 916);
    QCOMPARE(wrappedReads(sim->exchanges()), reads);
    QCOMPARE(run.image, expected);

    // The family search: every seed before the family's twice, then the
    // family's once, each challenge carrying its seed's CRC.
    QList<QByteArray> challenges;
    for (const Sim::Exchange &e : sim->exchanges())
        if (e.mode == Sim::LineMode::Bus && quint8(e.request[2]) == 0xA2)
            challenges << e.request;
    QList<QByteArray> expectedChallenges;
    quint8 f[8];
    for (int i = 0; i <= family; ++i)
        for (int k = 0; k < (i < family ? 2 : 1); ++k)
            expectedChallenges << bytes(
                f, FrameCodec::buildChallengeRequest(f, 8, CrcSeed::SearchOrder[i]));
    QCOMPARE(challenges, expectedChallenges);

    // Four phases: wrap everything, send everything, unwrap everything, end.
    const int r = reads.size();
    QStringList expectedPhases = {family ? QStringLiteral("bus A2 x%1").arg(2 * family + 1)
                                         : QStringLiteral("bus A2"),
                                  QStringLiteral("bus A4"),
                                  QStringLiteral("if 03 x%1").arg(r),
                                  QStringLiteral("bus B4 x%1").arg(r),
                                  QStringLiteral("if 02 x%1").arg(r),
                                  QStringLiteral("bus A3")};
    QCOMPARE(phases(sim->exchanges()), expectedPhases);

    // Progress: 1 at the start, then step x 100 / T, T = 69 for a full
    // programme and 12 otherwise.
    const int t = full ? 69 : 12;
    QVector<int> progress = {1};
    for (int i = 0; i <= family; ++i)
        progress << 100 / 69;
    progress << 200 / t;
    for (int step = 3; step <= 3 + 3 * r; ++step)
        progress << step * 100 / t;
    QCOMPARE(run.reporter.progress, progress);
    QCOMPARE(run.reporter.messageLine(), QStringList{QStringLiteral("Downloading time lock...")});
}

void TestSessions::timeLockFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("untouched"); // the failure comes before any byte is written

    const int bus = int(Fault::Line::Bus), iface = int(Fault::Line::Interface);
    QTest::newRow("no seed answered")
        << "silent" << -1 << bus << 0xA2 << 1 << NoAnswerKeypad << true;
    QTest::newRow("challenge garbled")
        << "garbled" << -1 << bus << 0xA2 << 1 << CommunicationError << true;
    QTest::newRow("keypad info silent")
        << "silent" << 2 << bus << 0xA4 << 1 << NoAnswerKeypad << true;
    QTest::newRow("keypad info garbled")
        << "garbled" << -1 << bus << 0xA4 << 1 << CommunicationError << true;
    QTest::newRow("one read answer lost")
        << "silent" << 1 << bus << 0xB4 << 5 << QString() << false;
    QTest::newRow("read silent") << "silent" << 2 << bus << 0xB4 << 5 << NoAnswerKeypad << true;
    QTest::newRow("read garbled") << "garbled" << -1 << bus << 0xB4 << 5 << CommunicationError
                                  << true;
    QTest::newRow("read cut short")
        << "truncated" << -1 << bus << 0xB4 << 5 << CommunicationError << true;
    // A reply garbled or cut once is taken as lost and asked for again.
    QTest::newRow("one challenge garbled")
        << "garbled" << 1 << bus << 0xA2 << 1 << QString() << false;
    QTest::newRow("one read garbled") << "garbled" << 1 << bus << 0xB4 << 5 << QString() << false;
    QTest::newRow("one read cut short")
        << "truncated" << 1 << bus << 0xB4 << 5 << QString() << false;
    QTest::newRow("one unwrap answer garbled")
        << "garbled" << 1 << iface << 0x02 << 4 << QString() << false;
    QTest::newRow("one end of session garbled")
        << "garbled" << 1 << bus << 0xA3 << 1 << QString() << false;
    QTest::newRow("wrap silent") << "silent" << 2 << iface << 0x03 << 3 << NoAnswerKeypad << true;
    QTest::newRow("one unwrap answer lost")
        << "silent" << 1 << iface << 0x02 << 4 << QString() << false;
    QTest::newRow("unwrap silent")
        << "silent" << 2 << iface << 0x02 << 4 << CommunicationError << false;
    // The programme is complete by then: kept, with a warning.
    QTest::newRow("end of session silent")
        << "silent" << 2 << bus << 0xA3 << 1 << QString() << false;
    QTest::newRow("end of session garbled")
        << "garbled" << -1 << bus << 0xA3 << 1 << QString() << false;
    QTest::newRow("interface busy") << "busy" << 0 << 0 << 0 << 0 << UnableToOpen << true;
}

void TestSessions::timeLockFaults()
{
    QFETCH(QString, kind);
    QFETCH(int, times);
    QFETCH(int, line);
    QFETCH(int, command);
    QFETCH(int, from);
    QFETCH(QString, message);
    QFETCH(bool, untouched);

    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    std::unique_ptr<BusyPort> busy;
    if (kind == QLatin1String("busy")) {
        busy = std::make_unique<BusyPort>(sim.get());
    } else {
        Fault f = faultOf(kind, times, command, -1, from);
        f.line = Fault::Line(line);
        f.amount = 20;
        sim->addFault(f);
    }
    TimeLockRun run;
    run.run();
    if (message.isEmpty()) {
        QVERIFY(run.ok);
        QStringList information{Done};
        if (command == 0xA3 && times != 1)
            information << QStringLiteral("The keypad did not confirm the end of the session; "
                                          "everything was read and is kept.");
        QCOMPARE(run.reporter.information, information);
        QCOMPARE(run.image.mid(0, 112), patternPage(1).left(112));
        QCOMPARE(run.image.mid(816), patternPage(6).left(155));
        return;
    }
    QVERIFY(!run.ok);
    QCOMPARE(run.reporter.critical, QStringList{message});
    QCOMPARE(run.reporter.information, QStringList());
    if (untouched)
        QCOMPARE(run.image, QByteArray(971, char(0xA5)));
    if (command == 0xA2 && kind == QLatin1String("silent"))
        QCOMPARE(countOf(busCommands(sim->exchanges()), 0xA2), 8);
    if (!busy)
        QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

void TestSessions::timeLockCancelInSendPhase()
{
    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    TimeLockRun run;
    int exchangesAtCancel = -1;
    run.reporter.onReport = [&] {
        const QVector<Sim::Exchange> log = sim->exchanges();
        if (exchangesAtCancel < 0 && countOf(busCommands(log), 0xB4) == 3) {
            run.stop = true;
            exchangesAtCancel = log.size();
        }
    };
    run.run();
    QVERIFY(!run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(run.reporter.information, QStringList());
    const QList<int> sent = busCommands(sim->exchanges());
    QCOMPARE(countOf(sent, 0xB4), 3);
    QVERIFY(!sent.contains(0xA3));
    QVERIFY(!interfaceCommands(sim->exchanges()).contains(0x02));
    QCOMPARE(sim->exchanges().size(), exchangesAtCancel);
    QCOMPARE(run.image, QByteArray(971, char(0xA5)));
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

// --- Dallas keys -------------------------------------------------------------

void TestSessions::writeKey()
{
    auto sim = testSimulation(testInstallation());
    sim->interface().key = Sim::DallasKey::blankAuditKey();
    InstalledBridge installed(sim.get());
    QByteArray image(8192, '\0');
    QCOMPARE(DallasKey::buildEmptyKeyImage(0x21, reinterpret_cast<quint8 *>(image.data())), 256);
    RecordingReporter reporter;
    StopFlag stop{false};
    UsbLink link;
    QVERIFY(writeDallasKey(link, reinterpret_cast<const quint8 *>(image.constData()), 256, stop,
                           reporter));
    QCOMPARE(sim->interface().key->memory, image);
    QCOMPARE(reporter.information, QStringList{Done});
    QCOMPARE(reporter.informationDone, QVector<bool>{false});
    QCOMPARE(reporter.critical, QStringList());
    QCOMPARE(reporter.messageLine(), QStringList{QStringLiteral("Writing Dallas key...")});

    QVector<int> progress;
    for (int k = 0; k < 256; ++k)
        progress << 100 * k / 255;
    QCOMPARE(reporter.progress, progress);
    QCOMPARE(progress.mid(0, 3), (QVector<int>{0, 0, 0}));
    QCOMPARE(progress.last(), 100);

    // One status poll, then 256 writes of 32 bytes at rising offsets, high
    // byte first; nothing repeated.
    QList<QByteArray> writes;
    for (const Sim::Exchange &e : sim->exchanges())
        if (quint8(e.request[1]) == 0x05)
            writes << e.request;
    QCOMPARE(interfaceCommands(sim->exchanges()).size(), 257);
    QCOMPARE(writes.size(), 256);
    QCOMPARE(writes.first().left(5).toHex(' '), QByteArray("26 05 00 00 20"));
    QCOMPARE(writes.last().left(5).toHex(' '), QByteArray("26 05 1f e0 20"));
    QCOMPARE(writes[1].mid(5, 32), image.mid(32, 32));
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

void TestSessions::readKey()
{
    auto sim = Sim::Simulation::makeDemoInstallation();
    InstalledBridge installed(sim.get());
    QByteArray image(8192, char(0x77));
    RecordingReporter reporter;
    StopFlag stop{false};
    UsbLink link;
    QVERIFY(readDallasKey(link, reinterpret_cast<quint8 *>(image.data()), 256, stop, reporter));
    QCOMPARE(image, sim->interface().key->memory);
    QCOMPARE(reporter.information, QStringList{Done});
    QCOMPARE(reporter.informationDone, QVector<bool>{true});
    QCOMPARE(reporter.messageLine(), QStringList{QStringLiteral("Reading Dallas key...")});
    QCOMPARE(reporter.progress.size(), 256);
    QCOMPARE(reporter.progress.last(), 100);
    QCOMPARE(countOf(interfaceCommands(sim->exchanges()), 0x04), 256);
}

void TestSessions::waitForKey_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void TestSessions::waitForKey()
{
    QFETCH(bool, write);
    auto sim = testSimulation(testInstallation());
    sim->interface().key.reset();
    InstalledBridge installed(sim.get());
    QByteArray image(8192, '\0');
    DallasKey::buildEmptyKeyImage(0x01, reinterpret_cast<quint8 *>(image.data()));
    const QByteArray prepared = image;

    // No key for three polls, a key of another family for two, then an
    // audit key; the key changes between two polls.
    RecordingReporter reporter;
    reporter.onReport = [&] {
        if (reporter.texts.size() == 3)
            sim->interface().key = Sim::DallasKey::otherFamily();
        else if (reporter.texts.size() == 5)
            sim->interface().key = Sim::DallasKey::preparedAuditKey(0x21);
    };
    StopFlag stop{false};
    UsbLink link;
    auto *data = reinterpret_cast<quint8 *>(image.data());
    const bool ok = write ? writeDallasKey(link, data, 256, stop, reporter)
                          : readDallasKey(link, data, 256, stop, reporter);
    QVERIFY(ok);
    const QString working =
        write ? QStringLiteral("Writing Dallas key...") : QStringLiteral("Reading Dallas key...");
    QCOMPARE(reporter.messageLine(),
             (QStringList{QStringLiteral("Waiting for Dallas key..."),
                          QStringLiteral("!Dallas key not valid"), working}));
    QCOMPARE(reporter.texts.mid(0, 5),
             (QVector<QPair<QString, bool>>{{QStringLiteral("Waiting for Dallas key..."), false},
                                            {QStringLiteral("Waiting for Dallas key..."), false},
                                            {QStringLiteral("Waiting for Dallas key..."), false},
                                            {QStringLiteral("Dallas key not valid"), true},
                                            {QStringLiteral("Dallas key not valid"), true}}));
    QCOMPARE(countOf(interfaceCommands(sim->exchanges()), 0x06), 6);
    if (write)
        QCOMPARE(sim->interface().key->memory, prepared);
    else
        QCOMPARE(image, Sim::DallasKey::preparedAuditKey(0x21).memory);
}

void TestSessions::keyFaults_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("block"); // the block at which it strikes
    QTest::addColumn<QString>("message");

    for (bool write : {false, true}) {
        const QByteArray name = write ? "write: " : "read: ";
        QTest::newRow(name + "status reply of 5 bytes twice")
            << write << "status" << 0 << CommunicationError;
        QTest::newRow(name + "key removed mid-transfer")
            << write << "removed" << 100 << CommunicationError;
        QTest::newRow(name + "block not answered twice")
            << write << "silent" << 7 << CommunicationError;
        QTest::newRow(name + "no key, cancelled") << write << "cancel" << 0 << QString();
        QTest::newRow(name + "interface busy") << write << "busy" << 0 << UnableToOpen;
    }
}

void TestSessions::keyFaults()
{
    QFETCH(bool, write);
    QFETCH(QString, fault);
    QFETCH(int, block);
    QFETCH(QString, message);

    Sim::Installation inst = testInstallation();
    Sim::DallasKey key = Sim::DallasKey::preparedAuditKey(0x01);
    QVERIFY(inst.fillKey(1, key, Sim::Simulation::demoNow()));
    auto sim = testSimulation(inst);
    sim->interface().key = key;
    InstalledBridge installed(sim.get());
    const int command = write ? 0x05 : 0x04;
    std::unique_ptr<BusyPort> busy;
    StopFlag stop{false};
    RecordingReporter reporter;
    if (fault == QLatin1String("status")) {
        Fault f = faultOf(QStringLiteral("truncated"), 2, 0x06, -1);
        f.amount = 5;
        sim->addFault(f);
    } else if (fault == QLatin1String("removed")) {
        Fault f = faultOf(QStringLiteral("silent"), 1, command, -1, block + 1);
        f.kind = Fault::RemoveKey;
        sim->addFault(f);
    } else if (fault == QLatin1String("silent")) {
        sim->addFault(faultOf(fault, 2, command, -1, block + 1));
    } else if (fault == QLatin1String("cancel")) {
        sim->interface().key.reset();
        reporter.onReport = [&] {
            if (reporter.texts.size() == 4)
                stop = true;
        };
    } else {
        busy = std::make_unique<BusyPort>(sim.get());
    }

    QByteArray image(8192, char(0x77));
    if (write)
        DallasKey::buildEmptyKeyImage(0x01, reinterpret_cast<quint8 *>(image.data()));
    UsbLink link;
    auto *data = reinterpret_cast<quint8 *>(image.data());
    const bool ok = write ? writeDallasKey(link, data, 256, stop, reporter)
                          : readDallasKey(link, data, 256, stop, reporter);
    QVERIFY(!ok);
    QCOMPARE(reporter.information, QStringList());
    QCOMPARE(reporter.critical, message.isEmpty() ? QStringList() : QStringList{message});
    const QList<int> commands = interfaceCommands(sim->exchanges());
    // The failing block is the last one sent: asked twice when it went
    // unanswered or the reader's answer was too short to hold a block, once
    // when the reader answered a write with anything but its 3 bytes.
    const bool askedTwice = fault == QLatin1String("silent") || !write;
    QCOMPARE(countOf(commands, command), block == 0 ? 0 : block + (askedTwice ? 2 : 1));
    if (fault == QLatin1String("cancel"))
        QCOMPARE(countOf(commands, 0x06), 4);
    if (!write && block > 0) {
        QCOMPARE(image.left(32 * block), key.memory.left(32 * block));
        QCOMPARE(image.mid(32 * block + 32), QByteArray(8192 - 32 * block - 32, char(0x77)));
    }
    if (!busy)
        QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

void TestSessions::keyCancelMidTransfer()
{
    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    const QByteArray before = sim->interface().key->memory;
    QByteArray image(8192, char(0x3C));
    RecordingReporter reporter;
    StopFlag stop{false};
    reporter.onReport = [&] {
        if (reporter.progress.size() == 51)
            stop = true; // after block 50 went out
    };
    UsbLink link;
    QVERIFY(!writeDallasKey(link, reinterpret_cast<const quint8 *>(image.constData()), 256, stop,
                            reporter));
    QCOMPARE(reporter.critical, QStringList());
    QCOMPARE(reporter.information, QStringList());
    QCOMPARE(countOf(interfaceCommands(sim->exchanges()), 0x05), 51);
    const QByteArray after = sim->interface().key->memory;
    QCOMPARE(after.left(51 * 32), image.left(51 * 32));
    QCOMPARE(after.mid(51 * 32), before.mid(51 * 32));
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

// --- Users log ---------------------------------------------------------------

void TestSessions::usersLog()
{
    Sim::Installation inst = testInstallation();
    inst.locks[1] = usersLogLock();
    auto sim = testSimulation(inst);
    InstalledBridge installed(sim.get());
    UsersLogRun run;
    run.run(0, 2);
    QVERIFY(run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(run.reporter.information, QStringList());
    QCOMPARE(run.reporter.texts.size(), 0);

    const Sim::Lock &lock = inst.locks[1];
    for (int j = 0; j < 104; ++j) {
        const Sim::UsersLogEntry &e = lock.usersLog[size_t(j)];
        QByteArray expected(8, '\0');
        if (e.present) {
            const QDateTime t = Sim::toDateTime(e.time);
            expected = Sim::bytesOf({e.status, e.installer, t.date().day(), t.date().month(),
                                     t.date().year() - 2000, t.time().hour(), t.time().minute(),
                                     t.time().second()});
        } else {
            // Users the setup installed ("4".."7") have no entry of their own.
            const bool setup = QByteArray("4567").contains(lock.userSlots[j]);
            expected[0] = char(setup ? 0x12 : 0x80);
        }
        QVERIFY2(run.image.mid(8 * j, 8) == expected,
                 qPrintable(QStringLiteral("slot %1: %2")
                                .arg(j)
                                .arg(QString(run.image.mid(8 * j, 8).toHex(' ')))));
    }
    QCOMPARE(run.image.mid(832), QByteArray(192, '\0'));

    // Straight to the lock with the Kestrel seed: identity, then 104 slots.
    QList<QByteArray> expectedRequests;
    quint8 f[8];
    expectedRequests << bytes(f, FrameCodec::buildIdentityRequest(f, 8, 2, 0x15));
    for (int j = 0; j < 104; ++j)
        expectedRequests << bytes(f,
                                  FrameCodec::buildUsersLogSlotRequest(f, 8, 2, quint8(j), 0x15));
    QList<QByteArray> requests;
    for (const Sim::Exchange &e : sim->exchanges()) {
        QCOMPARE(e.mode, Sim::LineMode::Bus);
        requests << e.request;
    }
    QCOMPARE(requests, expectedRequests);

    QVector<int> progress = {0};
    for (int j = 0; j < 104; ++j)
        progress << (200 + 100 * j) / 104;
    QCOMPARE(run.reporter.progress, progress);
    QCOMPARE(progress[1], 1);
    QCOMPARE(progress.last(), 100);
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

void TestSessions::usersLogFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("slotRequests"); // slot requests made
    QTest::addColumn<QString>("message");

    QTest::newRow("firmware without a users log") << "unsupported" << 2 << 1 << NotCompatible;
    // Byte 2 is tested before byte 1: "not supported" wins over "empty".
    QTest::newRow("0x8A over an empty slot") << "8A" << 2 << 13 << NotCompatible;
    QTest::newRow("no such lock") << "none" << 4 << 0 << NoAnswerLock;
    QTest::newRow("slot silent") << "silent" << 2 << 9 << NoAnswerLock;
    // A slot reply shorter than its frame is never stored.
    QTest::newRow("slot cut short twice") << "cut" << 2 << 9 << CommunicationError;
    QTest::newRow("one slot answer lost") << "lost" << 2 << 104 << QString();
    QTest::newRow("interface busy") << "busy" << 2 << 0 << UnableToOpen;
}

void TestSessions::usersLogFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, lock);
    QFETCH(int, slotRequests);
    QFETCH(QString, message);

    Sim::Installation inst = testInstallation();
    inst.locks[1] = usersLogLock();
    inst.locks.removeAt(3); // lock 4
    if (fault == QLatin1String("unsupported"))
        inst.locks[1].usersLogSupported = false;
    auto sim = testSimulation(inst);
    InstalledBridge installed(sim.get());
    std::unique_ptr<BusyPort> busy;
    if (fault == QLatin1String("8A")) {
        Fault f = faultOf(QStringLiteral("silent"), 1, 0x2C, 2, 13);
        f.kind = Fault::SetReplyByte;
        f.amount = 2;
        f.value = 0x8A;
        f.fixCrc = true; // what such a firmware sends
        sim->addFault(f);
    } else if (fault == QLatin1String("silent") || fault == QLatin1String("lost")) {
        sim->addFault(
            faultOf(QStringLiteral("silent"), fault == QLatin1String("lost") ? 1 : 2, 0x2C, 2, 9));
    } else if (fault == QLatin1String("cut")) {
        Fault f = faultOf(QStringLiteral("truncated"), 2, 0x2C, 2, 9);
        f.amount = 3; // slot 8 is empty: a four-byte reply
        sim->addFault(f);
    } else if (fault == QLatin1String("busy")) {
        busy = std::make_unique<BusyPort>(sim.get());
    }

    UsersLogRun run;
    run.run(0, lock);
    QCOMPARE(run.ok, message.isEmpty());
    QCOMPARE(run.reporter.critical, message.isEmpty() ? QStringList() : QStringList{message});
    // A repeated slot request names its slot: nothing to warn about.
    QCOMPARE(run.reporter.information, QStringList());
    const QList<int> sent = busCommands(sim->exchanges());
    QCOMPARE(countOf(sent, 0x23), fault == QLatin1String("none") ? 2 : busy ? 0 : 1);
    QCOMPARE(countOf(sent, 0x2C) - (fault == QLatin1String("silent") ||
                                            fault == QLatin1String("lost") ||
                                            fault == QLatin1String("cut")
                                        ? 1
                                        : 0),
             slotRequests);
    if (fault == QLatin1String("8A")) { // the slots before it are in place, none behind
        QCOMPARE(quint8(run.image[8 * 4]), quint8(0x12));
        QCOMPARE(run.image.mid(8 * 12), QByteArray(1024 - 8 * 12, '\0'));
    }
    if (!busy)
        QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

void TestSessions::usersLogOpensTheChosenInterface()
{
    // Interface 0 sits on an empty bus, interface 1 on the installation.
    auto sim = std::make_unique<Sim::Simulation>();
    Sim::Installation inst = testInstallation();
    inst.locks[1] = usersLogLock();
    sim->addInstallation(inst);
    sim->addInterface(Sim::UsbInterface(), -1);
    sim->addInterface(Sim::UsbInterface(), 0);
    InstalledBridge installed(sim.get());

    UsersLogRun run;
    run.run(1, 2);
    QVERIFY(run.ok);
    QCOMPARE(sim->exchanges().size(), 105);
    for (const Sim::Exchange &e : sim->exchanges())
        QCOMPARE(e.interfaceIndex, 1);

    UsersLogRun first;
    first.run(0, 2);
    QCOMPARE(first.reporter.critical, QStringList{NoAnswerLock});
}

void TestSessions::usersLogCancel()
{
    Sim::Installation inst = testInstallation();
    inst.locks[1] = usersLogLock();
    auto sim = testSimulation(inst);
    InstalledBridge installed(sim.get());
    UsersLogRun run;
    run.reporter.onReport = [&] {
        if (run.reporter.progress.size() == 12)
            run.stop = true; // after slot 10
    };
    run.run(0, 2);
    QVERIFY(!run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QCOMPARE(countOf(busCommands(sim->exchanges()), 0x2C), 11);
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Closed);
}

// --- Replies garbled on the line, devices without CRCs --------------------

void TestSessions::garbledReplies_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("command"); // of the garbled reply; -1 every reply on the line
    QTest::addColumn<int>("address"); // bus address whose replies are garbled; -1 any
    QTest::addColumn<int>("nth");     // the garbled reply among its kind; -1 every one
    QTest::addColumn<int>("at");      // the byte garbled: -2 a data byte, -1 the CRC itself
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("lostRecord");          // audit record the download misses; -1 none
    QTest::addColumn<QVector<int>>("withoutCrc"); // devices found to send no CRC

    const int bus = int(Fault::Line::Bus), iface = int(Fault::Line::Interface);
    const QVector<int> none;
    // One bit flipped in a data byte: the CRC fails, the reply counts as lost
    // and is asked for again. Where the request moves the device on (the
    // next audit record) the record went by, and the download says where.
    QTest::newRow("audit, first reply")
        << "audit" << bus << 0x26 << 1 << 1 << -2 << QString() << -1 << none;
    // The record went by; reading again brings it back.
    QTest::newRow("audit, a record")
        << "audit" << bus << 0x8D << 1 << 7 << -2 << QString() << -1 << none;
    QTest::newRow("audit, the wrapped read")
        << "audit" << bus << 0xB4 << -1 << 1 << -2 << QString() << -1 << none;
    QTest::newRow("audit, the module's answer")
        << "audit" << iface << 0x02 << -1 << 1 << -2 << QString() << -1 << none;
    QTest::newRow("audit, end of session")
        << "audit" << bus << 0xA3 << -1 << 1 << -2 << QString() << -1 << none;
    // Devices whose replies never carry a usable CRC keep working, and are
    // named once.
    QTest::newRow("audit, a lock without CRCs")
        << "audit" << bus << -1 << 1 << -1 << -1 << QString() << -1 << QVector<int>{1};
    QTest::newRow("audit, no device with CRCs")
        << "audit" << bus << -1 << -1 << -1 << -1 << QString() << -1 << QVector<int>{1, Keypad};
    QTest::newRow("audit, an interface without CRCs")
        << "audit" << iface << -1 << -1 << -1 << -1 << QString() << -1
        << QVector<int>{ReplyCrc::Interface};

    QTest::newRow("time lock, first reply")
        << "timelock" << bus << 0xA2 << -1 << 1 << -2 << QString() << -1 << none;
    QTest::newRow("time lock, a read")
        << "timelock" << bus << 0xB4 << -1 << 9 << -2 << QString() << -1 << none;
    QTest::newRow("time lock, end of session")
        << "timelock" << bus << 0xA3 << -1 << 1 << -2 << QString() << -1 << none;
    QTest::newRow("time lock, a keypad without CRCs")
        << "timelock" << bus << -1 << -1 << -1 << -1 << QString() << -1 << QVector<int>{Keypad};

    QTest::newRow("users log, first reply")
        << "userslog" << bus << 0x23 << -1 << 1 << -2 << QString() << -1 << none;
    // The request names its slot: a repeat cannot shift the log.
    QTest::newRow("users log, a slot")
        << "userslog" << bus << 0x2C << -1 << 50 << -2 << QString() << -1 << none;
    QTest::newRow("users log, the last slot")
        << "userslog" << bus << 0x2C << -1 << 104 << -2 << QString() << -1 << none;
    QTest::newRow("users log, a lock without CRCs")
        << "userslog" << bus << -1 << -1 << -1 << -1 << QString() << -1 << QVector<int>{2};

    for (const char *key : {"readkey", "writekey"}) {
        const QByteArray name = key == QByteArray("readkey") ? "read key" : "write key";
        const int block = key == QByteArray("readkey") ? 0x04 : 0x05;
        QTest::newRow(name + ", first reply")
            << key << iface << 0x06 << -1 << 1 << -2 << QString() << -1 << none;
        QTest::newRow(name + ", a block")
            << key << iface << block << -1 << 128 << -2 << QString() << -1 << none;
        QTest::newRow(name + ", the last block")
            << key << iface << block << -1 << 256 << -2 << QString() << -1 << none;
        QTest::newRow(name + ", a reader without CRCs")
            << key << iface << -1 << -1 << -1 << -1 << QString() << -1
            << QVector<int>{ReplyCrc::Interface};
    }
}

void TestSessions::garbledReplies()
{
    QFETCH(QString, session);
    QFETCH(int, line);
    QFETCH(int, command);
    QFETCH(int, address);
    QFETCH(int, nth);
    QFETCH(int, at);
    QFETCH(QString, warning);
    QFETCH(int, lostRecord);
    QFETCH(QVector<int>, withoutCrc);

    // The session's result, with or without the fault.
    struct Outcome
    {
        bool ok = false;
        QByteArray data;
        QStringList critical, information;
        QVector<int> withoutCrc;
        int exchanges = 0;
    };
    auto runSession = [&](bool faulted) {
        Sim::Installation inst = testInstallation();
        inst.locks[1] = usersLogLock();
        Sim::DallasKey key = Sim::DallasKey::preparedAuditKey(0x01);
        inst.fillKey(1, key, Sim::Simulation::demoNow());
        auto sim = testSimulation(inst);
        sim->interface().key =
            session == QLatin1String("writekey") ? Sim::DallasKey::blankAuditKey() : key;
        if (faulted) {
            Fault f;
            f.kind = Fault::GarbleByte;
            f.line = Fault::Line(line);
            f.command = command;
            f.address = address;
            f.fromExchange = nth < 0 ? 1 : nth;
            f.exchanges = nth < 0 ? -1 : 1;
            f.amount = at;
            f.value = 0x01;
            sim->addFault(f);
        }
        InstalledBridge installed(sim.get());
        Outcome o;
        RecordingReporter *reporter = nullptr;
        AuditRun audit;
        TimeLockRun timeLock;
        UsersLogRun usersLog;
        RecordingReporter keyReporter;
        StopFlag stop{false};
        if (session == QLatin1String("audit")) {
            audit.run(0, 1, 0);
            o.ok = audit.ok;
            o.data = audit.audit + audit.identity.mid(6);
            reporter = &audit.reporter;
        } else if (session == QLatin1String("timelock")) {
            timeLock.run();
            o.ok = timeLock.ok;
            o.data = timeLock.image;
            reporter = &timeLock.reporter;
        } else if (session == QLatin1String("userslog")) {
            usersLog.run(0, 2);
            o.ok = usersLog.ok;
            o.data = usersLog.image;
            reporter = &usersLog.reporter;
        } else {
            QByteArray image(8192, char(0x77));
            auto *b = reinterpret_cast<quint8 *>(image.data());
            UsbLink link;
            if (session == QLatin1String("writekey")) {
                DallasKey::buildEmptyKeyImage(0x01, b);
                o.ok = writeDallasKey(link, b, 256, stop, keyReporter);
                o.data = sim->interface().key->memory;
            } else {
                o.ok = readDallasKey(link, b, 256, stop, keyReporter);
                o.data = image;
            }
            reporter = &keyReporter;
        }
        o.critical = reporter->critical;
        o.information = reporter->information;
        o.withoutCrc = reporter->withoutCrc;
        o.exchanges = sim->exchanges().size();
        return o;
    };

    const Outcome clean = runSession(false);
    QVERIFY(clean.ok);
    const Outcome run = runSession(true);
    QVERIFY(run.ok);
    QCOMPARE(run.critical, QStringList());
    QCOMPARE(run.withoutCrc, withoutCrc);
    QStringList information = clean.information;
    if (!warning.isEmpty())
        information << warning;
    QCOMPARE(run.information, information);
    QByteArray expected = clean.data;
    if (lostRecord >= 0)
        expected.remove(8 * lostRecord, 8).insert(8 * (130000 / 8 - 1), QByteArray(8, '\0'));
    // The identity is stored with its last byte, the CRC the lock sent.
    const int identityCrc = 130000 + 38 + 159 - 8 - 6;
    if (session == QLatin1String("audit") && at == -1 && line == int(Fault::Line::Bus))
        expected[identityCrc] = char(expected[identityCrc] ^ 0x01);
    QCOMPARE(run.data, expected);
    // A garbled reply costs one more exchange, a garbled record the second
    // reading up to the record after it; a device without CRCs only the two
    // its first reply needs to be judged.
    const bool record = session == QLatin1String("audit") && command == 0x8D;
    QVERIFY(run.exchanges > clean.exchanges - (lostRecord >= 0 ? 1 : 0));
    QVERIFY(run.exchanges <=
            clean.exchanges + 2 * qMax(1, int(withoutCrc.size())) + (record ? nth + 2 : 0));
}

// --- Reading again -------------------------------------------------------------

void TestSessions::recovery_data()
{
    // Lock 1 holds 40 records: next-record requests 1..39 bring records 1..39,
    // the 40th "no more records".
    QTest::addColumn<QString>("kind"); // of the fault on a next-record request
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("secondFault"); // a lost reply at this next-record request; 0 none
    QTest::addColumn<QString>("during");  // "new event" or "cancel" when the reading again starts
    QTest::addColumn<bool>("recover");
    QTest::addColumn<QString>("warning"); // after "Done"; empty none
    QTest::addColumn<int>("missing");     // the record the audit lacks; -1 none
    QTest::addColumn<int>("again");       // next-record requests of the second reading; -1 none

    const QString mayBe = QStringLiteral("Record %1 had to be asked for twice: one record may be "
                                         "missing at that place of the audit.");
    const QString is = QStringLiteral("Record %1 is missing: its reply arrived damaged and reading "
                                      "again did not bring it back.");
    // A first-record request may be repeated safely: it starts again.
    QTest::newRow("the first record's reply lost")
        << "first lost" << 1 << 0 << QString() << true << QString() << -1 << -1;
    // The record went by: read again up to the record after it.
    QTest::newRow("a reply lost in the middle")
        << "lost" << 7 << 0 << QString() << true << QString() << -1 << 9;
    QTest::newRow("a reply garbled in the middle")
        << "garbled" << 7 << 0 << QString() << true << QString() << -1 << 9;
    // The lock never heard the request: the second reading agrees.
    QTest::newRow("a request lost")
        << "silent" << 7 << 0 << QString() << true << QString() << -1 << 8;
    QTest::newRow("the last record's reply lost")
        << "lost" << 39 << 0 << QString() << true << QString() << -1 << 40;
    QTest::newRow("the end-of-records reply lost")
        << "lost" << 40 << 0 << QString() << true << QString() << -1 << 40;
    // New events come first in the second reading: lined up by content.
    QTest::newRow("a new event between the readings")
        << "lost" << 7 << 0 << QStringLiteral("new event") << true << QString() << -1 << 10;
    // The second reading itself loses a reply (the fourth of its next-record
    // requests; the first reading took 40): the first stays, as it is known.
    QTest::newRow("a fault during the second reading, reply heard")
        << "garbled" << 7 << 44 << QString() << true << is.arg(8) << 7 << 5;
    QTest::newRow("a fault during the second reading, nothing heard")
        << "lost" << 7 << 44 << QString() << true << mayBe.arg(8) << 7 << 5;
    QTest::newRow("cancel during the second reading")
        << "lost" << 7 << 0 << QStringLiteral("cancel") << true << mayBe.arg(8) << 7 << 0;
    QTest::newRow("no recovery asked for")
        << "lost" << 7 << 0 << QString() << false << mayBe.arg(8) << 7 << -1;
}

void TestSessions::recovery()
{
    QFETCH(QString, kind);
    QFETCH(int, nth);
    QFETCH(int, secondFault);
    QFETCH(QString, during);
    QFETCH(bool, recover);
    QFETCH(QString, warning);
    QFETCH(int, missing);
    QFETCH(int, again);

    auto sim = testSimulation(testInstallation());
    const QVector<Sim::AuditRecord> records = sim->installation().lock(1)->audit;
    InstalledBridge installed(sim.get());
    Fault f;
    f.kind = kind.endsWith(QLatin1String("lost")) ? Fault::LoseReply
             : kind == QLatin1String("garbled")   ? Fault::GarbleByte
                                                  : Fault::Silence;
    f.command = kind.startsWith(QLatin1String("first")) ? 0x2D : 0x8D;
    f.fromExchange = nth;
    f.exchanges = 1;
    f.amount = 5;
    sim->addFault(f);
    if (secondFault) {
        Fault second;
        second.kind = Fault::LoseReply;
        second.command = 0x8D;
        second.fromExchange = secondFault;
        second.exchanges = 1;
        sim->addFault(second);
    }

    AuditRun run;
    run.recover = recover;
    int secondReadingFrom = -1; // exchanges before the second reading
    run.reporter.onReport = [&] {
        if (secondReadingFrom >= 0 || run.reporter.texts.isEmpty() ||
            !run.reporter.texts.last().first.startsWith(QLatin1String("Reading again")))
            return;
        secondReadingFrom = sim->exchanges().size();
        QCOMPARE(run.reporter.texts.last().first,
                 QStringLiteral("Reading again to recover record %1…").arg(nth + 1));
        if (during == QLatin1String("new event"))
            sim->installation().lock(1)->audit.prepend({records.first().time + 60, 2, 7});
        else if (during == QLatin1String("cancel"))
            run.stop = true;
    };
    run.run(0, 1, 0);
    QVERIFY(run.ok);
    QCOMPARE(run.reporter.critical, QStringList());
    QStringList information{Done};
    if (!warning.isEmpty())
        information << warning;
    QCOMPARE(run.reporter.information, information);
    QVector<Sim::AuditRecord> expected = records;
    if (missing >= 0)
        expected.removeAt(missing);
    QCOMPARE(run.audit, auditImageOf(expected, expected.size(), run.audit.size()));

    // The second reading: a first-record request, then as many next-record
    // requests as it took to pass the record after the repeat.
    if (again < 0) {
        QCOMPARE(secondReadingFrom, -1);
        return;
    }
    QVERIFY(secondReadingFrom >= 0);
    const QList<int> sent = busCommands(sim->exchanges().mid(secondReadingFrom), 1);
    QCOMPARE(countOf(sent, 0x8D), again);
    // The progress bar runs over the second reading again.
    QVERIFY(run.reporter.progress.contains(0));
}

void TestSessions::noisyStart_data()
{
    // The lock's first replies garbled on a noisy line at plug-in, then two
    // records later on. Whatever the start, no garbled record is stored.
    QTest::addColumn<QList<int>>("presenceBytes"); // byte garbled in presence replies 1, 2, 3
    QTest::addColumn<bool>("ok");
    // The same damage three times looks like a device without CRCs, until
    // the next three replies pass: checking is on again before the records.
    QTest::newRow("the same byte each time") << QList<int>{-1, -1, -1} << true;
    // Different damage is noise: two failed attempts, no download.
    QTest::newRow("different bytes") << QList<int>{-1, 0, 2} << false;
}

void TestSessions::noisyStart()
{
    QFETCH(QList<int>, presenceBytes);
    QFETCH(bool, ok);
    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    for (int i = 0; i < presenceBytes.size(); ++i) {
        Fault f;
        f.kind = Fault::GarbleByte;
        f.command = 0x26;
        f.fromExchange = i + 1;
        f.exchanges = 1;
        f.amount = presenceBytes[i];
        f.value = 0x04;
        sim->addFault(f);
    }
    for (int nth : {5, 10}) {
        Fault f;
        f.kind = Fault::GarbleByte;
        f.command = 0x8D;
        f.fromExchange = nth;
        f.exchanges = 1;
        f.amount = 4; // the record's day
        f.value = 0x08;
        sim->addFault(f);
    }
    AuditRun run;
    run.run(0, 1, 0);
    QCOMPARE(run.ok, ok);
    if (!ok) {
        QCOMPARE(run.reporter.critical, QStringList{CommunicationError});
        return;
    }
    QCOMPARE(run.reporter.information, QStringList{Done});
    const QVector<Sim::AuditRecord> records = sim->installation().lock(1)->audit;
    QCOMPARE(run.audit, auditImageOf(records, records.size(), run.audit.size()));
}

// --- Fast mode -------------------------------------------------------------------

void TestSessions::fastModeStepsBack_data()
{
    QTest::addColumn<QString>("fault"); // on the 10th next-record reply of lock 1
    QTest::addColumn<bool>("stepsBack");
    QTest::addColumn<bool>("guarded"); // some lock replies ended by their stated length
    QTest::newRow("a clean line") << QString() << false << true;
    // A byte behind a complete reply: this line's replies do not end where
    // they say. The reply counts as lost, and the record is read again.
    QTest::newRow("a trailing byte") << "trailing" << true << true;
    QTest::newRow("a garbled reply") << "garbled" << true << true;
    // Never judged to send CRCs: fast mode never starts.
    QTest::newRow("a lock without CRCs") << "no crc" << false << false;
}

void TestSessions::fastModeStepsBack()
{
    QFETCH(QString, fault);
    QFETCH(bool, stepsBack);
    QFETCH(bool, guarded);
    auto sim = testSimulation(testInstallation());
    InstalledBridge installed(sim.get());
    Fault f;
    f.command = 0x8D;
    f.fromExchange = 10;
    f.exchanges = 1;
    if (fault == QLatin1String("trailing")) {
        f.kind = Fault::ExtendReply;
        f.amount = 1;
        sim->addFault(f);
    } else if (fault == QLatin1String("garbled")) {
        f.kind = Fault::GarbleByte;
        f.amount = 5;
        sim->addFault(f);
    } else if (fault == QLatin1String("no crc")) {
        sim->installation().lock(1)->quirks.crc = Sim::ReplyQuirks::Crc::Constant;
    }
    AuditRun run;
    run.fast = true;
    run.run(0, 1, 0);
    QVERIFY(run.ok);
    QCOMPARE(run.reporter.information, QStringList{Done});
    const QVector<Sim::AuditRecord> records = sim->installation().lock(1)->audit;
    QCOMPARE(run.audit, auditImageOf(records, records.size(), run.audit.size()));
    QCOMPARE(run.reporter.fastModeOffs, stepsBack ? 1 : 0);

    // The quiet after each reply on the wire clock: a guard of 3.5
    // characters (15 ms) after a bus reply that ended by its length, 40 ms
    // after every other one, and always 40 ms after the interface's.
    const QVector<Sim::Exchange> log = sim->exchanges();
    int shortQuiet = 0;
    for (int i = 0; i + 1 < log.size(); ++i) {
        if (log[i].replyEndUs < 0 || log[i + 1].mode != log[i].mode)
            continue;
        const qint64 quietUs = log[i + 1].requestStartUs - log[i].replyEndUs;
        if (log[i].mode == Sim::LineMode::Interface)
            QVERIFY(quietUs >= 40000);
        if (quietUs < 40000) {
            QVERIFY(quietUs >= 14583);
            ++shortQuiet;
        }
    }
    QCOMPARE(shortQuiet > 0, guarded);
}

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
