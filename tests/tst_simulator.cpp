/*
 * Tests the in-process simulator, mostly through a UsbLink that uses a Simulation as its bridge.
 * smallInstallation builds a keypad, three locks and their audits from known values, and
 * smallSimulation adds one interface whose reader holds a prepared audit key. The Wire functor
 * sends one frame and keeps the link's result. wrappedRead performs the challenge, wrap, read and
 * unwrap sequence of a session, and walkKey checks and lists the blocks of a filled key image. The
 * tests cover line modes, CRC seeds, keypad and lock frames, audit variants, the key reader,
 * injected faults, interface listing and the simulated wire clock.
 */
#include "link/usblink.h"
#include "protocol/crc8.h"
#include "protocol/framecodec.h"
#include "protocol/moduleexchange.h"
#include "simulation.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

using namespace FrameCodec;
using Sim::Fault;
using Sim::Simulation;

Q_DECLARE_METATYPE(Fault::Kind)

namespace {

// A negative n, which transact returns on failure, gives an empty array, so callers can test
// isEmpty() for "no reply".
QByteArray frameOf(const quint8 *data, int n)
{
    return QByteArray(reinterpret_cast<const char *>(data), qMax(n, 0));
}

// One exchange over a link; the reply, or nothing with the result kept.
struct Wire
{
    // Held by reference, so the link must outlive the Wire.
    UsbLink &link;
    // The last transact result: the reply length on success, or a negative code such as
    // UsbLink::NoReply.
    int result = 0;
    QByteArray operator()(const QByteArray &request)
    {
        quint8 reply[256];
        result = link.transact(reinterpret_cast<const quint8 *>(request.constData()),
                               request.size(), reply, sizeof reply);
        return frameOf(reply, result);
    }
};

QByteArray keypadInfo(quint8 seed = 0x15)
{
    // The capacity passed to the builder is the buffer's size: 4 bytes here, 3 in keyStatus.
    quint8 f[4];
    return frameOf(f, buildKeypadInfoRequest(f, 4, seed));
}

QByteArray keyStatus()
{
    quint8 f[3];
    return frameOf(f, buildKeyStatusRequest(f, 3));
}

Sim::AuditRecord record(int day, int hour, quint8 event, quint8 user)
{
    // Minutes and seconds are always zero, and the month is always March 2024.
    return {Sim::deviceTime(2024, 3, day, hour, 0, 0), event, user};
}

// A small installation whose every byte the tests know.
Sim::Installation smallInstallation(LockFamily family = LockFamily::Kestrel)
{
    Sim::Installation inst;
    inst.family = family;
    inst.keypad.firmwareLevel = 18;
    inst.keypad.setIdentityText("KP1 v1.23 ABCDEFG12/05/17");
    // Page 1 holds 112 bytes of i * 7, which wraps past 255 (i = 40 gives 280, stored as 24).
    // Because 7 is odd, all 112 values differ, so a read from the wrong offset cannot match.
    QByteArray page1;
    for (int i = 0; i < 112; ++i)
        page1.append(char(i * 7));
    inst.keypad.setMemory(1, 0, page1);
    // Page 6 is 155 bytes long, so the 55-byte read at offset 100 in wrappedReadRoundTrip ends on
    // its last byte.
    inst.keypad.setMemory(6, 0, QByteArray(155, '\x11'));
    inst.keypad.audit = {record(9, 10, 58, 0)};

    Sim::Lock classic;
    classic.address = 1;
    classic.serialNumber = "K12345678";
    classic.name = "ALPHA";
    classic.firmwareVersion = "2.10";
    classic.timeDelayMinutes = 7;
    classic.openWindowMinutes = 3;
    // 104 slot characters. The identity reply carries them from byte 55, so slot 103 lands at byte
    // 158.
    classic.userSlots = QByteArray(104, '0');
    classic.userSlots[0] = '5';
    classic.userSlots[1] = '4';
    classic.userSlots[103] = 'C';
    // Newest first: days 5, 4 and 3. auditVariants checks the first and the last of these in their
    // reply form.
    classic.audit = {record(5, 12, 5, 3), record(4, 11, 8, 3), record(3, 10, 249, 85)};
    classic.usersLogSupported = false;

    // v6d and v6e start as copies of the classic lock, so they share its serial number, name,
    // slots and audit unless changed.
    Sim::Lock v6d = classic;
    v6d.address = 2;
    v6d.supports6D = true;
    v6d.usersLogSupported = true;
    v6d.usersLog[7] = {true, 0x01, 1, Sim::deviceTime(2024, 6, 15, 14, 5, 9)};

    Sim::Lock v6e = classic;
    v6e.address = 3;
    v6e.supports6D = true;
    v6e.supports6E = true;
    // With no records, this lock's first audit reply is already "no more records" (0x80).
    v6e.audit.clear();

    inst.locks = {classic, v6d, v6e};
    return inst;
}

std::unique_ptr<Simulation> smallSimulation(LockFamily family = LockFamily::Kestrel)
{
    auto sim = std::make_unique<Simulation>();
    sim->addInstallation(smallInstallation(family));
    Sim::UsbInterface usb;
    // fillKey accepts a prepared audit key and refuses a blank audit key and a key of another
    // family.
    usb.key = Sim::DallasKey::preparedAuditKey(0x21);
    sim->addInterface(usb, 0);
    return sim;
}

// Reads `count` bytes of keypad memory the way sessions do: challenge,
// wrap at 19200 baud, send at 2400 baud, unwrap at 19200 baud. Returns the
// bytes, or nothing with `why` saying where it stopped.
QByteArray wrappedRead(UsbLink &link, quint8 seed, int page, int offset, int count,
                       QString *why = nullptr)
{
    Wire wire{link};
    // Opens the bus line, 2400 baud with DTR inactive; wrapExchange and unwrapExchange change the
    // line themselves.
    if (!link.open(0, false, 2400))
        return {};
    quint8 f[256];
    const QByteArray challengeReply = wire(frameOf(f, buildChallengeRequest(f, 256, seed)));
    // A usable challenge reply has at least 7 bytes and code 0xA2 at byte 2. `challenge` points
    // into challengeReply, which stays unchanged until the unwrap.
    if (challengeReply.size() < 7 || quint8(challengeReply[2]) != 0xA2) {
        if (why)
            *why = QStringLiteral("challenge");
        return {};
    }
    const auto *challenge = reinterpret_cast<const quint8 *>(challengeReply.constData()) + 3;
    int n = buildReadMemoryRequest(f, 256, quint8(page), quint8(offset), quint8(count), seed);
    n = wrapExchange(link, f, n, challenge, seed, false);
    QByteArray reply = wire(frameOf(f, n));
    // A short reply or a wrong code stops the read; `why` records wire.result so that silence can
    // be told from a bad reply.
    if (reply.size() < 8 || quint8(reply[2]) != 0xB4) {
        if (why)
            *why = QStringLiteral("read %1").arg(wire.result);
        return {};
    }
    quint8 r[256];
    memcpy(r, reply.constData(), size_t(reply.size()));
    // The unwrap works in place on the copy in r and must return the whole reply length.
    if (unwrapExchange(link, r, reply.size(), challenge, seed, false) != reply.size()) {
        if (why)
            *why = QStringLiteral("unwrap");
        return {};
    }
    return frameOf(r + 7, count);
}

// The data image of a raw key image: the 126 data bytes of each block.
QByteArray dataImage(const QByteArray &raw)
{
    // 64 raw blocks of 128 bytes (8192 bytes) give 64 × 126 = 8064 data bytes; the last two bytes
    // of each block are dropped.
    QByteArray data;
    for (int k = 0; k < 64; ++k)
        data += raw.mid(128 * k, 126);
    return data;
}

// Walks a filled key image: checks every written block's check word and
// lists the typed blocks as "offset:type:length:device".
QStringList walkKey(const QByteArray &raw, QString *error)
{
    QByteArray data;
    for (int k = 0; k < 64; ++k) {
        const QByteArray block = raw.mid(128 * k, 128);
        // A block of all 0x55 counts as unwritten, and the walk stops at the first such block.
        if (block == QByteArray(128, char(0x55)))
            break;
        // Adds up the block's 64 big-endian 16-bit words. Only the low 16 bits are checked, and
        // they must be 0xFFFF or 0.
        quint32 sum = 0;
        for (int i = 0; i < 128; i += 2)
            sum += quint32(quint8(block[i])) << 8 | quint8(block[i + 1]);
        if (quint16(sum) != 0xFFFF && quint16(sum) != 0) {
            *error = QStringLiteral("check word of block %1").arg(k);
            return {};
        }
        data += block.left(126);
    }
    // Zero padding up to 8192 bytes means a walk that runs past the written blocks reads a zero
    // type, which it takes as the end mark.
    data.append(QByteArray(8192 - data.size(), '\0'));
    QStringList blocks;
    // Typed blocks start at data offset 32, after the header that fillKey keeps.
    int p = 32;
    while (p + 1 < data.size()) {
        if (data[p] != '\0') {
            *error = QStringLiteral("block at %1 does not start with zero").arg(p);
            return blocks;
        }
        const int type = quint8(data[p + 1]);
        if (type == 0x00) {
            blocks << QStringLiteral("%1:end").arg(p);
            return blocks;
        }
        if (type == 0x40) {
            blocks << QStringLiteral("%1:time").arg(p);
            // A 0x40 block has no length field and is always 10 bytes long: 32 + 10 = 42 in
            // fillKey.
            p += 10;
            continue;
        }
        // Any other block has a big-endian length in bytes 2 and 3 and a device byte at 4, and the
        // next block starts 4 + length later. For example, "42:42:85:1" is followed by a block at
        // 42 + 4 + 85 = 131.
        const int length = quint8(data[p + 2]) << 8 | quint8(data[p + 3]);
        blocks << QStringLiteral("%1:%2:%3:%4")
                      .arg(p)
                      .arg(type, 2, 16, QLatin1Char('0'))
                      .arg(length)
                      .arg(quint8(data[p + 4]));
        p += 4 + length;
    }
    *error = QStringLiteral("no end mark");
    // Reached only when the data runs out before an end mark.
    return blocks;
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void lineModes_data();
    void lineModes();
    void onlyTheFamilySeedIsAnswered_data();
    void onlyTheFamilySeedIsAnswered();
    void keypadFrames();
    void wrappedReadRoundTrip_data();
    void wrappedReadRoundTrip();
    void wrappedReadRefusals_data();
    void wrappedReadRefusals();
    void lockIdentityAndPresence();
    void auditVariants_data();
    void auditVariants();
    void unknownCommandSilence();
    void usersLog();
    void keyReader();
    void fillKey();
    void faults_data();
    void faults();
    void faultFilters();
    void lineFaultsOnReplies_data();
    void lineFaultsOnReplies();
    void unplugAndInterfaces();
    void wireClock();
    void realTimePacing();
    void workerThreadRoundTrip();
    void demoInstallation();
};

void TestSimulator::lineModes_data()
{
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("busAnswered");
    QTest::addColumn<bool>("interfaceAnswered");
    // Only 2400 baud with DTR inactive reaches the bus, and only 19200 baud with DTR active
    // reaches the interface. Every other combination, 9600 included, is answered by neither.
    QTest::newRow("2400, DTR inactive") << false << 2400 << true << false;
    QTest::newRow("2400, DTR active") << true << 2400 << false << false;
    QTest::newRow("19200, DTR active") << true << 19200 << false << true;
    QTest::newRow("19200, DTR inactive") << false << 19200 << false << false;
    QTest::newRow("9600, DTR active") << true << 9600 << false << false;
}

void TestSimulator::lineModes()
{
    QFETCH(bool, dtr);
    QFETCH(int, baud);
    QFETCH(bool, busAnswered);
    QFETCH(bool, interfaceAnswered);
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, dtr, baud));
    Wire wire{link};
    // Keypad info probes the bus and key status probes the interface. An unanswered frame must
    // show as NoReply, not as another error.
    QCOMPARE(!wire(keypadInfo()).isEmpty(), busAnswered);
    if (!busAnswered)
        QCOMPARE(wire.result, int(UsbLink::NoReply));
    QCOMPARE(!wire(keyStatus()).isEmpty(), interfaceAnswered);
}

