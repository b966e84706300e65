/*
 * Runs the simulator behind a real pseudo-terminal instead of in process. HostedDemo builds the
 * demo installation, starts a PtyHost on it and runs the host loop on a thread of its own; each
 * test then opens the pty's path through a SerialBridge, usually wrapped in a UsbLink. The tests
 * check that the line settings choose which side answers, that a wrapped memory read works through
 * the port, that the host delays replies as a wire would, and that the standalone simulator
 * program publishes its port as a symbolic link and removes it when terminated.
 */
#include "link/serialbridge.h"
#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/moduleexchange.h"
#include "ptyhost.h"
#include "simulation.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace FrameCodec;

namespace {

// Sends one request and returns the reply bytes. A negative transact result gives an empty array,
// so a caller that must tell silence from other failures passes `result` to get the raw code, such
// as UsbLink::NoReply.
QByteArray exchange(UsbLink &link, const quint8 *request, int n, int *result = nullptr)
{
    quint8 reply[256];
    const int r = link.transact(request, n, reply, sizeof reply);
    if (result)
        *result = r;
    return QByteArray(reinterpret_cast<const char *>(reply), qMax(r, 0));
}

// The demo installation played on a pseudo-terminal by a thread of the test.
class HostedDemo
{
public:
    // m_sim is declared before m_host, so the simulation already exists when the host is built on
    // it. The host thread starts only if start() succeeded; when it did not, there is nothing to
    // join.
    HostedDemo() : m_sim(Sim::Simulation::makeDemoInstallation()), m_host(*m_sim)
    {
        m_started = m_host.start();
        if (m_started)
            m_thread = std::thread([this] { m_host.run(m_stop); });
    }
    ~HostedDemo()
    {
        // The flag is raised before the join so that run() can return. Joining here in the body
        // keeps the host and the simulation alive until the thread is done with them.
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }
    bool started() const { return m_started; }
    QString path() const { return m_host.portPath(); }
    Sim::Simulation &sim() { return *m_sim; }

private:
    std::unique_ptr<Sim::Simulation> m_sim;
    Sim::PtyHost m_host;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    bool m_started = false;
};

} // namespace

class TestSimPty : public QObject
{
    Q_OBJECT

private slots:
    void baudRateTellsTheFrames();
    void wrappedReadThroughThePort();
    void repliesNeverComeEarly();
    void simulatorProcess();
};

void TestSimPty::baudRateTellsTheFrames()
{
    HostedDemo demo;
    QVERIFY(demo.started());
    SerialBridge bridge({demo.path()});
    UsbLink link(&bridge);
    quint8 f[8];
    int result = 0;

    // 2400 baud: the bus. The pty cannot carry DTR, so the flag is moot.
    QVERIFY(link.open(0, false, 2400));
    // The same link is reopened with new settings each time. At 2400 baud the keypad answers and
    // key status gets no reply; at 19200 it is the other way round.
    QByteArray reply = exchange(link, f, buildKeypadInfoRequest(f, 8, 0x15));
    QCOMPARE(reply.size(), 10);
    QCOMPARE(quint8(reply[2]), quint8(0xA4));
    QCOMPARE(int(reply[7]), 31);
    QCOMPARE(quint8(exchange(link, f, buildPresenceRequest(f, 8, 1, 0x15))[1]), quint8(0x2A));
    exchange(link, f, buildKeyStatusRequest(f, 8), &result);
    QCOMPARE(result, int(UsbLink::NoReply));

    // 19200 baud: the interface.
    QVERIFY(link.open(0, true, 19200));
    reply = exchange(link, f, buildKeyStatusRequest(f, 8));
    QCOMPARE(reply.size(), 11);
    QCOMPARE(quint8(reply[2]), quint8(0x0C));
    exchange(link, f, buildKeypadInfoRequest(f, 8, 0x15), &result);
    QCOMPARE(result, int(UsbLink::NoReply));

    // Any other rate: nobody.
    QVERIFY(link.open(0, false, 9600));
    exchange(link, f, buildKeypadInfoRequest(f, 8, 0x15), &result);
    QCOMPARE(result, int(UsbLink::NoReply));
}

