/*
 * Drives UsbLink against FakeBridge, a scripted bridge that logs each call as text, records the
 * read timeouts asked for and the bytes written, and fails a chosen call of each kind on request.
 * Each test opens a link on the fake, runs transact or open, and compares the return code, the
 * bytes stored in the caller's buffer and the logged order of calls. Replies are queued as one
 * Script per transact call, each a list of reads with a status and bytes. A link built without a
 * bridge uses the one installed process-wide with UsbBridge::install, which listInterfaces also
 * reads.
 */
#include "fakebridge.h"

#include "link/usblink.h"

#include <QtTest>

// Registers the script type so QtTest can carry it in a data column.
Q_DECLARE_METATYPE(FakeBridge::Script)

namespace {
// Builds a successful read that delivers the given bytes.
FakeBridge::Read ok(const QByteArray &bytes)
{
    return {UsbBridge::Success, bytes};
}
} // namespace

class TestUsbLink : public QObject
{
    Q_OBJECT

private slots:
    void transactResults_data();
    void transactResults();
    void transactTimeouts();
    void restOfAStatedLength_data();
    void restOfAStatedLength();
    void stopFlagCutsTheWait();
    void transactOnClosedLink();
    void openSettings_data();
    void openSettings();
    void openClosesFirst();
    void openFailures_data();
    void openFailures();
    void listInterfaces();
};

// Columns: a reply script, which call of each failing kind goes wrong (0 for none), the capacity
// passed to transact, the expected return, the bytes expected at the start of the buffer and the
// number of writes. Failures show up as negative codes: -102 for the timeouts, -120 a flush, -121
// a failed or short write, -122 a read error, -123 silence, -124 a reply past the capacity.
void TestUsbLink::transactResults_data()
{
    QTest::addColumn<FakeBridge::Script>("script");
    QTest::addColumn<int>("failTimeoutsAt");
    QTest::addColumn<int>("failFlushAt"); // the link's open flushes once already
    QTest::addColumn<int>("failWriteAt");
    QTest::addColumn<int>("shortWriteAt");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("writes");

    const FakeBridge::Script abc{ok("ABC")};
    // Timeouts are set at the start of each transact and again after the first chunk, so failing
    // call 1 stops before any write and call 2 after it.
    QTest::newRow("timeouts fail before the write")
        << abc << 1 << 0 << 0 << 0 << 16 << -102 << QByteArray() << 0;
    QTest::newRow("timeouts fail after the first chunk")
        << abc << 2 << 0 << 0 << 0 << 16 << -102 << QByteArray() << 1;
    // Open already used flush call 1, so call 2 is the flush before the write and call 3 the one
    // after it.
    QTest::newRow("flush fails before the write")
        << abc << 0 << 2 << 0 << 0 << 16 << -120 << QByteArray() << 0;
    QTest::newRow("flush fails after the write")
        << abc << 0 << 3 << 0 << 0 << 16 << -120 << QByteArray() << 1;
    QTest::newRow("write fails") << abc << 0 << 0 << 1 << 0 << 16 << -121 << QByteArray() << 1;
    QTest::newRow("write short") << abc << 0 << 0 << 0 << 1 << 16 << -121 << QByteArray() << 1;
    // Bytes read before the error stay in the buffer even though the result is the error code.
    QTest::newRow("read fails after data")
        << FakeBridge::Script{ok("ABC"), {UsbBridge::ReadError, "DE"}} << 0 << 0 << 0 << 0 << 16
        << -122 << QByteArray("ABC") << 1;
    QTest::newRow("read fails at once") << FakeBridge::Script{{UsbBridge::DeviceIoFailed, {}}} << 0
                                        << 0 << 0 << 0 << 16 << -122 << QByteArray() << 1;
    QTest::newRow("no reply") << FakeBridge::Script{} << 0 << 0 << 0 << 0 << 16 << -123
                              << QByteArray() << 1;
    // A reply filling the capacity exactly is accepted; one more byte in any chunk gives -124, and
    // an overflow in a later chunk leaves the earlier chunks stored.
    QTest::newRow("exactly the capacity") << FakeBridge::Script{ok("AB"), ok("CD")} << 0 << 0 << 0
                                          << 0 << 4 << 4 << QByteArray("ABCD") << 1;
    QTest::newRow("one byte more in a later chunk")
        << FakeBridge::Script{ok("ABCD"), ok("E")} << 0 << 0 << 0 << 0 << 4 << -124
        << QByteArray("ABCD") << 1;
    QTest::newRow("one byte more in the first chunk")
        << FakeBridge::Script{ok("ABCDE")} << 0 << 0 << 0 << 0 << 4 << -124 << QByteArray() << 1;
    // Chunks keep accumulating until a read finds the line quiet, whatever their sizes.
    QTest::newRow("chunks until the gap") << FakeBridge::Script{ok("AB"), ok("C"), ok("DEF")} << 0
                                          << 0 << 0 << 0 << 256 << 6 << QByteArray("ABCDEF") << 1;
    // A line that echoes: a leading exact copy of the request is not the
    // reply, however the chunks fall; bytes that only begin like it are.
    const QByteArray echo("\x01\x04\x26\x11", 4);
    QTest::newRow("echo, then the reply") << FakeBridge::Script{ok(echo + "AB")} << 0 << 0 << 0 << 0
                                          << 16 << 2 << QByteArray("AB") << 1;
    QTest::newRow("echo in pieces")
        << FakeBridge::Script{ok(echo.left(1)), ok(echo.mid(1) + "A"), ok("B")} << 0 << 0 << 0 << 0
        << 16 << 2 << QByteArray("AB") << 1;
    QTest::newRow("echo alone, then the reply") << FakeBridge::Script{ok(echo), ok("AB")} << 0 << 0
                                                << 0 << 0 << 16 << 2 << QByteArray("AB") << 1;
    QTest::newRow("echo and no reply")
        << FakeBridge::Script{ok(echo)} << 0 << 0 << 0 << 0 << 16 << -123 << QByteArray() << 1;
    // Only a full copy of the request is dropped: here the second byte differs, so all four bytes
    // are the reply.
    QTest::newRow("a reply that begins like the request")
        << FakeBridge::Script{ok(echo.left(1) + "\x2A\x26\x5F")} << 0 << 0 << 0 << 0 << 16 << 4
        << QByteArray("\x01\x2A\x26\x5F", 4) << 1;
    // A partial request prefix followed by silence is returned as the reply instead of being held
    // back.
    QTest::newRow("only the start of the request")
        << FakeBridge::Script{ok(echo.left(2))} << 0 << 0 << 0 << 0 << 16 << 2 << echo.left(2) << 1;
    QTest::newRow("an echo does not count against the capacity")
        << FakeBridge::Script{ok(echo + "ABCD")} << 0 << 0 << 0 << 0 << 4 << 4 << QByteArray("ABCD")
        << 1;
    QTest::newRow("a long reply in 128-byte reads")
        << FakeBridge::Script{ok(QByteArray(200, 'x'))} << 0 << 0 << 0 << 0 << 256 << 200
        << QByteArray(200, 'x') << 1;
}