void TestSimulator::onlyTheFamilySeedIsAnswered_data()
{
    QTest::addColumn<int>("family");
    QTest::newRow("Kestrel") << 0;
    QTest::newRow("Lumo") << 1;
    QTest::newRow("Varda") << 2;
    QTest::newRow("Varda two users") << 3;
}

void TestSimulator::onlyTheFamilySeedIsAnswered()
{
    QFETCH(int, family);
    // The row value serves both as the LockFamily and as the index into CrcSeed::SearchOrder of
    // the only seed that this family answers.
    auto sim = smallSimulation(LockFamily(family));
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    // Every seed is tried with keypad info and with presence at lock 1, and only the family's own
    // seed gets replies.
    for (quint8 seed : CrcSeed::SearchOrder) {
        const bool own = seed == CrcSeed::SearchOrder[family];
        quint8 f[8];
        QCOMPARE(!wire(keypadInfo(seed)).isEmpty(), own);
        QCOMPARE(!wire(frameOf(f, buildPresenceRequest(f, 8, 1, seed))).isEmpty(), own);
    }
    // A frame whose length byte lies is not answered either.
    QByteArray lying = keypadInfo(CrcSeed::SearchOrder[family]);
    // The length byte is set to 5 and the CRC at byte 3 is recomputed over bytes 0 to 2. The CRC
    // is therefore right and only the length is wrong.
    lying[1] = 5;
    lying[3] = char(
        crc8(reinterpret_cast<const quint8 *>(lying.constData()), 3, CrcSeed::SearchOrder[family]));
    QVERIFY(wire(lying).isEmpty());
}

