// Every session against every device behaviour the protocol leaves open: the
// simulated installation plays each variant, and each session must give the
// same result as against our own devices, or the same message.

#include "sessionruns.h"
#include "variants.h"

#include "audit/dallaskeyimage.h"

#include <QtTest>

#include <map>

using namespace SimSupport;

namespace {

// Device address the "audit, keypad" session downloads from, where the lock audit sessions use
// addresses 1 to 5.
constexpr int Keypad = 126;

// What one session produced: its success flag, the bytes it read or wrote, the critical and
// information messages its reporter recorded, and the reporter's withoutCrc list.
struct Outcome
{
    bool ok = false;
    QByteArray data;
    QStringList critical;
    QStringList information;
    QVector<int> withoutCrc;

    // withoutCrc is left out of equality, so a variant whose devices send no usable CRC can still
    // equal the plain run; the test checks withoutCrc on its own, against the variant's name.
    bool operator==(const Outcome &o) const
    {
        return ok == o.ok && data == o.data && critical == o.critical &&
               information == o.information;
    }
};

// The installation every session runs against: the test installation with a
// users-log lock at 2 and a lock without a users log at 4.
Sim::Installation installationFor(LockFamily family)
{
    Sim::Installation inst = testInstallation(family);
    // Index 1 is device 2, the address the "users log" session reads.
    inst.locks[1] = usersLogLock();
    // Index 3 is device 4, the address the "users log, not supported" session reads; its plain run
    // must fail.
    inst.locks[3].usersLogSupported = false;
    return inst;
}

// Each call builds a fresh installation and simulation, so nothing carries over from one row to
// the next. The lock family comes from the session name, key slot 1 is filled with a prepared
// audit key, the variant is applied, and then exactly the matching session runs. Its reporter's
// messages are copied into the outcome.
Outcome runSession(const QString &session, const QString &variant, bool fast = false)
{
    // The prefixes are tested longest-first where they could clash: "audit, two-user Varda lock"
    // matches only the third test. Sessions such as "time lock" or "read key" fall through to the
    // last family.
    const LockFamily family =
        session.startsWith(QLatin1String("audit, Lumo"))       ? LockFamily::Lumo
        : session.startsWith(QLatin1String("audit, Varda"))    ? LockFamily::Varda
        : session.startsWith(QLatin1String("audit, two-user")) ? LockFamily::VardaTwoUser
                                                               : LockFamily::Kestrel;
    Sim::Installation inst = installationFor(family);
    Sim::DallasKey filled = Sim::DallasKey::preparedAuditKey(0x01);
    inst.fillKey(1, filled, Sim::Simulation::demoNow());
    auto sim = testSimulation(inst);
    // "write key" starts from a blank key, so the key memory read back afterwards holds only what
    // the write put there. Every other session sees the filled key.
    sim->interface().key =
        session == QLatin1String("write key") ? Sim::DallasKey::blankAuditKey() : filled;
    // An empty variant is the plain run that every variant is compared against.
    if (!variant.isEmpty())
        Sim::applyVariant(*sim, variant);
    InstalledBridge installed(sim.get());

    Outcome o;
    // Stays null when no branch matches the session name; the check after the branches then stops
    // the run.
    RecordingReporter *reporter = nullptr;
    AuditRun audit;
    TimeLockRun timeLock;
    UsersLogRun usersLog;
    audit.fast = timeLock.fast = usersLog.fast = fast;
    // Declared at function scope, not inside the key branch, so the reporter pointer is still
    // valid when the messages are copied at the end.
    RecordingReporter keyReporter;
    // Several names share device 1 and differ only in the family picked above.
    const struct
    {
        const char *name;
        int device;
    } audits[] = {{"audit, classic lock", 1},       {"audit, 0x6D lock", 2},
                  {"audit, 0x6E lock", 3},          {"audit, empty lock", 4},
                  {"audit, silent to unknown", 5},  {"audit, keypad", Keypad},
                  {"audit, Lumo lock", 1},          {"audit, Varda lock", 1},
                  {"audit, two-user Varda lock", 1}};
    // Names are unique, so at most one entry runs; non-audit sessions skip the whole loop.
    for (const auto &a : audits) {
        if (session != QLatin1String(a.name))
            continue;
        audit.run(int(family), a.device, 0);
        o.ok = audit.ok;
        // The identity as the lock's data, without the moment of the
        // download and without what follows the data (the CRC and any
        // longer reply's bytes).
        o.data = audit.audit + audit.identity.mid(6, 183);
        reporter = &audit.reporter;
    }
    if (session == QLatin1String("time lock")) {
        timeLock.run();
        o.ok = timeLock.ok;
        o.data = timeLock.image;
        reporter = &timeLock.reporter;
    } else if (session == QLatin1String("users log")) {
        usersLog.run(0, 2);
        o.ok = usersLog.ok;
        o.data = usersLog.image;
        reporter = &usersLog.reporter;
    } else if (session == QLatin1String("users log, not supported")) {
        // Sets no data, so both the plain and the variant outcome keep an empty data array for
        // this session.
        usersLog.run(0, 4);
        o.ok = usersLog.ok;
        reporter = &usersLog.reporter;
    } else if (session.endsWith(QLatin1String(" key"))) {
        // The 0x77 fill stays wherever the read writes nothing, so any difference in how much a
        // variant fills shows up in the data comparison.
        QByteArray image(8192, char(0x77));
        auto *b = reinterpret_cast<quint8 *>(image.data());
        UsbLink link;
        StopFlag stop{false};
        if (session == QLatin1String("write key")) {
            DallasKey::buildEmptyKeyImage(0x01, b);
            // 256 is the count buildEmptyKeyImage returns, as tst_dallaskey checks.
            o.ok = writeDallasKey(link, b, 256, stop, keyReporter);
            // The outcome is the simulated key's memory after the write, not the local buffer.
            o.data = sim->interface().key->memory;
        } else {
            o.ok = readDallasKey(link, b, 256, stop, keyReporter);
            o.data = image;
        }
        reporter = &keyReporter;
    }
    // qFatal ends the whole test run, so a misspelt name in sessions() cannot pass silently.
    if (!reporter)
        qFatal("no session %s", qPrintable(session));
    o.critical = reporter->critical;
    o.information = reporter->information;
    o.withoutCrc = reporter->withoutCrc;
    return o;
}

// Built once; each name must match a branch or table entry in runSession.
const QStringList &sessions()
{
    static const QStringList list = {"audit, classic lock",
                                     "audit, 0x6D lock",
                                     "audit, 0x6E lock",
                                     "audit, empty lock",
                                     "audit, silent to unknown",
                                     "audit, keypad",
                                     "audit, Lumo lock",
                                     "audit, Varda lock",
                                     "audit, two-user Varda lock",
                                     "time lock",
                                     "users log",
                                     "users log, not supported",
                                     "read key",
                                     "write key"};
    return list;
}

} // namespace

