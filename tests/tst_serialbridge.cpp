#include "link/serialbridge.h"
#include "link/usblink.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A pseudo-terminal pair made by the test: the backend opens the port side,
// the test plays the device on the other side.
class PtyPair
{
public:
    PtyPair()
    {
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return;
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        m_path = QString::fromLocal8Bit(name);
    }
    ~PtyPair()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool ok() const { return !m_path.isEmpty(); }
    int master() const { return m_master; }
    QString path() const { return m_path; }
    termios lineSettings() const
    {
        termios t{};
        ::tcgetattr(m_master, &t);
        return t;
    }

private:
    int m_master = -1;
    int m_slave = -1; // kept open so the line lives between opens of the port
    QString m_path;
};

// Plays one device answer: waits for `requestBytes` bytes, then writes each
// step's bytes after its delay.
class Responder
{
public:
    struct Step
    {
        int delayMs;
        QByteArray bytes;
    };

    Responder(int master, int requestBytes, QList<Step> steps)
        : m_thread([this, master, requestBytes, steps] {
              while (m_received.size() < requestBytes) {
                  pollfd p{master, POLLIN, 0};
                  if (::poll(&p, 1, 3000) <= 0)
                      return;
                  char buffer[256];
                  const ssize_t n = ::read(master, buffer, sizeof buffer);
                  if (n <= 0)
                      return;
                  m_received.append(buffer, int(n));
              }
              for (const Step &s : steps) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
                  if (::write(master, s.bytes.constData(), size_t(s.bytes.size())) < 0)
                      return;
              }
          })
    {
    }
    ~Responder() { finish(); }
    QByteArray received()
    {
        finish();
        return m_received;
    }
    void finish()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    QByteArray m_received;
    std::thread m_thread;
};

const quint8 Request[4] = {0x7E, 0x04, 0xA4, 0x91};

} // namespace

class TestSerialBridge : public QObject
{
    Q_OBJECT

private slots:
    void listsGivenPorts();
    void lineSettings_data();
    void lineSettings();
    void modemLinesOnPty();
    void exchangeBothWays();
    void readTimesOut();
    void silentDeviceGivesNoReply();
    void replyEndsAtTheGap();
    void flushAfterWriteKeepsAnAnswer_data();
    void flushAfterWriteKeepsAnAnswer();
    void sessionOnWorkerThread();
    void handleBelongsToItsThread();
    void missingPort();
};

void TestSerialBridge::listsGivenPorts()
{
    PtyPair a, b;
    QVERIFY(a.ok() && b.ok());
    SerialBridge bridge({a.path(), b.path()});
    QCOMPARE(bridge.deviceCount(), 2);
    // A pseudo-terminal has no product description: the path stands in.
    QCOMPARE(bridge.productDescription(0), a.path().toUtf8());
    QCOMPARE(bridge.productDescription(1), b.path().toUtf8());
    QVERIFY(bridge.productDescription(2).isEmpty());
    UsbBridge::install(&bridge);
    QCOMPARE(UsbLink::listInterfaces(), QStringList({a.path() + " - 0", b.path() + " - 1"}));
    UsbBridge::install(nullptr);

    // Listing the machine's own bridges must work whatever is attached.
    SerialBridge system;
    QVERIFY(system.deviceCount() >= 0);
}

void TestSerialBridge::lineSettings_data()
{
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("speed");
    QTest::newRow("bus") << false << 2400 << int(B2400);
    QTest::newRow("interface") << true << 19200 << int(B19200);
}

void TestSerialBridge::lineSettings()
{
    QFETCH(bool, dtr);
    QFETCH(int, baud);
    QFETCH(int, speed);
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbLink link(&bridge);
    QVERIFY(link.open(0, dtr, baud));
    const termios t = pty.lineSettings();
    QCOMPARE(int(cfgetospeed(&t)), speed);
    QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
    QVERIFY(!(t.c_cflag & PARENB));
    QVERIFY(!(t.c_cflag & CSTOPB));
    QVERIFY(!(t.c_cflag & CRTSCTS));
    QVERIFY(!(t.c_iflag & (IXON | IXOFF)));
    link.close();
}