void TestSimulator::keypadFrames()
{
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    const QByteArray info = wire(keypadInfo());
    QCOMPARE(info.size(), 10);
    QCOMPARE(quint8(info[2]), quint8(0xA4));
    // Byte 7 is the firmware level, 18 in smallInstallation.
    QCOMPARE(int(info[7]), 18);
    const QByteArray first = wire(frameOf(f, buildChallengeRequest(f, 8, 0x15)));
    const QByteArray second = wire(frameOf(f, buildChallengeRequest(f, 8, 0x15)));
    QCOMPARE(first.size(), 8);
    QCOMPARE(quint8(first[2]), quint8(0xA2));
    QVERIFY(first.mid(3, 4) != second.mid(3, 4)); // a fresh challenge every time
    // The keypad keeps only the latest challenge, the second one, and the session stays open until
    // end session.
    QCOMPARE(sim->installation().keypad.challenge.data()[0], quint8(second[3]));
    QVERIFY(sim->installation().keypad.sessionOpen);
    const QByteArray end = wire(frameOf(f, buildEndSessionRequest(f, 8, 0x15)));
    QCOMPARE(quint8(end[2]), quint8(0xB0));
    QVERIFY(!sim->installation().keypad.sessionOpen);
    // Replies carry the family's CRC.
    for (const QByteArray &r : {info, first, end})
        QCOMPARE(crc8(reinterpret_cast<const quint8 *>(r.constData()), r.size(), 0x15), quint8(0));
    // The keypad's own audit.
    const QByteArray audit =
        wire(frameOf(f, buildAuditFirstRequest(f, 8, 0x7E, AuditVariant::Classic, 0x15)));
    // The keypad's audit is asked for at address 0x7E. Record (day 9, hour 10, event 58, user 0)
    // reads 0x18 (2024 − 2000), 03, 09, 0a, minute 00, second 00, event 0x3a, user 00. With one
    // record, the next request already gets 0x80.
    QCOMPARE(audit.mid(2, 8).toHex(), QByteArray("1803090a00003a00"));
    QCOMPARE(
        quint8(wire(frameOf(f, buildAuditNextRequest(f, 8, 0x7E, AuditVariant::Classic, 0x15)))[1]),
        quint8(0x80));
}

void TestSimulator::wrappedReadRoundTrip_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    // Each read ends on a page edge or inside a page: 60 + 52 = 112 and 100 + 55 = 155, the sizes
    // that smallInstallation gives pages 1 and 6.
    QTest::newRow("identity text") << 0 << 0xF0 << 0 << 32;
    QTest::newRow("day table 1, second part") << 0 << 1 << 60 << 52;
    QTest::newRow("daylight saving, long block") << 0 << 6 << 100 << 55;
    QTest::newRow("Lumo access code") << 1 << 1 << 0 << 60;
    QTest::newRow("Varda access code") << 3 << 6 << 0 << 50;
}

void TestSimulator::wrappedReadRoundTrip()
{
    QFETCH(int, family);
    QFETCH(int, page);
    QFETCH(int, offset);
    QFETCH(int, count);
    auto sim = smallSimulation(LockFamily(family));
    UsbLink link(sim.get());
    const quint8 seed = CrcSeed::SearchOrder[family];
    QString why;
    const QByteArray data = wrappedRead(link, seed, page, offset, count, &why);
    QVERIFY2(!data.isEmpty(), qPrintable(why));
    QCOMPARE(data, sim->installation().keypad.memory(page, offset, count));
    if (page == 0xF0)
        QCOMPARE(data.left(25), QByteArray("KP1 v1.23 ABCDEFG12/05/17"));
    // On the bus the data travelled transformed, never in the clear.
    const QVector<Sim::Exchange> log = sim->exchanges();
    // The read is the first bus exchange whose request has 0xB4 at byte 2. Its reply is count + 8
    // bytes, and its data bytes must differ from the unwrapped data.
    const auto read = std::find_if(log.begin(), log.end(), [](const Sim::Exchange &e) {
        return e.mode == Sim::LineMode::Bus && quint8(e.request[2]) == 0xB4;
    });
    QVERIFY(read != log.end());
    QCOMPARE(read->reply.size(), count + 8);
    QVERIFY(read->reply.mid(7, count) != data);
    // The session is back on the bus after the module exchanges.
    QCOMPARE(sim->lineMode(0), Sim::LineMode::Bus);
}

void TestSimulator::wrappedReadRefusals_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("no session") << "no session";
    QTest::newRow("stale challenge") << "stale";
    QTest::newRow("after end of session") << "ended";
    QTest::newRow("not wrapped") << "plain";
    QTest::newRow("wrong access code") << "code";
    QTest::newRow("page that does not exist") << "page";
    QTest::newRow("too many bytes") << "count";
    QTest::newRow("other module code") << "module";
}

