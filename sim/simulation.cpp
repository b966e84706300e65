/*
 * Simulates USB serial interfaces behind a driver-style API (count, open, read, write, flush and
 * line settings) and passes each written request either to an installation's bus or to the
 * interface model itself. write has respondLocked apply the matching faults and fetch the device
 * reply, then queues echo, reply and chatter bytes in the port's rx list, each stamped with its
 * arrival time. read hands out only bytes whose time has come, and waits on the WireClock with the
 * mutex released. The line mode decides who hears a request. Every exchange is logged. Public
 * calls take m_mutex; respondLocked, plugIndex, portOf, modeOf and arrive expect it already held.
 */
#include "simulation.h"

#include <algorithm>
#include <limits>

namespace Sim {

namespace {

// Yields -1 for a request too short to hold a command byte, or for a mode that is neither bus nor
// interface; such requests never match a fault that filters on a command.
int commandOf(const QByteArray &request, LineMode mode)
{
    if (mode == LineMode::Bus && request.size() > BusFrame::Command)
        return quint8(request[BusFrame::Command]);
    if (mode == LineMode::Interface && request.size() > InterfaceFrame::Command)
        return quint8(request[InterfaceFrame::Command]);
    return -1;
}

// A negative command or address in the fault means any. The address filter looks at the first byte
// of bus frames only, so no interface request matches a fault that names an address.
bool matches(const Fault &fault, const QByteArray &request, LineMode mode)
{
    if (fault.line == Fault::Line::Bus && mode != LineMode::Bus)
        return false;
    if (fault.line == Fault::Line::Interface && mode != LineMode::Interface)
        return false;
    if (fault.command >= 0 && commandOf(request, mode) != fault.command)
        return false;
    if (fault.address >= 0 &&
        (mode != LineMode::Bus || request.isEmpty() || quint8(request[0]) != fault.address))
        return false;
    return true;
}

} // namespace

Simulation::Simulation(WireClock::Mode mode) : m_clock(mode) {}

Simulation::~Simulation() = default;

// The copy is held through a unique_ptr, so the object does not move when later installations are
// added.
int Simulation::addInstallation(const Installation &installation)
{
    QMutexLocker lock(&m_mutex);
    m_installations.push_back(std::make_unique<Installation>(installation));
    return int(m_installations.size()) - 1;
}

// With a negative or out-of-range installation index, bus requests on this port get silence.
int Simulation::addInterface(const UsbInterface &interface, int installationIndex)
{
    QMutexLocker lock(&m_mutex);
    auto port = std::make_unique<Port>();
    port->model = interface;
    port->installation = installationIndex;
    m_ports.push_back(std::move(port));
    return int(m_ports.size()) - 1;
}

int Simulation::interfaceCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_ports.size());
}

UsbInterface &Simulation::interface(int index)
{
    QMutexLocker lock(&m_mutex);
    return m_ports.at(size_t(index))->model;
}

Installation &Simulation::installation(int index)
{
    QMutexLocker lock(&m_mutex);
    return *m_installations.at(size_t(index));
}

// Resetting the handle when the device comes back makes the old handle unknown to portOf;
// unplugging drops every queued byte.
void Simulation::setPlugged(int interfaceIndex, bool plugged)
{
    QMutexLocker lock(&m_mutex);
    Port &port = *m_ports.at(size_t(interfaceIndex));
    if (plugged && !port.plugged)
        port.handle = 0; // a device that comes back is a new device
    port.plugged = plugged;
    port.pulling = false;
    if (!plugged)
        port.rx.clear();
}

bool Simulation::isPlugged(int interfaceIndex) const
{
    QMutexLocker lock(&m_mutex);
    return m_ports.at(size_t(interfaceIndex))->plugged;
}

void Simulation::addFault(const Fault &fault)
{
    QMutexLocker lock(&m_mutex);
    m_faults.push_back(fault);
    // Counting starts afresh, so fromExchange counts matching exchanges from the moment the fault
    // is added.
    m_faults.back().matched = 0;
}

void Simulation::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

QVector<Exchange> Simulation::exchanges() const
{
    QMutexLocker lock(&m_mutex);
    return m_exchanges;
}

void Simulation::clearExchanges()
{
    QMutexLocker lock(&m_mutex);
    m_exchanges.clear();
}

LineMode Simulation::lineMode(int interfaceIndex) const
{
    QMutexLocker lock(&m_mutex);
    return modeOf(*m_ports.at(size_t(interfaceIndex)));
}