void TestSerialBridge::modemLinesOnPty()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbBridge::Handle h = 0;
    QCOMPARE(bridge.open(0, &h), int(UsbBridge::Success));
    // DTR and RTS are left out on a port without modem-control lines instead
    // of refusing the port...
    QVERIFY(!bridge.hasModemLines(h));
    UsbBridge::FlowControl flow;
    flow.dtr = UsbBridge::OutputPin::HeldActive;
    QCOMPARE(bridge.setFlowControl(h, flow), int(UsbBridge::Success));
    QCOMPARE(bridge.close(h), int(UsbBridge::Success));
    // ...and so what DTR the backend sets can only be seen on a real port.
}

void TestSerialBridge::exchangeBothWays()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    const QByteArray answer = QByteArray::fromHex("7E0AA44B50021F1F009E");
    Responder device(pty.master(), 4, {{20, answer}});
    quint8 reply[256];
    const int n = link.transact(Request, 4, reply, sizeof reply);
    QCOMPARE(device.received(), QByteArray(reinterpret_cast<const char *>(Request), 4));
    QCOMPARE(n, answer.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), n), answer);
}

void TestSerialBridge::readTimesOut()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbBridge::Handle h = 0;
    QCOMPARE(bridge.open(0, &h), int(UsbBridge::Success));
    QCOMPARE(bridge.setTimeouts(150, 600), int(UsbBridge::Success));
    quint8 buffer[16];
    int got = -1;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(bridge.read(h, buffer, sizeof buffer, &got), int(UsbBridge::ReadTimedOut));
    QCOMPARE(got, 0);
    QVERIFY2(timer.elapsed() >= 140, qPrintable(QString::number(timer.elapsed())));
    // A byte that is there already comes back at once.
    QCOMPARE(::write(pty.master(), "Z", 1), ssize_t(1));
    QCOMPARE(bridge.read(h, buffer, sizeof buffer, &got), int(UsbBridge::Success));
    QCOMPARE(got, 1);
    QCOMPARE(char(buffer[0]), 'Z');
    bridge.close(h);
}

void TestSerialBridge::silentDeviceGivesNoReply()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    Responder device(pty.master(), 4, {});
    quint8 reply[16];
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.transact(Request, 4, reply, sizeof reply), int(UsbLink::NoReply));
    QVERIFY2(timer.elapsed() >= 780, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(device.received().size(), 4);
}

void TestSerialBridge::replyEndsAtTheGap()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbLink link(&bridge);
    QVERIFY(link.open(0, false, 2400));
    quint8 reply[256];
    {
        // A pause well inside the 40 ms gap continues the reply; one well
        // beyond it does not.
        Responder device(pty.master(), 4, {{5, "AB"}, {5, "CD"}, {250, "EF"}});
        const int n = link.transact(Request, 4, reply, sizeof reply);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), qMax(n, 0)), QByteArray("ABCD"));
    }
    // The straggler has arrived by now; the next exchange flushes it away.
    Responder device(pty.master(), 4, {{10, "GH"}});
    const int n = link.transact(Request, 4, reply, sizeof reply);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), qMax(n, 0)), QByteArray("GH"));
}

void TestSerialBridge::flushAfterWriteKeepsAnAnswer_data()
{
    QTest::addColumn<QByteArray>("arrived"); // before the flush that follows the write
    QTest::addColumn<QByteArray>("kept");
    // Right after a write nothing can be the answer: noise goes. The start
    // of an echo stays, so that the link can drop the whole echo by its
    // content, whenever the flush happens to run.
    QTest::newRow("noise") << QByteArray("AB") << QByteArray();
    QTest::newRow("the start of an echo") << QByteArray("QQQ") << QByteArray("QQQ");
    QTest::newRow("a whole echo and more")
        << QByteArray(8, 'Q') + "AB" << QByteArray(8, 'Q') + "AB";
}