void TestSimulator::wrappedReadRefusals()
{
    QFETCH(QString, case_);
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[256];
    // Every case fetches a challenge first. The cases differ only in what is done to the session,
    // the installation or the frame before the read goes out.
    const QByteArray challengeReply = wire(frameOf(f, buildChallengeRequest(f, 256, 0x15)));
    const auto *challenge = reinterpret_cast<const quint8 *>(challengeReply.constData()) + 3;
    if (case_ == "no session")
        sim->installation().keypad.sessionOpen = false;
    if (case_ == "module")
        sim->installation().moduleCode = {1, 2, 3, 4};

    int page = 1, count = 60;
    if (case_ == "page")
        page = 7;
    if (case_ == "count")
        count = 65;
    // Page 7 was never filled; a count of 60 is accepted elsewhere, and 65 is refused here.
    int n = buildReadMemoryRequest(f, 256, quint8(page), 0, quint8(count), 0x15);
    if (case_ == "code") {
        // Bytes 4 to 6 are replaced, and the CRC at byte 10 is recomputed over bytes 0 to 9, so
        // only the access code is wrong.
        f[4] = 0x4E; // the access code of the other families
        f[5] = 0x27;
        f[6] = 0xB9;
        f[10] = crc8(f, 10, 0x15);
    }
    // The "plain" case sends the read unwrapped. Every other case wraps it with the first
    // challenge, and wrapping must keep the frame length.
    if (case_ != "plain")
        QCOMPARE(wrapExchange(link, f, n, challenge, 0x15, false), n);
    // Side frames are built at f + 100 so the wrapped read at f stays intact. A new challenge
    // makes the wrapped frame stale, and end session closes the session.
    if (case_ == "stale")
        wire(frameOf(f + 100, buildChallengeRequest(f + 100, 8, 0x15)));
    if (case_ == "ended")
        wire(frameOf(f + 100, buildEndSessionRequest(f + 100, 8, 0x15)));
    QVERIFY(wire(frameOf(f, n)).isEmpty());
    QCOMPARE(wire.result, int(UsbLink::NoReply));
}

void TestSimulator::lockIdentityAndPresence()
{
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    QCOMPARE(quint8(wire(frameOf(f, buildPresenceRequest(f, 8, 2, 0x15)))[1]), quint8(0x2A));
    // The locks have addresses 1 to 3, so presence at 4 goes unanswered.
    QVERIFY(wire(frameOf(f, buildPresenceRequest(f, 8, 4, 0x15))).isEmpty()); // no lock 4
    const QByteArray id = wire(frameOf(f, buildIdentityRequest(f, 8, 1, 0x15)));
    QCOMPARE(id.size(), 160);
    // Where the audit download and the identity panel expect the fields.
    QCOMPARE(id.mid(8, 9), QByteArray("K12345678"));
    QCOMPARE(id.mid(19, 5), QByteArray("ALPHA"));
    QCOMPARE(id.mid(27, 4), QByteArray("2.10"));
    // Time delay 7 and open window 3, each as two ASCII digits.
    QCOMPARE(id.mid(33, 2), QByteArray("07"));
    QCOMPARE(id.mid(36, 2), QByteArray("03"));
    QCOMPARE(id.mid(55, 104), sim->installation().lock(1)->userSlots);
    QCOMPARE(id.mid(55, 2), QByteArray("54"));
    // Byte 158 is slot 103 (55 + 103), which smallInstallation set to 'C'.
    QCOMPARE(id.at(158), 'C');
}

void TestSimulator::auditVariants_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("status"); // byte 1 of the first reply, -1 for the 0x8A answer
    QTest::addColumn<int>("records");
    // A lock answers the classic request and the variants it supports, and gives the 0x8A reply to
    // any other variant. Lock 2 inherited the classic lock's three records, and lock 3 has none.
    QTest::newRow("classic lock, 0x2D") << 1 << int(AuditVariant::Classic) << 11 << 3;
    QTest::newRow("classic lock, 0x6D") << 1 << int(AuditVariant::Variant6D) << -1 << 0;
    QTest::newRow("classic lock, 0x6E") << 1 << int(AuditVariant::Variant6E) << -1 << 0;
    QTest::newRow("0x6D lock, 0x6E") << 2 << int(AuditVariant::Variant6E) << -1 << 0;
    QTest::newRow("0x6D lock, 0x6D") << 2 << int(AuditVariant::Variant6D) << 0xAC << 3;
    QTest::newRow("0x6D lock, 0x2D") << 2 << int(AuditVariant::Classic) << 11 << 3;
    QTest::newRow("0x6E lock without records, 0x6E")
        << 3 << int(AuditVariant::Variant6E) << 0x80 << 0;
    QTest::newRow("0x6E lock without records, 0x2D")
        << 3 << int(AuditVariant::Classic) << 0x80 << 0;
}

void TestSimulator::auditVariants()
{
    QFETCH(int, address);
    QFETCH(int, variant);
    QFETCH(int, status);
    QFETCH(int, records);
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    const AuditVariant v = AuditVariant(variant);
    QByteArray reply = wire(frameOf(f, buildAuditFirstRequest(f, 8, quint8(address), v, 0x15)));
    QVERIFY(!reply.isEmpty());
    if (status < 0) {
        // For rows with status -1 only the 0x8A code is checked; no records are read.
        QCOMPARE(quint8(reply[2]), quint8(0x8A));
        return;
    }
    QCOMPARE(int(quint8(reply[1])), status);
    // The records, newest first, until "no more records".
    QByteArrayList got;
    // Each record reply is 11 bytes with 8 record bytes from offset 2. The loop ends when byte 1
    // is 0x80.
    while (quint8(reply[1]) != 0x80) {
        QCOMPARE(reply.size(), 11);
        got << reply.mid(2, 8);
        reply = wire(frameOf(f, buildAuditNextRequest(f, 8, quint8(address), v, 0x15)));
        QVERIFY(!reply.isEmpty());
    }
    QCOMPARE(got.size(), records);
    if (records)
        QCOMPARE(got.first().toHex(), QByteArray("1803050c00000503"));
    if (records)
        QCOMPARE(got.last().toHex(), QByteArray("1803030a0000f955"));
}

