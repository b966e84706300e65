/*
 * Implements UsbBridge over QSerialPort. The device list comes from fixed paths or from a scan for
 * vendor 0x10C4. open() turns an index into a handle from a counter and records the opening
 * thread, and owned() limits the later calls to that thread. Reads and writes block on the port
 * with the library-wide atomic timeouts. A write remembers its bytes so that the receive flush
 * right after it can keep the start of an echo in `early`, which the next read hands out before it
 * touches the port.
 */
#include "serialbridge.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// A port carries modem-control lines when the system can report them; a
// pseudo-terminal cannot.
bool portHasModemLines(QSerialPort &port)
{
#ifdef Q_OS_UNIX
    // TIOCMGET only asks for the line states; whether it succeeds is the answer, and the bits
    // themselves are unused.
    int bits = 0;
    return ::ioctl(int(port.handle()), TIOCMGET, &bits) == 0;
#else
    return true;
#endif
}

} // namespace

SerialBridge::SerialBridge() : m_fixed(false) {}

// The descriptions are fixed here, and deviceCount never rescans this list.
SerialBridge::SerialBridge(const QStringList &portPaths) : m_fixed(true)
{
    for (const QString &path : portPaths) {
        const QSerialPortInfo info(path);
        QString description = info.description();
        if (description.isEmpty())
            description = path;
        m_devices.append({path, description.toUtf8()});
    }
}

SerialBridge::~SerialBridge() = default;

// Ports without a USB vendor id, such as built-in UARTs and pseudo-terminals, are skipped. The
// stored path is the system location, which open() hands to setPortName.
QVector<SerialBridge::Device> SerialBridge::scan() const
{
    QVector<Device> found;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        if (!info.hasVendorIdentifier() || info.vendorIdentifier() != BridgeVendorId)
            continue;
        QString description = info.description();
        if (description.isEmpty())
            description = info.portName();
        found.append({info.systemLocation(), description.toUtf8()});
    }
    return found;
}

// Returns a copy taken under the mutex, so callers iterate without holding the lock.
QVector<SerialBridge::Device> SerialBridge::devices()
{
    QMutexLocker lock(&m_mutex);
    return m_devices;
}

int SerialBridge::deviceCount()
{
    if (m_fixed)
        return devices().size();
    // The scan runs before the lock is taken and replaces the list whole, so indexes from an
    // earlier count may now name other ports.
    const QVector<Device> found = scan();
    QMutexLocker lock(&m_mutex);
    m_devices = found;
    return m_devices.size();
}

QByteArray SerialBridge::productDescription(int index)
{
    const QVector<Device> list = devices();
    if (index < 0 || index >= list.size())
        return {};
    return list.at(index).description;
}

int SerialBridge::open(int index, Handle *handle)
{
    if (!handle)
        return InvalidParameter;
    *handle = 0;
    // An open() without a prior deviceCount still finds the ports; a list that is already filled
    // is not rescanned.
    if (!m_fixed) {
        QMutexLocker lock(&m_mutex);
        if (m_devices.isEmpty())
            m_devices = scan();
    }
    const QVector<Device> list = devices();
    if (index < 0 || index >= list.size())
        return DeviceNotFound;

    auto open = std::make_unique<OpenPort>();
    open->port = std::make_unique<QSerialPort>();
    open->port->setPortName(list.at(index).path);
    // A port that is listed but cannot be opened also gives DeviceNotFound, and the unique_ptr
    // frees it on return.
    if (!open->port->open(QIODevice::ReadWrite))
        return DeviceNotFound;
    open->thread = QThread::currentThread();
    open->modemLines = portHasModemLines(*open->port);

    QMutexLocker lock(&m_mutex);
    // Handles count up from 1 and are never handed out twice, so 0 stays invalid and a closed
    // handle never names a later port.
    const Handle h = m_nextHandle++;
    m_open[h] = std::move(open);
    *handle = h;
    return Success;
}

// Unlike the other handle calls, close accepts a handle from any thread.
int SerialBridge::close(Handle handle)
{
    std::unique_ptr<OpenPort> port;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_open.find(handle);
        if (it == m_open.end())
            return InvalidHandle;
        // The entry leaves the table under the lock, and the port is closed after the lock is
        // released.
        port = std::move(it->second);
        m_open.erase(it);
    }
    port->port->close();
    if (port->thread != QThread::currentThread() && port->thread && port->thread->isRunning()) {
        // The port's notifiers belong to its own thread: let it delete them.
        port->port.release()->deleteLater();
    }
    return Success;
}