void TestSerialBridge::flushAfterWriteKeepsAnAnswer()
{
    QFETCH(QByteArray, arrived);
    QFETCH(QByteArray, kept);
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbBridge::Handle h = 0;
    QCOMPARE(bridge.open(0, &h), int(UsbBridge::Success));
    QCOMPARE(bridge.setBaudRate(h, 2400), int(UsbBridge::Success));
    QCOMPARE(bridge.setTimeouts(100, 600), int(UsbBridge::Success));
    const QByteArray request(8, 'Q');
    int written = 0;
    QCOMPARE(bridge.write(h, reinterpret_cast<const quint8 *>(request.constData()), 8, &written),
             int(UsbBridge::Success));
    QCOMPARE(::write(pty.master(), arrived.constData(), size_t(arrived.size())),
             ssize_t(arrived.size()));
    QThread::msleep(50); // the pseudo-terminal hands the bytes over
    QCOMPARE(bridge.flush(h, false, true), int(UsbBridge::Success));
    quint8 buffer[16];
    int got = 0;
    const int status = bridge.read(h, buffer, sizeof buffer, &got);
    if (!kept.isEmpty()) {
        QCOMPARE(status, int(UsbBridge::Success));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), got), kept);
    } else {
        QCOMPARE(status, int(UsbBridge::ReadTimedOut));
        QCOMPARE(got, 0);
    }
    // A flush before the next write throws away whatever is kept.
    QCOMPARE(::write(pty.master(), "CD", 2), ssize_t(2));
    QThread::msleep(20);
    QCOMPARE(bridge.flush(h, true, true), int(UsbBridge::Success));
    QCOMPARE(bridge.read(h, buffer, sizeof buffer, &got), int(UsbBridge::ReadTimedOut));
    bridge.close(h);
}

void TestSerialBridge::sessionOnWorkerThread()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbBridge::install(&bridge);
    Responder device(pty.master(), 4, {{10, "OK"}});
    int result = 0;
    QByteArray answer;
    // As a session does: the link is opened, used and closed on its thread,
    // which runs no event loop meanwhile.
    QThread *thread = QThread::create([&] {
        UsbLink link;
        if (!link.open(0, false, 2400))
            return;
        quint8 reply[16];
        result = link.transact(Request, 4, reply, sizeof reply);
        answer = QByteArray(reinterpret_cast<const char *>(reply), qMax(result, 0));
        link.close();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    UsbBridge::install(nullptr);
    QCOMPARE(result, 2);
    QCOMPARE(answer, QByteArray("OK"));
}

void TestSerialBridge::handleBelongsToItsThread()
{
    PtyPair pty;
    QVERIFY(pty.ok());
    SerialBridge bridge({pty.path()});
    UsbBridge::Handle h = 0;
    QCOMPARE(bridge.open(0, &h), int(UsbBridge::Success));
    int status = -1;
    std::thread other([&] {
        quint8 buffer[4];
        int got = 0;
        status = bridge.read(h, buffer, sizeof buffer, &got);
    });
    other.join();
    QCOMPARE(status, int(UsbBridge::InvalidHandle));
    QCOMPARE(bridge.close(h), int(UsbBridge::Success));
    QCOMPARE(bridge.close(h), int(UsbBridge::InvalidHandle));
}

void TestSerialBridge::missingPort()
{
    QTemporaryDir dir;
    SerialBridge bridge({dir.filePath(QStringLiteral("no-such-port"))});
    QCOMPARE(bridge.deviceCount(), 1);
    UsbLink link(&bridge);
    QVERIFY(!link.open(0, false, 2400));
    QVERIFY(!link.open(1, false, 2400));
    QVERIFY(!link.isOpen());
}

QTEST_GUILESS_MAIN(TestSerialBridge)
#include "tst_serialbridge.moc"