void TestSimulator::unknownCommandSilence()
{
    auto sim = smallSimulation();
    // With this flag cleared, the classic lock stays silent at a 6E request, where auditVariants
    // got 0x8A.
    sim->installation().lock(1)->refuseUnknownCommands = false;
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    QVERIFY(
        wire(frameOf(f, buildAuditFirstRequest(f, 8, 1, AuditVariant::Variant6E, 0x15))).isEmpty());
    // Still "not compatible" for the users log: that answer is the firmware's own.
    QCOMPARE(quint8(wire(frameOf(f, buildUsersLogSlotRequest(f, 8, 1, 0, 0x15)))[2]), quint8(0x8A));
}

void TestSimulator::usersLog()
{
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    const QByteArray entry = wire(frameOf(f, buildUsersLogSlotRequest(f, 8, 2, 7, 0x15)));
    QCOMPARE(entry.size(), 11);
    // Year, month, day, hour, minute, second, status, installer.
    QCOMPARE(entry.mid(2, 8).toHex(), QByteArray("18060f0e05090101"));
    // Slot 8 is empty: byte 1 is 0x80, not the unsupported code. Lock 1 has usersLogSupported
    // false and gets 0x8A.
    const QByteArray empty = wire(frameOf(f, buildUsersLogSlotRequest(f, 8, 2, 8, 0x15)));
    QCOMPARE(quint8(empty[1]), quint8(0x80));
    QVERIFY(quint8(empty[2]) != 0x8A);
    const QByteArray notSupported = wire(frameOf(f, buildUsersLogSlotRequest(f, 8, 1, 7, 0x15)));
    QCOMPARE(quint8(notSupported[2]), quint8(0x8A));
}

void TestSimulator::keyReader()
{
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, true, 19200));
    Wire wire{link};
    quint8 f[64];

    // An audit key: registration number with family 0x0C and a valid CRC.
    QByteArray status = wire(keyStatus());
    QCOMPARE(status.size(), 11);
    QCOMPARE(quint8(status[2]), quint8(0x0C));
    // The 8-byte registration number from byte 2 carries its own CRC with seed 0, so the CRC over
    // all 8 bytes is zero.
    QCOMPARE(crc8(reinterpret_cast<const quint8 *>(status.constData()) + 2, 8, 0), quint8(0));

    const QByteArray first = wire(frameOf(f, buildKeyReadRequest(f, 64, 0)));
    // A block read returns 35 bytes, with 32 bytes of memory from offset 2.
    QCOMPARE(first.size(), 35);
    QCOMPARE(first.mid(2, 13).toHex(), QByteArray("41554454210100205534010103"));

    QByteArray block(32, '\0');
    for (int i = 0; i < 32; ++i)
        block[i] = char(0xA0 + i);
    // 0x1FE0 is 8160, so this 32-byte write fills the memory up to its last byte, 8191.
    const QByteArray written = wire(
        frameOf(f, buildKeyWriteRequest(f, 64, 0x1FE0,
                                        reinterpret_cast<const quint8 *>(block.constData()), 32)));
    QCOMPARE(written.size(), 3);
    QCOMPARE(sim->interface().key->memory.mid(0x1FE0, 32), block);
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 64, 0x1FE0))).mid(2, 32), block);
    // Reading past the end of the memory is refused.
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 64, 0x1FF0))).size(), 4);

    // A button of another family: present, but its memory cannot be moved.
    sim->interface().key = Sim::DallasKey::otherFamily(0x01);
    status = wire(keyStatus());
    QCOMPARE(status.size(), 11);
    QCOMPARE(quint8(status[2]), quint8(0x01));
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 64, 0))).size(), 4);

    // No key at all.
    sim->interface().key.reset();
    QCOMPARE(wire(keyStatus()).size(), 4);
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 64, 0))).size(), 4);
    // With no key, the write gets anything but the 3-byte acknowledgement.
    QVERIFY(wire(frameOf(f, buildKeyWriteRequest(
                                f, 64, 0, reinterpret_cast<const quint8 *>(block.constData()), 32)))
                .size() != 3);
}