SerialBridge::OpenPort *SerialBridge::owned(Handle handle)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_open.find(handle);
    if (it == m_open.end() || it->second->thread != QThread::currentThread())
        return nullptr;
    return it->second.get();
}

QStringList SerialBridge::deniedPorts()
{
    QStringList denied;
#ifdef Q_OS_UNIX
    // access() asks without opening: opening a serial port would raise its
    // modem lines on the interface.
    for (const Device &device : devices()) {
        const QByteArray path = device.path.toLocal8Bit();
        // Only EACCES counts: a port that is missing, or that fails for another reason, is not
        // listed.
        if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES)
            denied << device.path;
    }
#endif
    return denied;
}

bool SerialBridge::hasModemLines(Handle handle)
{
    OpenPort *p = owned(handle);
    return p && p->modemLines;
}

int SerialBridge::read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead)
{
    if (!bytesRead)
        return InvalidParameter;
    *bytesRead = 0;
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    if (maxBytes <= 0 || !buffer)
        return InvalidParameter;
    // Bytes kept by the flush are delivered first and on their own, even when more wait on the
    // port; the next read takes those.
    if (!p->early.isEmpty()) {
        const int n = qMin(maxBytes, p->early.size());
        std::memcpy(buffer, p->early.constData(), size_t(n));
        p->early.remove(0, n);
        *bytesRead = n;
        return Success;
    }
    QSerialPort &port = *p->port;
    // Bytes already buffered skip the wait. After a failed wait the error is read and then
    // cleared, so it does not carry into the next call. NoError or TimeoutError means only that
    // the time ran out.
    if (port.bytesAvailable() == 0 && !port.waitForReadyRead(m_readTimeoutMs.load())) {
        const QSerialPort::SerialPortError error = port.error();
        port.clearError();
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
            return ReadTimedOut;
        return ReadError;
    }
    const qint64 got = port.read(reinterpret_cast<char *>(buffer), maxBytes);
    if (got < 0)
        return ReadError;
    *bytesRead = int(got);
    return Success;
}

int SerialBridge::write(Handle handle, const quint8 *data, int length, int *bytesWritten)
{
    if (!bytesWritten)
        return InvalidParameter;
    *bytesWritten = 0;
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    if (length < 0 || (length > 0 && !data))
        return InvalidParameter;
    if (length == 0)
        return Success;
    QSerialPort &port = *p->port;
    // Kept for the flush that follows, which compares the arriving bytes with it.
    p->lastRequest = QByteArray(reinterpret_cast<const char *>(data), length);
    p->justWritten = false;
    if (port.write(reinterpret_cast<const char *>(data), length) != length)
        return WriteError;
    // Handed over to the system; it puts the bytes on the wire at the line's
    // rate. Waiting here for them to leave the port would make the receive
    // flush that follows as late as the driver or a busy machine makes
    // that wait.
    QElapsedTimer waited;
    waited.start();
    // Waits in slices until the queue drains or the write timeout is spent in total. Example: with
    // 600 ms, a wait that returns after 450 ms with bytes left leaves at most 150 ms for the next.
    while (port.bytesToWrite() > 0) {
        const qint64 left = m_writeTimeoutMs.load() - waited.elapsed();
        if (left <= 0 || !port.waitForBytesWritten(int(left)))
            break;
    }
    const qint64 pending = port.bytesToWrite();
    *bytesWritten = int(length - pending);
    // A timed-out write drops the unsent bytes from the output queue; bytesWritten already counts
    // only the bytes that left.
    if (pending > 0) {
        port.clear(QSerialPort::Output);
        port.clearError();
        return WriteTimedOut;
    }
    p->justWritten = true;
    return Success;
}