class TestConformance : public QObject
{
    Q_OBJECT

private slots:
    void sameResultForEveryVariant_data();
    void sameResultForEveryVariant();
};

// Gives 2 × 14 × (1 + number of variants) rows. They are named like "time lock / plain" or "users
// log / no-crc / fast".
void TestConformance::sameResultForEveryVariant_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("fast");
    // Fast mode must come to the same result as the 40 ms rule.
    for (bool fast : {false, true})
        for (const QString &session : sessions())
            for (const QString &variant : QStringList{QString()} + Sim::variantNames())
                QTest::newRow(qPrintable(session + " / " +
                                         (variant.isEmpty() ? QStringLiteral("plain") : variant) +
                                         (fast ? " / fast" : "")))
                    << session << variant << fast;
}

void TestConformance::sameResultForEveryVariant()
{
    QFETCH(QString, session);
    QFETCH(QString, variant);
    QFETCH(bool, fast);
    // Lives across rows, so each session's plain run happens once. Rows run with fast false first
    // and the empty variant first, so the first row of each session is its own plain row.
    static std::map<QString, Outcome> plain;
    if (!plain.count(session)) {
        // The reference always runs with fast false; fast rows must reach the same outcome.
        plain[session] = runSession(session, QString());
        // Our own devices: every session but the refused users log ends well.
        QCOMPARE(plain[session].ok, session != QLatin1String("users log, not supported"));
        QCOMPARE(plain[session].withoutCrc, QVector<int>());
    }
    const Outcome expected = plain[session];
    const Outcome got = runSession(session, variant, fast);
    // The separate comparisons name the first field that differs; the final == also covers the
    // data bytes.
    QCOMPARE(got.critical, expected.critical);
    QCOMPARE(got.information, expected.information);
    QCOMPARE(got.ok, expected.ok);
    QCOMPARE(got.data.size(), expected.data.size());
    QVERIFY(got == expected);
    // Only a device that really sends no usable CRC is named as one.
    const bool crcless = variant == QLatin1String("no-crc") ||
                         variant == QLatin1String("other-seed") ||
                         variant == QLatin1String("trailing");
    if (!crcless)
        QCOMPARE(got.withoutCrc, QVector<int>());
    else if (!session.endsWith(QLatin1String(" key")))
        QVERIFY(!got.withoutCrc.isEmpty());
}

QTEST_GUILESS_MAIN(TestConformance)
#include "tst_conformance.moc"