void TestSimulator::fillKey()
{
    const Sim::Installation inst = smallInstallation();
    Sim::DallasKey key = Sim::DallasKey::preparedAuditKey(0x01);
    const QByteArray header = key.memory.left(32);
    QVERIFY(inst.fillKey(1, key, Sim::deviceTime(2024, 6, 14, 17, 45, 30)));
    QString error;
    const QStringList blocks = walkKey(key.memory, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Download time at 32, lock identity at 42 (L = 85), keypad audit (one
    // record), lock audit (three records), end mark.
    QCOMPARE(blocks,
             QStringList({"32:time", "42:42:85:1", "131:41:7:126", "142:41:19:1", "165:end"}));
    QCOMPARE(key.memory.left(32), header); // the header is kept
    // The download time at 36 reads 18 06 0e 11 2d 1e, that is 2024 − 2000, June, 14, 17:45:30.
    QCOMPARE(key.memory.mid(36, 6).toHex(), QByteArray("18060e112d1e"));
    // Lock fields at the fixed image offsets (all inside the first block,
    // where raw and data offsets agree): text from 47, time delay 109, open
    // window 110, user states of slots 0..3 at 116 (slot 0 installed, 1
    // disabled, 2 and 3 absent).
    QCOMPARE(key.memory.mid(47 + 3, 9), QByteArray("K12345678"));
    QCOMPARE(key.memory.mid(47 + 13, 5), QByteArray("ALPHA"));
    QCOMPARE(key.memory.mid(47 + 21, 4), QByteArray("2.10"));
    QCOMPARE(int(key.memory[109]), 7);
    QCOMPARE(int(key.memory[110]), 3);
    QCOMPARE(int(quint8(key.memory[116])), 0b11110100);
    QCOMPARE(int(quint8(key.memory[117])), 0xFF);
    // A six-byte record: seconds since 2000 (big-endian), event, user.
    const qint64 t = Sim::deviceTime(2024, 3, 5, 12, 0, 0);
    // The lock audit block starts at 142, with its device byte at 146 and the newest record at
    // 147. That lies past the first block's 126 data bytes, so the data image is read instead of
    // the raw one.
    QCOMPARE(dataImage(key.memory).mid(147, 6).toHex(),
             (QByteArray::number(t, 16).rightJustified(8, '0') + "0503"));
    // Only the first two blocks are written (165 data bytes fit in 252), and the other 7936 bytes
    // stay 0x55.
    QVERIFY(key.memory.mid(256) == QByteArray(8192 - 256, char(0x55)));

    // A lock only fills a prepared audit key.
    Sim::DallasKey blank = Sim::DallasKey::blankAuditKey();
    QVERIFY(!inst.fillKey(1, blank, 0));
    Sim::DallasKey other = Sim::DallasKey::otherFamily();
    QVERIFY(!inst.fillKey(1, other, 0));
    // There is no lock 4.
    QVERIFY(!inst.fillKey(4, key, 0));
}

void TestSimulator::faults_data()
{
    QTest::addColumn<Fault::Kind>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QList<int>>("results"); // of three keypad-info exchanges
    QTest::newRow("silence from the second")
        << Fault::Silence << 2 << 0 << QList<int>{10, -123, -123};
    QTest::newRow("truncated second reply")
        << Fault::TruncateReply << 2 << 3 << QList<int>{10, 3, 10};
    // What is still on the wire after the link gave up runs into the next
    // reply: the rest of the over-long reply (53 bytes), the late reply.
    QTest::newRow("over-long reply") << Fault::ExtendReply << 1 << 300 << QList<int>{-124, 63, 10};
    QTest::newRow("reply after the read timeout")
        << Fault::LateReply << 1 << 900 << QList<int>{-123, 20, 10};
    // Pulled out while the reply is awaited: the read fails, and from then on
    // the first operation of an exchange, the flush.
    QTest::newRow("unplugged at the second")
        << Fault::Unplug << 2 << 0 << QList<int>{10, -122, -120};
}

void TestSimulator::faults()
{
    QFETCH(Fault::Kind, kind);
    QFETCH(int, from);
    QFETCH(int, amount);
    QFETCH(QList<int>, results);
    auto sim = smallSimulation();
    Fault fault;
    fault.kind = kind;
    fault.fromExchange = from;
    fault.amount = amount;
    // Silence and Unplug stay in force once they start; the other kinds hit just one exchange.
    if (kind != Fault::Silence && kind != Fault::Unplug)
        fault.exchanges = 1;
    sim->addFault(fault);
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    QList<int> got;
    // Three keypad info exchanges, each keeping the raw result instead of the reply.
    for (int i = 0; i < 3; ++i) {
        wire(keypadInfo());
        got << wire.result;
    }
    QCOMPARE(got, results);
    // After an unplug, the device is gone from the simulation and from the interface list, and
    // opening it fails.
    if (kind == Fault::Unplug) {
        QCOMPARE(sim->deviceCount(), 0);
        QVERIFY(UsbLink::listInterfaces().isEmpty());
        QVERIFY(!link.open(0, false, 2400));
    }
}

void TestSimulator::lineFaultsOnReplies_data()
{
    QTest::addColumn<Fault::Kind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fixCrc");
    QTest::addColumn<int>("changedByte"); // of the 11-byte record reply; -1 none
    QTest::addColumn<bool>("crcGood");
    QTest::addColumn<int>("nextRecord"); // the record the following request gets

    // A request lost on the way: the lock never moved on.
    QTest::newRow("request lost") << Fault::Silence << 0 << -1 << false << -1 << true << 1;
    // A reply lost on the way back: the lock did move on.
    QTest::newRow("reply lost") << Fault::LoseReply << 0 << -1 << false << -1 << true << 2;
    QTest::newRow("one bit of a data byte")
        << Fault::GarbleByte << 5 << 0x04 << false << 5 << false << 2;
    QTest::newRow("the CRC byte, counted from the end")
        << Fault::GarbleByte << -1 << -1 << false << 10 << false << 2;
    QTest::newRow("a byte set, the CRC made again")
        << Fault::SetReplyByte << 9 << 0x42 << true << 9 << true << 2;
}

void TestSimulator::lineFaultsOnReplies()
{
    QFETCH(Fault::Kind, kind);
    QFETCH(int, amount);
    QFETCH(int, value);
    QFETCH(bool, fixCrc);
    QFETCH(int, changedByte);
    QFETCH(bool, crcGood);
    QFETCH(int, nextRecord);

    auto sim = smallSimulation();
    Fault fault;
    fault.kind = kind;
    // The fault hits the next-record requests and not the first-record request, as the whole first
    // reply shows. With exchanges = 1, only the earlier of the two next-record requests is
    // faulted.
    fault.command = 0x8D;
    fault.exchanges = 1;
    fault.amount = amount;
    fault.value = value;
    fault.fixCrc = fixCrc;
    sim->addFault(fault);
    quint8 f[8];
    auto ask = [&](int length) {
        // respond() is called without a UsbLink and returns the bytes the device puts on the line.
        return sim->respond(0, frameOf(f, length), Sim::LineMode::Bus).bytes;
    };
    const QByteArray first = ask(buildAuditFirstRequest(f, 8, 1, AuditVariant::Classic, 0x15));
    const QVector<Sim::AuditRecord> &audit = sim->installation().lock(1)->audit;
    const QByteArray faulted = ask(buildAuditNextRequest(f, 8, 1, AuditVariant::Classic, 0x15));
    const QByteArray next = ask(buildAuditNextRequest(f, 8, 1, AuditVariant::Classic, 0x15));
    QCOMPARE(first.size(), 11);

    if (kind == Fault::Silence || kind == Fault::LoseReply) {
        QVERIFY(faulted.isEmpty());
    } else {
        QCOMPARE(faulted.size(), 11);
        const auto *b = reinterpret_cast<const quint8 *>(faulted.constData());
        QCOMPARE(crc8(b, 10, 0x15) == b[10], crcGood);
    }
    // Which record the device handed out next tells whether it moved on.
    const QByteArray expectedNext = next.mid(2, 8);
    // The audit has three records, newest first. nextRecord 1 means the lock did not move past the
    // faulted record, and 2 means it did.
    QVERIFY(audit.size() > 2);
    const QDateTime t = Sim::toDateTime(audit[nextRecord].time);
    // Byte 0 of a record is year − 2000 and byte 6 is its event.
    QCOMPARE(int(quint8(expectedNext[0])), t.date().year() - 2000);
    QCOMPARE(int(quint8(expectedNext[6])), int(audit[nextRecord].event));
    if (changedByte >= 0) {
        // Against the same reply unfaulted, asked of a fresh installation.
        auto clean = smallSimulation();
        clean->respond(0, frameOf(f, buildAuditFirstRequest(f, 8, 1, AuditVariant::Classic, 0x15)),
                       Sim::LineMode::Bus);
        const QByteArray good =
            clean
                ->respond(0,
                          frameOf(f, buildAuditNextRequest(f, 8, 1, AuditVariant::Classic, 0x15)),
                          Sim::LineMode::Bus)
                .bytes;
        QList<int> differing;
        for (int i = 0; i < 10; ++i) // the CRC byte follows from the others
            if (good[i] != faulted[i])
                differing << i;
        QCOMPARE(differing, changedByte < 10 ? QList<int>{changedByte} : QList<int>());
        // In the CRC row only byte 10 differs, with one bit flipped.
        if (changedByte == 10)
            QCOMPARE(quint8(faulted[10]), quint8(good[10] ^ 0x10));
    }
}

void TestSimulator::faultFilters()
{
    auto sim = smallSimulation();
    // A garbled code byte on the second keypad-info reply only...
    Fault code;
    code.kind = Fault::WrongCodeByte;
    code.line = Fault::Line::Bus;
    code.command = 0xA4;
    code.fromExchange = 2;
    code.exchanges = 1;
    // Each fault narrows its reach by line, command, address, starting exchange and count. A field
    // left unset, such as fromExchange in `quiet`, starts the fault at the first match.
    sim->addFault(code);
    // ...silence from the first next-record request to lock 2 on...
    Fault quiet;
    quiet.kind = Fault::Silence;
    quiet.command = 0x7D;
    quiet.address = 2;
    sim->addFault(quiet);
    // ...and the key taken away at the second block read.
    Fault removal;
    removal.kind = Fault::RemoveKey;
    removal.line = Fault::Line::Interface;
    removal.command = 0x04;
    removal.fromExchange = 2;
    sim->addFault(removal);

    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    quint8 f[8];
    QCOMPARE(quint8(wire(keypadInfo())[2]), quint8(0xA4));
    // Only the second keypad info reply has its code byte changed; the third is normal again
    // because exchanges is 1.
    QCOMPARE(quint8(wire(keypadInfo())[2]), quint8(0xA4 ^ 0x55));
    QCOMPARE(quint8(wire(keypadInfo())[2]), quint8(0xA4));
    QCOMPARE(
        quint8(wire(frameOf(f, buildAuditFirstRequest(f, 8, 2, AuditVariant::Variant6D, 0x15)))[1]),
        quint8(0xAC));
    QVERIFY(
        wire(frameOf(f, buildAuditNextRequest(f, 8, 2, AuditVariant::Variant6D, 0x15))).isEmpty());
    // The address filter keeps lock 1 answering while lock 2 is silent.
    QVERIFY(
        !wire(frameOf(f, buildAuditNextRequest(f, 8, 1, AuditVariant::Classic, 0x15))).isEmpty());

    QVERIFY(link.open(0, true, 19200));
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 8, 0))).size(), 35);
    // The key is removed at the second block read, which gets a 4-byte reply, and it is still gone
    // for the status request after it.
    QCOMPARE(wire(frameOf(f, buildKeyReadRequest(f, 8, 32))).size(), 4);
    QCOMPARE(wire(keyStatus()).size(), 4);

    const QVector<Sim::Exchange> log = sim->exchanges();
    // Each fault hit exactly one exchange, so there are three faulted exchanges in all.
    QCOMPARE(
        std::count_if(log.begin(), log.end(), [](const Sim::Exchange &e) { return e.faulted; }),
        qint64(3));
}