// Bus mode needs the bus baud with DTR low, and interface mode the interface baud with DTR high. A
// freshly opened port (baud 0, lineOk false) is Mismatch until both baud and 8N1 framing are set.
LineMode Simulation::modeOf(const Port &port) const
{
    if (!port.handle || !port.plugged)
        return LineMode::Closed;
    if (!port.lineOk)
        return LineMode::Mismatch;
    if (port.baud == BusFrame::Baud && !port.dtr)
        return LineMode::Bus;
    if (port.baud == InterfaceFrame::Baud && port.dtr)
        return LineMode::Interface;
    return LineMode::Mismatch;
}

Reply Simulation::respond(int interfaceIndex, const QByteArray &request, LineMode mode,
                          bool *unplug, int baud)
{
    QMutexLocker lock(&m_mutex);
    return respondLocked(interfaceIndex, request, mode, unplug, baud);
}

Reply Simulation::respondLocked(int interfaceIndex, const QByteArray &request, LineMode mode,
                                bool *unplug, int baud)
{
    if (unplug)
        *unplug = false;
    Port &port = *m_ports.at(size_t(interfaceIndex));
    Exchange ex;
    ex.interfaceIndex = interfaceIndex;
    ex.mode = mode;
    // A negative baud records the port's own setting instead.
    ex.baud = baud >= 0 ? baud : port.baud;
    ex.request = request;

    // Faults that act before the devices see the request.
    QVector<Fault *> active;
    for (Fault &f : m_faults) {
        if (!matches(f, request, mode))
            continue;
        // Every matching exchange is counted, also those outside the window. Example: fromExchange
        // 2 and exchanges 1 make the fault active only on the second matching exchange (matched
        // becomes 2, and 2 < 3).
        ++f.matched;
        if (f.matched >= f.fromExchange &&
            (f.exchanges < 0 || f.matched < f.fromExchange + f.exchanges))
            active.append(&f);
    }
    bool lost = false;
    // These faults act before any device sees the request. Silence and Unplug skip the device call
    // entirely, so device state such as a keypad session stays as it was.
    for (Fault *f : active) {
        if (f->kind == Fault::RemoveKey)
            port.model.key.reset();
        if (f->kind == Fault::Silence)
            lost = true;
        if (f->kind == Fault::Unplug) {
            lost = true;
            if (unplug)
                *unplug = true;
        }
    }

    Reply reply;
    if (!lost) {
        // Only bus and interface modes reach a device; Closed and Mismatch always get silence.
        if (mode == LineMode::Bus && port.installation >= 0 &&
            size_t(port.installation) < m_installations.size())
            reply = m_installations[size_t(port.installation)]->handleBusFrame(request);
        else if (mode == LineMode::Interface)
            reply = port.model.handleInterfaceFrame(request);
    }

    // Faults that act on the reply.
    for (Fault *f : active) {
        // Faults apply in the order they were added. Once the reply is empty (for example after
        // LoseReply), no later fault touches it, LateReply included.
        if (reply.silent())
            break;
        switch (f->kind) {
        case Fault::WrongCodeByte:
            if (reply.codeIndex >= 0 && reply.codeIndex < reply.bytes.size()) {
                const quint8 old = quint8(reply.bytes[reply.codeIndex]);
                // A value of 0 or more replaces the code byte; otherwise the byte is flipped with
                // 0x55, so 0x06 becomes 0x53.
                reply.bytes[reply.codeIndex] = char(f->value >= 0 ? f->value : old ^ 0x55);
            }
            break;
        case Fault::TruncateReply:
            // amount is the new length, not a count to remove; an amount at or beyond the reply's
            // size leaves it whole.
            reply.bytes.truncate(qMax(0, f->amount));
            break;
        case Fault::ExtendReply:
            reply.bytes.append(QByteArray(qMax(0, f->amount), char(0xEE)));
            break;
        case Fault::SetReplyByte:
            if (f->amount >= 0 && f->amount < reply.bytes.size())
                reply.bytes[f->amount] = char(f->value);
            break;
        case Fault::LateReply:
            // amount is in milliseconds.
            reply.reactionUs += qMax(0, f->amount) * 1000;
            break;
        case Fault::GarbleByte: {
            // A negative amount counts from the end, so -1 is the last (CRC) byte. A value of 0 or
            // below flips with 0x10.
            const int at = f->amount < 0 ? reply.bytes.size() + f->amount : f->amount;
            if (at >= 0 && at < reply.bytes.size())
                reply.bytes[at] = char(quint8(reply.bytes[at]) ^ (f->value > 0 ? f->value : 0x10));
            break;
        }
        case Fault::LoseReply:
            reply.bytes.clear();
            break;
        default:
            break;
        }
    }
    for (Fault *f : active) {
        // This runs after all reshaping, so the damaged reply carries a matching CRC and only its
        // content is wrong. Replies of one byte are left alone.
        if (f->fixCrc && reply.bytes.size() > 1) {
            const quint8 seed = mode == LineMode::Bus && port.installation >= 0
                                    ? m_installations[size_t(port.installation)]->seed()
                                    : CrcSeed::Interface;
            reply.bytes.chop(1);
            reply.bytes = withCrc(reply.bytes, seed);
        }
    }
    // Any active fault marks the exchange, even one that changed nothing here, such as Chatter.
    ex.faulted = !active.isEmpty();
    ex.reply = reply.bytes;
    m_exchanges.append(ex);
    return reply;
}