void TestSimPty::wrappedReadThroughThePort()
{
    HostedDemo demo;
    QVERIFY(demo.started());
    SerialBridge bridge({demo.path()});
    // The default-constructed UsbLink below goes through this installed bridge. It is removed
    // again at the end so that later code cannot reach a destroyed bridge.
    UsbBridge::install(&bridge);
    UsbLink link;
    QVERIFY(link.open(0, false, 2400));
    quint8 f[256];
    // The 8-byte challenge reply carries the challenge from byte 3. `c` points into this array,
    // which must stay unchanged through both wrap and unwrap.
    const QByteArray challenge = exchange(link, f, buildChallengeRequest(f, 256, 0x15));
    QCOMPARE(challenge.size(), 8);
    const auto *c = reinterpret_cast<const quint8 *>(challenge.constData()) + 3;
    int n = buildReadMemoryRequest(f, 256, 0xF0, 0, 32, 0x15);
    // The 32-byte read request is transformed in place in f; the 11 it returns is the length of
    // the frame that is then sent.
    QCOMPARE(wrapExchange(link, f, n, c, 0x15, false), 11);
    const QByteArray reply = exchange(link, f, 11);
    QCOMPARE(reply.size(), 40);
    quint8 r[256];
    memcpy(r, reply.constData(), 40);
    // Unwrapping works in place on a copy and returns the full length on success. The 32 data
    // bytes then start at byte 7.
    QCOMPARE(unwrapExchange(link, r, 40, c, 0x15, false), 40);
    QVERIFY(QByteArray(reinterpret_cast<const char *>(r + 7), 32).startsWith("KST1 v3.12"));
    QCOMPARE(quint8(exchange(link, f, buildEndSessionRequest(f, 256, 0x15))[2]), quint8(0xB0));
    link.close();
    UsbBridge::install(nullptr);
}

void TestSimPty::repliesNeverComeEarly()
{
    // A device answers only after the request has left the wire and it has
    // reacted, and then sends its reply without a pause in it. The pty
    // carries bytes at once, so the host must keep that time itself.
    HostedDemo demo;
    QVERIFY(demo.started());
    // The bridge is driven directly, without UsbLink, so every open, write and read step is
    // explicit and the timer measures only these steps.
    SerialBridge bridge({demo.path()});
    UsbBridge::Handle handle = 0;
    QCOMPARE(bridge.open(0, &handle), int(UsbBridge::Success));
    QCOMPARE(bridge.setBaudRate(handle, 2400), int(UsbBridge::Success));
    QCOMPARE(bridge.setLineControl(handle, UsbBridge::LineControl()), int(UsbBridge::Success));
    QCOMPARE(bridge.flush(handle, true, true), int(UsbBridge::Success));
    quint8 f[8];
    const int n = buildIdentityRequest(f, 8, 1, 0x15);
    QElapsedTimer timer;
    timer.start();
    int written = 0;
    QCOMPARE(bridge.write(handle, f, n, &written), int(UsbBridge::Success));
    QCOMPARE(written, n);
    QCOMPARE(bridge.setTimeouts(2000, 600), int(UsbBridge::Success));
    quint8 reply[256];
    int got = 0;
    // The reply is 160 bytes long, and the first read may return only part of it.
    QCOMPARE(bridge.read(handle, reply, sizeof reply, &got), int(UsbBridge::Success));
    const qint64 firstMs = timer.elapsed();
    // 4 request bytes at 2400 baud take 16.7 ms, the lock reacts in 20 ms,
    // its first byte takes 4.2 ms more.
    QVERIFY2(firstMs >= 40, qPrintable(QString::number(firstMs)));
    // The 160-byte reply follows without a gap: what is not there yet comes
    // within the link's 40 ms of quiet.
    int total = got;
    QCOMPARE(bridge.setTimeouts(40, 600), int(UsbBridge::Success));
    // Each read must bring new bytes within 40 ms. A pause inside the reply that is longer than
    // that fails QVERIFY(got > 0).
    while (total < 160) {
        QCOMPARE(bridge.read(handle, reply + total, int(sizeof reply) - total, &got),
                 int(UsbBridge::Success));
        QVERIFY(got > 0);
        total += got;
    }
    QCOMPARE(total, 160);
    bridge.close(handle);
}

void TestSimPty::simulatorProcess()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("vkl-port"));
    QProcess process;
    // VKL_SIM_PTY is the simulator program's path. --link asks it to place a symbolic link to its
    // pty at `link`, and it prints the pty path as its first line.
    process.start(QStringLiteral(VKL_SIM_PTY), {QStringLiteral("--link"), link});
    QVERIFY(process.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 5000);
    const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo(link).isSymLink());

    {
        // The port the command line would be given, by its link.
        SerialBridge bridge({link});
        UsbLink usb(&bridge);
        QVERIFY(usb.open(0, false, 2400));
        quint8 f[8];
        const QByteArray reply =
            exchange(usb, f, buildAuditFirstRequest(f, 8, 1, AuditVariant::Variant6E, 0x15));
        QCOMPARE(reply.size(), 11);
        QCOMPARE(quint8(reply[1]), quint8(0xAD));
    }

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // QFileInfo::exists follows a symbolic link and reports false for a dangling one, so isSymLink
    // checks that the link itself is gone.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

QTEST_GUILESS_MAIN(TestSimPty)
#include "tst_simpty.moc"