// Sets the failure points on a fresh fake, opens at 2400 baud and runs one four-byte request; the
// buffer is pre-filled with 0xCC so untouched bytes can be told from stored ones.
void TestUsbLink::transactResults()
{
    QFETCH(FakeBridge::Script, script);
    QFETCH(int, failTimeoutsAt);
    QFETCH(int, failFlushAt);
    QFETCH(int, failWriteAt);
    QFETCH(int, shortWriteAt);
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(QByteArray, stored);
    QFETCH(int, writes);

    FakeBridge bridge;
    bridge.failTimeoutsAt = failTimeoutsAt;
    bridge.failFlushAt = failFlushAt;
    bridge.failWriteAt = failWriteAt;
    bridge.shortWriteAt = shortWriteAt;
    bridge.replies << script;
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));

    const quint8 request[4] = {0x01, 0x04, 0x26, 0x11};
    quint8 reply[300];
    memset(reply, 0xCC, sizeof reply);
    QCOMPARE(link.transact(request, 4, reply, capacity), result);
    QCOMPARE(bridge.written.size(), writes);
    if (writes)
        QCOMPARE(bridge.written.first(), QByteArray("\x01\x04\x26\x11", 4));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), stored.size()), stored);
    // Nothing is ever stored beyond the capacity or behind what was stored.
    for (int i = qMax(stored.size(), capacity); i < int(sizeof reply); ++i)
        QCOMPARE(int(reply[i]), 0xCC);
    // With nothing expected, even the first byte must still hold the fill.
    if (stored.isEmpty())
        QCOMPARE(int(reply[0]), 0xCC);
}

void TestUsbLink::restOfAStatedLength_data()
{
    // A reply whose byte 1 states 6 bytes falls quiet after 3 (a device that
    // pauses between bytes on a busy line): the first-read time once more
    // for the rest. Without a stated length, 40 ms of quiet end it.
    QTest::addColumn<FakeBridge::Script>("script");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<QByteArray>("reply");
    const QByteArray start("\x01\x06\x26", 3), rest("\x2A\x2B\x2C", 3);
    // A timed-out read with no bytes models the pause.
    const FakeBridge::Read pause{UsbBridge::ReadTimedOut, {}};
    QTest::newRow("the rest after a pause")
        << FakeBridge::Script{ok(start), pause, ok(rest)} << true << start + rest;
    QTest::newRow("no length stated")
        << FakeBridge::Script{ok(start), pause, ok(rest)} << false << start;
    QTest::newRow("the rest never comes")
        << FakeBridge::Script{ok(start), pause, pause} << true << start;
}

