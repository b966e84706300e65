#pragma once

#include "usbbridge.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <map>
#include <memory>

class QSerialPort;
class QThread;

// The bridge backend for real interfaces: the serial ports of the USB-UART
// bridges that the interface uses (USB vendor id 0x10C4), or an explicit list
// of port paths (a port named on the command line, a pseudo-terminal in a
// test or played by the simulator process).
//
// A handle belongs to the thread that opened it: the port object is created
// on that thread and is read and written there with blocking waits, so a
// session that runs on a worker thread needs no event loop. Calls with the
// handle from any other thread fail with InvalidHandle.
//
// A port without modem-control lines (a pseudo-terminal) cannot carry DTR or
// RTS: there those settings are left out instead of failing, so that the
// baud rate alone tells bus from interface work.
//
// A write returns once its bytes are handed to the system (bounded by the
// write timeout), while they are still on the wire. The receive flush that
// follows a write throws away what came in before the request could have
// been answered (noise), but keeps the start of an echo of the request, so
// that the link can drop the whole echo by its content.
class SerialBridge : public UsbBridge
{
public:
    static constexpr quint16 BridgeVendorId = 0x10C4;

    // Lists the ports of vendor 0x10C4 afresh at every deviceCount().
    SerialBridge();
    // Exactly these ports, in this order; their description is the system's
    // description of the port, or the path when it has none.
    explicit SerialBridge(const QStringList &portPaths);
    ~SerialBridge() override;

    int deviceCount() override;
    QByteArray productDescription(int index) override;
    int open(int index, Handle *handle) override;
    int close(Handle handle) override;
    int read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead) override;
    int write(Handle handle, const quint8 *data, int length, int *bytesWritten) override;
    int flush(Handle handle, bool transmit, bool receive) override;
    int setTimeouts(int readMs, int writeMs) override;
    int setBaudRate(Handle handle, int baud) override;
    int setLineControl(Handle handle, const LineControl &line) override;
    int setFlowControl(Handle handle, const FlowControl &flow) override;

    // The listed ports that exist but that this user may not open for reading
    // and writing (a bridge whose port belongs to a group the user is not
    // in), by their paths.
    QStringList deniedPorts();

    // Whether the open port has modem-control lines (false for a pty).
    bool hasModemLines(Handle handle);

private:
    struct Device
    {
        QString path;
        QByteArray description;
    };
    struct OpenPort
    {
        std::unique_ptr<QSerialPort> port;
        QThread *thread = nullptr;
        bool modemLines = false;
        QByteArray lastRequest;   // the bytes of the last write
        bool justWritten = false; // no flush since that write
        QByteArray early;         // the start of an echo the flush kept for the next read
    };

    QVector<Device> scan() const;
    QVector<Device> devices();
    // The port of `handle` when the calling thread owns it, else null.
    OpenPort *owned(Handle handle);

    const bool m_fixed;
    QVector<Device> m_devices;
    QMutex m_mutex; // guards the device list and the table of open ports
    std::map<Handle, std::unique_ptr<OpenPort>> m_open;
    Handle m_nextHandle = 1;
    std::atomic<int> m_readTimeoutMs{800};
    std::atomic<int> m_writeTimeoutMs{600};
};