void TestSimulator::unplugAndInterfaces()
{
    auto sim = smallSimulation();
    Sim::UsbInterface second;
    second.description = "Bench interface";
    // -1 leaves this interface without a bus, so nothing answers keypad info through it.
    sim->addInterface(second, -1); // nothing on its bus
    UsbBridge::install(sim.get());
    // Entries read "description - index"; interface 0 has the default description.
    QCOMPARE(UsbLink::listInterfaces(),
             QStringList({"Brinvale PC-Link USB - 0", "Bench interface - 1"}));
    {
        UsbLink link;
        QVERIFY(link.open(1, false, 2400));
        Wire wire{link};
        QVERIFY(wire(keypadInfo()).isEmpty());
        QVERIFY(link.open(1, true, 19200));
        QCOMPARE(wire(keyStatus()).size(), 4); // its reader is empty
        // A device is opened once at a time.
        UsbLink other;
        // The inner scope closes both links before interface 0 is unplugged.
        QVERIFY(!other.open(1, true, 19200));
    }
    sim->setPlugged(0, false);
    // Unplugging interface 0 renumbers the remaining one to 0.
    QCOMPARE(UsbLink::listInterfaces(), QStringList({"Bench interface - 0"}));
    sim->setPlugged(0, true);
    QCOMPARE(UsbLink::listInterfaces().size(), 2);
    UsbBridge::install(nullptr);
}

void TestSimulator::wireClock()
{
    auto sim = smallSimulation();
    UsbLink link(sim.get());
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    QElapsedTimer wall;
    wall.start();
    const qint64 before = sim->clock().nowUs();
    QCOMPARE(wire(keypadInfo()).size(), 10);
    const qint64 took = sim->clock().nowUs() - before;
    // 4 request bytes and 10 reply bytes at 10 bits each, the keypad's
    // reaction time, then the 40 ms of quiet that end the reply.
    const qint64 expected = (4 + 10) * 10 * 1000000LL / 2400 + 12000 + 40000;
    QVERIFY2(qAbs(took - expected) <= 1, qPrintable(QStringLiteral("%1 us").arg(took)));
    const Sim::Exchange e = sim->exchanges().last();
    // The reply starts after the 4 request bytes (16666 µs) and the 12000 µs reaction time.
    QCOMPARE(e.replyStartUs - e.requestStartUs, 4 * 10 * 1000000LL / 2400 + 12000);
    QCOMPARE(e.replyEndUs - e.replyStartUs, 10 * 10 * 1000000LL / 2400);

    // Silence costs the 800 ms of the first read.
    QVERIFY(link.open(0, false, 19200));
    const qint64 silentStart = sim->clock().nowUs();
    wire(keypadInfo());
    // At 19200 baud without DTR nothing answers, and the read waits the full 800 ms of simulated
    // time.
    QCOMPARE(sim->clock().nowUs() - silentStart, 800000LL);

    // Hundreds of simulated seconds, no real waiting.
    QVERIFY(link.open(0, false, 2400));
    for (int i = 0; i < 200; ++i)
        wire(keypadInfo());
    // 200 exchanges of about 110 ms each add up to about 22 s of simulated time, while the wall
    // clock must stay under 5 s.
    QVERIFY(sim->clock().nowUs() > 20000000);
    QVERIFY2(wall.elapsed() < 5000, qPrintable(QString::number(wall.elapsed())));
}