// Device indices count only plugged ports, in order. Example: port 0 unplugged and ports 1 and 2
// plugged give device 0 → port 1 and device 1 → port 2.
int Simulation::plugIndex(int deviceIndex) const
{
    int seen = 0;
    for (size_t i = 0; i < m_ports.size(); ++i) {
        if (!m_ports[i]->plugged)
            continue;
        if (seen == deviceIndex)
            return int(i);
        ++seen;
    }
    return -1;
}

Simulation::Port *Simulation::portOf(Handle handle)
{
    // Handle 0 means closed, so it never finds a port.
    if (!handle)
        return nullptr;
    for (auto &p : m_ports)
        if (p->handle == handle)
            return p.get();
    return nullptr;
}

int Simulation::deviceCount()
{
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (auto &p : m_ports)
        count += p->plugged ? 1 : 0;
    return count;
}

QByteArray Simulation::productDescription(int index)
{
    QMutexLocker lock(&m_mutex);
    const int i = plugIndex(index);
    return i < 0 ? QByteArray() : m_ports[size_t(i)]->model.description;
}

int Simulation::open(int index, Handle *handle)
{
    if (!handle)
        return InvalidParameter;
    *handle = 0;
    QMutexLocker lock(&m_mutex);
    const int i = plugIndex(index);
    if (i < 0)
        return DeviceNotFound;
    Port &port = *m_ports[size_t(i)];
    // A port opens only once; a second open reports DeviceNotFound.
    if (port.handle)
        return DeviceNotFound; // already open
    // Handles only grow, so a stale handle never matches a reopened port. Line settings start
    // unset.
    port.handle = m_nextHandle++;
    port.baud = 0;
    port.dtr = false;
    port.rts = false;
    port.lineOk = false;
    port.rx.clear();
    *handle = port.handle;
    return Success;
}

int Simulation::close(Handle handle)
{
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    port->handle = 0;
    port->rx.clear();
    return Success;
}

int Simulation::read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead)
{
    if (!bytesRead)
        return InvalidParameter;
    *bytesRead = 0;
    if (!buffer || maxBytes <= 0)
        return InvalidParameter;
    QMutexLocker lock(&m_mutex);
    const qint64 deadline = m_clock.nowUs() + qint64(m_readTimeoutMs) * 1000;
    for (;;) {
        Port *port = portOf(handle);
        if (!port)
            return InvalidHandle;
        // An Unplug fault set during write takes effect here: the port disappears, its queue is
        // dropped, and this read and later ones get ReadError.
        if (port->pulling) {
            port->pulling = false;
            port->plugged = false;
            port->rx.clear();
        }
        if (!port->plugged)
            return ReadError;
        const qint64 now = m_clock.nowUs();
        int got = 0;
        // rx is kept sorted by arrival time, so stopping at the first future byte hands out every
        // byte that is due, in order.
        while (got < maxBytes && !port->rx.empty() && port->rx.front().first <= now) {
            buffer[got++] = port->rx.front().second;
            port->rx.pop_front();
        }
        if (got > 0) {
            *bytesRead = got;
            return Success;
        }
        // With a read timeout of 0, the queue is checked once before timing out.
        if (now >= deadline)
            return ReadTimedOut;
        const qint64 next =
            port->rx.empty() ? std::numeric_limits<qint64>::max() : port->rx.front().first;
        const qint64 until = qMin(next, deadline);
        // The wait runs without the mutex so that writes and setting changes can go on; the port
        // is looked up again afterwards because it may have been closed meanwhile.
        lock.unlock();
        m_clock.waitUntil(until);
        lock.relock();
    }
}