void TestUsbLink::restOfAStatedLength()
{
    QFETCH(FakeBridge::Script, script);
    QFETCH(bool, stated);
    QFETCH(QByteArray, reply);
    FakeBridge bridge;
    bridge.replies << script;
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    UsbLink::ReplyEnd end;
    // The length callback reads byte 1 as the total once two bytes are in, or returns 0 for no
    // stated length; a reply cut short still counts, so the rest-never-comes row yields its three
    // bytes.
    end.length = [stated](const quint8 *r, int n) { return stated && n > 1 ? int(r[1]) : 0; };
    const quint8 request[4] = {0x01, 0x04, 0x26, 0x11};
    quint8 buffer[64];
    const int n = link.transact(request, 4, buffer, sizeof buffer, &end);
    // qMax keeps a negative code from becoming a negative array length.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), qMax(n, 0)), reply);
}

void TestUsbLink::transactTimeouts()
{
    // 800 ms for the first byte, then 40 ms of quiet end the reply; the
    // write timeout stays 600 ms. Queues: both flushed before the write,
    // the receive queue after it.
    FakeBridge bridge;
    bridge.replies << FakeBridge::Script{ok("AB"), ok("CD")} << FakeBridge::Script{};
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    bridge.take();
    quint8 reply[16];
    const quint8 request[3] = {1, 2, 3};
    QCOMPARE(link.transact(request, 3, reply, sizeof reply), 4);
    // The 800 ms read gets AB, the first 40 ms read CD, and the second 40 ms read times out,
    // ending the reply at 4 bytes.
    QCOMPARE(bridge.readTimeouts, QList<int>({800, 40, 40}));
    QCOMPARE(bridge.take(), QStringList({"timeouts 800 600", "flush 1 1", "write 01 02 03",
                                         "flush 0 1", "timeouts 40 600"}));
    // The next exchange starts with the long timeout again; silence is -123
    // after one 800 ms read.
    bridge.readTimeouts.clear();
    QCOMPARE(link.transact(request, 3, reply, sizeof reply), int(UsbLink::NoReply));
    QCOMPARE(bridge.readTimeouts, QList<int>({800}));
}

void TestUsbLink::stopFlagCutsTheWait()
{
    // With a session's stop flag the 800 ms for the first byte are waited in
    // 50 ms slices; a set flag ends the wait after the slice running, and a
    // reply that comes within the 800 ms is still taken.
    FakeBridge bridge;
    // Three scripts for three transacts: two silent, the last answering at once.
    bridge.replies << FakeBridge::Script{} << FakeBridge::Script{} << FakeBridge::Script{ok("AB")};
    UsbLink link(&bridge);
    std::atomic_bool stop{false};
    link.setStopFlag(&stop);
    QVERIFY(link.open(0, false, 2400));
    quint8 reply[16];
    const quint8 request[3] = {1, 2, 3};
    QCOMPARE(link.transact(request, 3, reply, sizeof reply), int(UsbLink::NoReply));
    // With the flag clear, silence costs 16 slices of 50 ms, which together make the 800 ms.
    QCOMPARE(bridge.readTimeouts, QVector<int>(16, 50).toList());
    bridge.readTimeouts.clear();
    stop = true;
    QCOMPARE(link.transact(request, 3, reply, sizeof reply), int(UsbLink::NoReply));
    QCOMPARE(bridge.readTimeouts, QList<int>{50});
    bridge.readTimeouts.clear();
    stop = false;
    QCOMPARE(link.transact(request, 3, reply, sizeof reply), 2);
    // The reply arrives in the first slice, then one 40 ms quiet read closes it.
    QCOMPARE(bridge.readTimeouts, (QList<int>{50, 40}));
}

void TestUsbLink::transactOnClosedLink()
{
    FakeBridge bridge;
    UsbLink link(&bridge);
    quint8 reply[8];
    const quint8 request[1] = {0};
    // A link that was never opened refuses with a negative code and writes nothing; a null request
    // is refused the same way.
    QVERIFY(link.transact(request, 1, reply, sizeof reply) < 0);
    QVERIFY(bridge.written.isEmpty());
    QVERIFY(link.transact(nullptr, 4, reply, sizeof reply) < 0);
}

void TestUsbLink::openSettings_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("bus") << 0 << false << 2400
                         << QStringList{"open 0", "line 8N1", "flow dtr=0 rts=1 plain", "baud 2400",
                                        "flush 1 1"};
    QTest::newRow("interface") << 0 << true << 19200
                               << QStringList{"open 0", "line 8N1", "flow dtr=1 rts=1 plain",
                                              "baud 19200", "flush 1 1"};
    QTest::newRow("second device")
        << 1 << false << 2400
        << QStringList{"open 1", "line 8N1", "flow dtr=0 rts=1 plain", "baud 2400", "flush 1 1"};
}