int SerialBridge::flush(Handle handle, bool transmit, bool receive)
{
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    if (receive && !transmit && p->justWritten) {
        // Right after a write nothing can be the answer yet, but a line that
        // echoes may already have handed back the request's first bytes.
        // Those are kept, so that the link finds the whole echo and drops it
        // by its content; anything else is noise and goes.
        p->justWritten = false;
        QSerialPort &port = *p->port;
        // A zero wait lets the port take in bytes already delivered without blocking; the timeout
        // error it leaves is cleared.
        if (port.bytesAvailable() == 0 && !port.waitForReadyRead(0))
            port.clearError();
        const QByteArray got = p->early + port.readAll();
        const QByteArray &request = p->lastRequest;
        // Example: for the request "AB12", the arrivals "AB" and "AB12XY" are kept as an echo,
        // while "ZZ" is noise and dropped.
        const bool echo = !got.isEmpty() && (request.startsWith(got) || got.startsWith(request));
        p->early = echo ? got : QByteArray();
        return Success;
    }
    // Any other flush ends the just-written state. A receive flush also drops the kept echo bytes,
    // since they count as received data.
    p->justWritten = false;
    if (receive)
        p->early.clear();
    QSerialPort::Directions directions;
    if (transmit)
        directions |= QSerialPort::Output;
    if (receive)
        directions |= QSerialPort::Input;
    // A flush of neither direction does nothing and succeeds.
    if (directions && !p->port->clear(directions))
        return DeviceIoFailed;
    return Success;
}

int SerialBridge::setTimeouts(int readMs, int writeMs)
{
    if (readMs < 0 || writeMs < 0)
        return InvalidParameter;
    // These are atomics, so another thread may change them. read() and write() load them at each
    // wait, so a new value applies from the next wait.
    m_readTimeoutMs.store(readMs);
    m_writeTimeoutMs.store(writeMs);
    return Success;
}

int SerialBridge::setBaudRate(Handle handle, int baud)
{
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    if (baud <= 0 || !p->port->setBaudRate(baud))
        return InvalidBaudRate;
    return Success;
}

int SerialBridge::setLineControl(Handle handle, const LineControl &line)
{
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    // The value is cast straight to QSerialPort::DataBits, whose enumerators equal their bit
    // counts: 7 becomes Data7.
    if (line.dataBits < 5 || line.dataBits > 8)
        return InvalidParameter;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (line.parity) {
    case Parity::None:
        parity = QSerialPort::NoParity;
        break;
    case Parity::Odd:
        parity = QSerialPort::OddParity;
        break;
    case Parity::Even:
        parity = QSerialPort::EvenParity;
        break;
    case Parity::Mark:
        parity = QSerialPort::MarkParity;
        break;
    case Parity::Space:
        parity = QSerialPort::SpaceParity;
        break;
    }
    // Any value other than One or Two is taken as one and a half.
    const QSerialPort::StopBits stop = line.stopBits == StopBits::One ? QSerialPort::OneStop
                                       : line.stopBits == StopBits::Two
                                           ? QSerialPort::TwoStop
                                           : QSerialPort::OneAndHalfStop;
    QSerialPort &port = *p->port;
    if (!port.setDataBits(QSerialPort::DataBits(line.dataBits)) || !port.setParity(parity) ||
        !port.setStopBits(stop))
        return InvalidParameter;
    return Success;
}

int SerialBridge::setFlowControl(Handle handle, const FlowControl &flow)
{
    OpenPort *p = owned(handle);
    if (!p)
        return InvalidHandle;
    QSerialPort &port = *p->port;
    // CTS/DSR/DCD as plain status inputs and RTS/DTR held by us is no flow
    // control at all as far as the serial port is concerned.
    QSerialPort::FlowControl mode = QSerialPort::NoFlowControl;
    // XON/XOFF takes precedence over the pins. Otherwise a handshaking CTS, or an RTS given to
    // flow control, selects hardware control.
    if (flow.xonXoff)
        mode = QSerialPort::SoftwareControl;
    else if (flow.cts == InputPin::Handshake || flow.rts == OutputPin::FlowControl)
        mode = QSerialPort::HardwareControl;
    if (!port.setFlowControl(mode))
        return InvalidParameter;
    // Without modem lines, DTR and RTS are left unset and the call still succeeds.
    if (!p->modemLines)
        return Success;
    if (flow.dtr != OutputPin::FlowControl &&
        !port.setDataTerminalReady(flow.dtr == OutputPin::HeldActive))
        return DeviceIoFailed;
    // Under hardware control the port drives RTS, so RTS is not set by hand.
    if (mode != QSerialPort::HardwareControl && flow.rts != OutputPin::FlowControl &&
        !port.setRequestToSend(flow.rts == OutputPin::HeldActive))
        return DeviceIoFailed;
    return Success;
}