int Simulation::write(Handle handle, const quint8 *data, int length, int *bytesWritten)
{
    if (!bytesWritten)
        return InvalidParameter;
    *bytesWritten = 0;
    if (length < 0 || (length > 0 && !data))
        return InvalidParameter;
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    if (!port->plugged)
        return DeviceIoFailed;
    *bytesWritten = length;
    if (length == 0)
        return Success;

    // respondLocked needs the port's index, and only the pointer is at hand.
    const int index = int(std::find_if(m_ports.begin(), m_ports.end(),
                                       [port](const auto &p) { return p.get() == port; }) -
                          m_ports.begin());
    const UsbInterface::Line &line = port->model.line;
    const qint64 now = m_clock.nowUs();
    const qint64 requestStart = now + line.drainDelayUs;
    const qint64 requestEnd = requestStart + WireClock::wireTimeUs(length, port->baud);
    bool unplug = false;
    const Reply reply = respondLocked(
        index, QByteArray(reinterpret_cast<const char *>(data), length), modeOf(*port), &unplug);
    // respondLocked has just appended this exchange.
    Exchange &ex = m_exchanges.last();
    ex.requestStartUs = requestStart;
    // On unplug, neither echo nor reply is queued; the next read finds the port pulled.
    if (unplug) {
        port->pulling = true;
        return Success;
    }
    // A line that hears itself hands every byte back as it goes out.
    if (line.echo && modeOf(*port) != LineMode::Closed)
        for (int i = 0; i < length; ++i)
            arrive(*port, requestStart + WireClock::wireTimeUs(i + 1, port->baud), data[i]);
    if (!reply.silent()) {
        // Devices answer one request after the other: a reply waits for the
        // previous one to leave the wire.
        const qint64 start = qMax(requestEnd + reply.reactionUs, port->replyBusyUntilUs);
        qint64 at = start;
        for (int i = 0; i < reply.bytes.size(); ++i) {
            at = start + WireClock::wireTimeUs(i + 1, port->baud) + qint64(i) * line.byteGapUs;
            arrive(*port, at, quint8(reply.bytes[i]));
        }
        port->replyBusyUntilUs = at;
        ex.replyStartUs = start;
        ex.replyEndUs = at;
        // respondLocked already counted this exchange, so the window test repeats without counting
        // again. Chatter needs a non-silent reply. Example: amount 3 and value 0 put 0xFF at 100,
        // 200 and 300 ms after the reply's last byte.
        for (const Fault &f : m_faults) {
            if (f.kind != Fault::Chatter || !ex.faulted || f.matched < f.fromExchange ||
                (f.exchanges >= 0 && f.matched >= f.fromExchange + f.exchanges) ||
                !matches(f, ex.request, ex.mode))
                continue;
            const qint64 every = qint64(f.value > 0 ? f.value : 100) * 1000;
            for (int k = 1; k <= f.amount; ++k)
                arrive(*port, at + k * every, 0xFF);
        }
    }
    return Success;
}

void Simulation::arrive(Port &port, qint64 timeUs, quint8 byte)
{
    // upper_bound puts equal times after the bytes already queued, so echo, reply and chatter
    // bytes interleave by time and keep their order within a time.
    auto it =
        std::upper_bound(port.rx.begin(), port.rx.end(), timeUs,
                         [](qint64 t, const std::pair<qint64, quint8> &e) { return t < e.first; });
    port.rx.insert(it, std::make_pair(timeUs, byte));
}

// The transmit flag is ignored: sent bytes have already been handed to the devices in write.
int Simulation::flush(Handle handle, bool, bool receive)
{
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    if (!port->plugged)
        return DeviceIoFailed;
    if (receive) {
        // Only what has arrived can be thrown away; bytes still on the wire
        // come in later.
        const qint64 now = m_clock.nowUs();
        while (!port->rx.empty() && port->rx.front().first <= now)
            port->rx.pop_front();
    }
    return Success;
}

// The write timeout is only stored; nothing here uses it.
int Simulation::setTimeouts(int readMs, int writeMs)
{
    if (readMs < 0 || writeMs < 0)
        return InvalidParameter;
    QMutexLocker lock(&m_mutex);
    m_readTimeoutMs = readMs;
    m_writeTimeoutMs = writeMs;
    return Success;
}

int Simulation::readTimeoutMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_readTimeoutMs;
}

int Simulation::writeTimeoutMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_writeTimeoutMs;
}

int Simulation::setBaudRate(Handle handle, int baud)
{
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    if (!port->plugged)
        return DeviceIoFailed;
    // Any positive rate is accepted; only the bus and interface rates make a line mode.
    if (baud <= 0)
        return InvalidBaudRate;
    port->baud = baud;
    return Success;
}

int Simulation::setLineControl(Handle handle, const LineControl &line)
{
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    if (!port->plugged)
        return DeviceIoFailed;
    // Any framing is accepted; only 8N1 reaches anybody on the other side.
    port->lineOk =
        line.dataBits == 8 && line.parity == Parity::None && line.stopBits == StopBits::One;
    return Success;
}

int Simulation::setFlowControl(Handle handle, const FlowControl &flow)
{
    QMutexLocker lock(&m_mutex);
    Port *port = portOf(handle);
    if (!port)
        return InvalidHandle;
    if (!port->plugged)
        return DeviceIoFailed;
    // DTR held active selects interface mode together with the interface baud; modeOf does not
    // read RTS.
    port->dtr = flow.dtr == OutputPin::HeldActive;
    port->rts = flow.rts == OutputPin::HeldActive;
    return Success;
}

} // namespace Sim