void TestUsbLink::openSettings()
{
    QFETCH(int, device);
    QFETCH(bool, dtr);
    QFETCH(int, baud);
    QFETCH(QStringList, log);
    FakeBridge bridge;
    // Appending a description gives the second-device row an index 1 to open. Each expected log
    // keeps the order open, line settings, flow control with the requested DTR, baud, then a flush
    // of both queues.
    bridge.descriptions << "Second";
    {
        UsbLink link(&bridge);
        QVERIFY(!link.isOpen());
        QVERIFY(link.open(device, dtr, baud));
        QVERIFY(link.isOpen());
        QCOMPARE(bridge.take(), log);
    }
    // Going out of scope closes the device.
    QCOMPARE(bridge.take(), QStringList({"close 1"}));
    // After the close the fake holds no open handle.
    QCOMPARE(bridge.openHandle(), UsbBridge::Handle(0));
}

void TestUsbLink::openClosesFirst()
{
    FakeBridge bridge;
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    bridge.take();
    QVERIFY(link.open(0, true, 19200));
    const QStringList log = bridge.take();
    // Reopening closes the current handle before opening the new device; only the first two log
    // lines are checked.
    QCOMPARE(log.mid(0, 2), QStringList({"close 1", "open 0"}));
    link.close();
    QVERIFY(!link.isOpen());
    QCOMPARE(bridge.take(), QStringList({"close 2"}));
    link.close(); // closing a closed link does nothing
    QVERIFY(bridge.take().isEmpty());
}

void TestUsbLink::openFailures_data()
{
    QTest::addColumn<int>("step"); // 0 open, 1 line, 2 flow, 3 baud
    QTest::addColumn<int>("device");
    QTest::newRow("no such device") << 0 << 5;
    QTest::newRow("open fails") << 0 << 0;
    QTest::newRow("line control fails") << 1 << 0;
    QTest::newRow("flow control fails") << 2 << 0;
    QTest::newRow("baud rate fails") << 3 << 0;
}

void TestUsbLink::openFailures()
{
    QFETCH(int, step);
    QFETCH(int, device);
    FakeBridge bridge;
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    bridge.take();
    // Each fail point is call 2 because the first open in this test was call 1; the no-such-device
    // row needs none, since device 5 is absent from the fake.
    bridge.failOpenAt = step == 0 && device == 0 ? 2 : 0;
    bridge.failLineControlAt = step == 1 ? 2 : 0;
    bridge.failFlowControlAt = step == 2 ? 2 : 0;
    bridge.failBaudAt = step == 3 ? 2 : 0;
    QVERIFY(!link.open(device, true, 19200));
    QVERIFY(!link.isOpen());
    // The old handle was closed first and the new one (if any) closed again.
    QCOMPARE(bridge.openHandle(), UsbBridge::Handle(0));
    const QStringList log = bridge.take();
    QCOMPARE(log.first(), QStringLiteral("close 1"));
    if (step > 0)
        QCOMPARE(log.last(), QStringLiteral("close 2"));
    quint8 reply[8];
    const quint8 request[1] = {0};
    // A failed reopen leaves the link closed, so transact refuses.
    QVERIFY(link.transact(request, 1, reply, sizeof reply) < 0);
}

void TestUsbLink::listInterfaces()
{
    QVERIFY(UsbLink::listInterfaces().isEmpty()); // no backend installed
    FakeBridge bridge;
    bridge.descriptions = {"PC-Link USB", QStringLiteral("Schnittstelle Ü").toUtf8()};
    UsbBridge::install(&bridge);
    // Each entry is the device description, read as UTF-8, then a dash and its index.
    QCOMPARE(UsbLink::listInterfaces(),
             QStringList({"PC-Link USB - 0", QStringLiteral("Schnittstelle Ü - 1")}));
    bridge.descriptions.clear();
    QCOMPARE(UsbLink::listInterfaces(), QStringList());
    // The process-wide bridge is what a link without its own uses.
    bridge.descriptions = {"Only"};
    {
        UsbLink link;
        QVERIFY(link.open(0, false, 2400));
        // Handle 1 being open shows the default-built link went through the installed bridge.
        QCOMPARE(bridge.openHandle(), UsbBridge::Handle(1));
    }
    // Uninstalling leaves default-built links with no bridge, so open fails.
    UsbBridge::install(nullptr);
    QVERIFY(UsbLink::listInterfaces().isEmpty());
    UsbLink link;
    QVERIFY(!link.open(0, false, 2400));
}

QTEST_GUILESS_MAIN(TestUsbLink)
#include "tst_usblink.moc"