void TestSimulator::realTimePacing()
{
    // The one test that waits for real: three exchanges paced as the wire
    // would deliver them.
    Simulation sim(Sim::WireClock::Mode::RealTime);
    sim.addInstallation(smallInstallation());
    sim.addInterface(Sim::UsbInterface(), 0);
    UsbLink link(&sim);
    QVERIFY(link.open(0, false, 2400));
    Wire wire{link};
    QElapsedTimer wall;
    wall.start();
    const qint64 start = sim.clock().nowUs();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(wire(keypadInfo()).size(), 10);
    const qint64 simulated = sim.clock().nowUs() - start;
    const qint64 wallUs = wall.nsecsElapsed() / 1000;
    const QByteArray times = QStringLiteral("%1 us for %2 us").arg(wallUs).arg(simulated).toUtf8();
    // The wire time of three exchanges (rounded per byte), unless this thread
    // was kept from running for longer than the clock's catch-up limit: then
    // the timeline followed the wall clock, and is still never behind the
    // wire nor ahead of what really passed.
    const qint64 wireUs = 3 * ((4 + 10) * 10 * 1000000LL / 2400 + 12000 + 40000);
    QVERIFY2(qAbs(simulated - wireUs) <= 3 || (simulated > wireUs && simulated <= wallUs + 1000),
             times.constData());
    // The timeline must never run ahead of real time by more than 1 ms.
    QVERIFY2(wallUs >= simulated - 1000, times.constData());
}

void TestSimulator::workerThreadRoundTrip()
{
    auto sim = Simulation::makeDemoInstallation();
    UsbBridge::install(sim.get());
    QByteArray data;
    QString why;
    // The link is built inside the worker, on the globally installed bridge. data and why are
    // captured by reference and read only after wait() returns.
    QThread *thread = QThread::create([&] {
        UsbLink link;
        data = wrappedRead(link, 0x15, 0xF0, 0, 32, &why);
        link.close();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    UsbBridge::install(nullptr);
    QVERIFY2(!data.isEmpty(), qPrintable(why));
    // The demo keypad's identity text, read through the same wrapped sequence as in
    // wrappedReadRoundTrip.
    QVERIFY(data.startsWith("KST1 v3.12 KESTREL14/03/23"));
}

void TestSimulator::demoInstallation()
{
    const Sim::Installation a = Simulation::demoInstallation();
    const Sim::Installation b = Simulation::demoInstallation();
    QCOMPARE(a.locks.size(), 3);
    QCOMPARE(a.family, LockFamily::Kestrel);
    // Deterministic: the same story every time.
    for (int l = 0; l < 3; ++l) {
        QCOMPARE(a.locks[l].audit.size(), b.locks[l].audit.size());
        for (int i = 0; i < a.locks[l].audit.size(); ++i)
            QVERIFY(a.locks[l].audit[i].time == b.locks[l].audit[i].time &&
                    a.locks[l].audit[i].event == b.locks[l].audit[i].event &&
                    a.locks[l].audit[i].user == b.locks[l].audit[i].user);
    }
    // Plausible: months of events, newest first, within the story's time.
    QSet<int> events, users;
    const Sim::DeviceTime start = Sim::deviceTime(2024, 2, 1);
    for (const Sim::Lock &lock : a.locks) {
        QVERIFY(lock.audit.size() > 50);
        for (int i = 0; i < lock.audit.size(); ++i) {
            const Sim::AuditRecord &r = lock.audit[i];
            // Every record lies between 1 Feb 2024 and demoNow(), and none is newer than the one
            // before it.
            QVERIFY(r.time >= start && r.time <= Simulation::demoNow());
            if (i > 0)
                QVERIFY(r.time <= lock.audit[i - 1].time);
            events.insert(r.event);
            users.insert(r.user);
        }
    }
    QVERIFY(a.locks[0].audit.size() > 300);
    for (int code : {5, 8, 9, 14, 7, 248, 249, 41, 64, 240, 245})
        QVERIFY2(events.contains(code), qPrintable(QString::number(code)));
    // At least one event code in the range 96 to 127 must appear.
    QVERIFY(std::any_of(events.begin(), events.end(), [](int e) { return e >= 96 && e <= 127; }));
    QVERIFY(users.contains(93));
    QVERIFY(!a.keypad.audit.isEmpty() && a.keypad.audit.size() <= 250);
    // Variants, users logs, firmware and the time-lock programme.
    QVERIFY(a.locks[0].supports6E);
    QVERIFY(a.locks[1].supports6D && !a.locks[1].supports6E);
    QVERIFY(!a.locks[2].supports6D && !a.locks[2].usersLogSupported);
    QVERIFY(a.locks[0].usersLog[1].present);
    QCOMPARE(int(a.keypad.firmwareLevel), 31);
    for (int page : {1, 2, 3, 4, 5, 6, 10, 11, 0xF0})
        QVERIFY2(a.keypad.pages.count(page), qPrintable(QString::number(page)));
    QCOMPARE(a.keypad.memory(1, 16, 8).toHex(), QByteArray("0008 1e0c 000e 1e12").replace(' ', ""));
    QCOMPARE(a.keypad.memory(6, 0, 5).toHex(), QByteArray("1f031b0a18"));
    QCOMPARE(quint8(a.keypad.memory(10, 48, 1)[0]), quint8(0x80 | 21)); // opening period, combined
    // The key on the reader is filled by lock 1.
    auto sim = Simulation::makeDemoInstallation();
    QString error;
    const QStringList blocks = walkKey(sim->interface().key->memory, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(blocks.size() >= 5);
    QCOMPARE(blocks.mid(0, 2), QStringList({"32:time", "42:42:85:1"}));
    QVERIFY(blocks.last().endsWith(QLatin1String(":end")));
}

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
