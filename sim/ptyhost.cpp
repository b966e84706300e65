#include "ptyhost.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace Sim {

namespace {

constexpr int IdleEndMs = 30;

#ifdef Q_OS_UNIX
int baudOf(speed_t speed)
{
    switch (speed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}
#endif

QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper();
}

// The frame length announced so far, or 0 while it is unknown or not a
// length a frame can have.
int announcedLength(const QByteArray &pending, LineMode mode)
{
    if (mode == LineMode::Bus && pending.size() > BusFrame::Length) {
        const int n = quint8(pending[BusFrame::Length]);
        return n >= BusFrame::MinLength ? n : 0;
    }
    if (mode == LineMode::Interface && !pending.isEmpty()) {
        const int n = quint8(pending[InterfaceFrame::Length]);
        return n >= InterfaceFrame::MinLength ? n : 0;
    }
    return 0;
}

} // namespace

PtyHost::PtyHost(Simulation &simulation, int interfaceIndex)
    : m_sim(simulation), m_interface(interfaceIndex)
{
}

PtyHost::~PtyHost()
{
#ifdef Q_OS_UNIX
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
#endif
}

bool PtyHost::start()
{
#ifdef Q_OS_UNIX
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_path = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw from the start: an echoing line would hand our replies back to us.
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B2400);
    ::cfsetospeed(&t, B2400);
    ::tcsetattr(m_slave, TCSANOW, &t);
    return true;
#else
    m_error = QStringLiteral("pseudo-terminals are not available on this system");
    return false;
#endif
}

LineMode PtyHost::currentMode(int *baud) const
{
#ifdef Q_OS_UNIX
    termios t{};
    if (::tcgetattr(m_master, &t) != 0) {
        *baud = 0;
        return LineMode::Closed;
    }
    *baud = baudOf(::cfgetospeed(&t));
    const bool eightN1 =
        (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB) && !(t.c_cflag & CSTOPB);
    if (!eightN1)
        return LineMode::Mismatch;
    if (*baud == BusFrame::Baud)
        return LineMode::Bus;
    if (*baud == InterfaceFrame::Baud)
        return LineMode::Interface;
    return LineMode::Mismatch;
#else
    *baud = 0;
    return LineMode::Closed;
#endif
}

void PtyHost::answer(const QByteArray &request, LineMode mode, int baud, qint64 firstByteUs)
{
#ifdef Q_OS_UNIX
    const UsbInterface::Line line = m_sim.interface(m_interface).line;
    const Reply reply = m_sim.respond(m_interface, request, mode, nullptr, baud);
    if (m_verbose)
        std::fprintf(stderr, "%d baud  > %s\n%d baud  < %s\n", baud, hex(request).constData(), baud,
                     reply.silent() ? "(silence)" : hex(reply.bytes).constData());
    // The request is on the wire from when its first byte came (later by
    // the drain delay of a slow interface); a line that hears itself hands
    // every byte back as it goes out.
    const qint64 requestStart = firstByteUs + line.drainDelayUs;
    if (line.echo && mode != LineMode::Closed)
        sendPaced(request, requestStart + WireClock::wireTimeUs(1, baud), baud, 0);
    if (reply.silent())
        return;
    // A device answers only after the request has left the wire and its
    // reaction time has passed: the first byte is due then, never earlier.
    // Then byte after byte at the line's rate, as a device on a wire sends
    // them, with the quiet between bytes that a slow device leaves.
    const qint64 firstDue = requestStart + WireClock::wireTimeUs(request.size(), baud) +
                            reply.reactionUs + WireClock::wireTimeUs(1, baud);
    sendPaced(reply.bytes, firstDue, baud, line.byteGapUs);
#else
    Q_UNUSED(request);
    Q_UNUSED(mode);
    Q_UNUSED(baud);
    Q_UNUSED(firstByteUs);
#endif
}

void PtyHost::sendPaced(const QByteArray &bytes, qint64 firstDueUs, int baud, int gapUs)
{
#ifdef Q_OS_UNIX
    for (int i = 0; i < bytes.size(); ++i) {
        m_clock.waitUntil(firstDueUs + WireClock::wireTimeUs(i, baud) + qint64(i) * gapUs);
        for (;;) {
            const ssize_t w = ::write(m_master, bytes.constData() + i, 1);
            if (w == 1)
                break;
            if (w < 0 && errno == EINTR)
                continue;
            return;
        }
    }
#else
    Q_UNUSED(bytes);
    Q_UNUSED(firstDueUs);
    Q_UNUSED(baud);
    Q_UNUSED(gapUs);
#endif
}

void PtyHost::run(const std::atomic<bool> &stop)
{
#ifdef Q_OS_UNIX
    QByteArray pending;
    qint64 firstByteUs = 0, lastByteUs = 0;
    while (!stop.load()) {
        int waitMs = 100;
        if (!pending.isEmpty())
            waitMs = int(qBound<qint64>(
                1, (lastByteUs + IdleEndMs * 1000 - m_clock.nowUs()) / 1000 + 1, 100));
        pollfd p{m_master, POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready > 0 && (p.revents & POLLIN)) {
            char buffer[256];
            const ssize_t got = ::read(m_master, buffer, sizeof buffer);
            if (got > 0) {
                if (pending.isEmpty())
                    firstByteUs = m_clock.nowUs();
                lastByteUs = m_clock.nowUs();
                pending.append(buffer, int(got));
            } else if (got < 0 && errno != EINTR && errno != EAGAIN) {
                ::usleep(10000); // no client at the moment
            }
        } else if (ready > 0) {
            ::usleep(10000);
        } else if (ready == 0 && pending.isEmpty()) {
            // A client that died holding the port exclusively would lock
            // every later client out, since our own open end keeps the line
            // alive: lift that while the line is idle.
            ::ioctl(m_slave, TIOCNXCL);
        }

        int baud = 0;
        const LineMode mode = currentMode(&baud);
        while (!pending.isEmpty()) {
            const int length = announcedLength(pending, mode);
            if (length > 0 && pending.size() >= length) {
                const QByteArray frame = pending.left(length);
                pending.remove(0, length);
                answer(frame, mode, baud, firstByteUs);
                firstByteUs = lastByteUs = m_clock.nowUs();
            } else if (m_clock.nowUs() - lastByteUs >= IdleEndMs * 1000) {
                // Whatever it was, it ended: let the devices judge it.
                const QByteArray frame = pending;
                pending.clear();
                answer(frame, mode, baud, firstByteUs);
            } else {
                break;
            }
        }
    }
#else
    Q_UNUSED(stop);
#endif
}

} // namespace Sim
