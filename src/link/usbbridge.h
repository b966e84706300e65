#pragma once

#include <QByteArray>
#include <QtGlobal>

// The USB-to-UART bridge library as the link uses it: a process-wide
// component with library-wide timeouts. main() installs one backend (the
// serial ports of real interfaces, or a simulated installation); nothing else
// knows which one it is.
//
// Every operation returns a status: Success (0) or a failure code; a read
// that waited its whole timeout without a byte returns ReadTimedOut (13) and
// no bytes. Reads return as soon as any bytes have arrived.
class UsbBridge
{
public:
    enum Status {
        Success = 0,
        InvalidHandle = 0x01,
        ReadError = 0x02,
        WriteError = 0x04,
        InvalidParameter = 0x06,
        DeviceIoFailed = 0x08,
        InvalidBaudRate = 0x09,
        NotSupported = 0x0A,
        ReadTimedOut = 0x0D,
        WriteTimedOut = 0x0E,
        DeviceNotFound = 0xFF,
    };

    // An open device; 0 is never a valid handle.
    using Handle = quintptr;

    enum class Parity { None, Odd, Even, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };
    struct LineControl
    {
        int dataBits = 8;
        Parity parity = Parity::None;
        StopBits stopBits = StopBits::One;
    };

    // How the modem-control inputs are used and how the outputs are held.
    enum class InputPin { StatusInput, Handshake };
    enum class OutputPin { HeldInactive, HeldActive, FlowControl };
    struct FlowControl
    {
        InputPin cts = InputPin::StatusInput;
        OutputPin rts = OutputPin::HeldActive;
        OutputPin dtr = OutputPin::HeldInactive;
        InputPin dsr = InputPin::StatusInput;
        InputPin dcd = InputPin::StatusInput;
        bool xonXoff = false;
    };

    virtual ~UsbBridge() = default;

    // Number of attached bridge devices; indexes 0..count-1 refer to them
    // until the next call.
    virtual int deviceCount() = 0;
    // Product description of device `index` (UTF-8); empty when there is none.
    virtual QByteArray productDescription(int index) = 0;

    virtual int open(int index, Handle *handle) = 0;
    virtual int close(Handle handle) = 0;
    // Up to maxBytes bytes; waits at most the read timeout for the first one.
    virtual int read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead) = 0;
    virtual int write(Handle handle, const quint8 *data, int length, int *bytesWritten) = 0;
    // Discards what is queued in either direction.
    virtual int flush(Handle handle, bool transmit, bool receive) = 0;
    // Library-wide, for every handle: milliseconds a read waits for its first
    // byte and a write for its bytes to leave.
    virtual int setTimeouts(int readMs, int writeMs) = 0;
    virtual int setBaudRate(Handle handle, int baud) = 0;
    virtual int setLineControl(Handle handle, const LineControl &line) = 0;
    virtual int setFlowControl(Handle handle, const FlowControl &flow) = 0;
    // Milliseconds on the clock the timeouts run on: the steady clock for
    // real ports, the wire clock of a simulated installation. Only
    // differences between two readings mean anything.
    virtual qint64 clockMs();

    // Process-wide backend. Never null: without an installed backend the
    // bridge lists no devices and opens none.
    static UsbBridge *instance();
    // Installs a backend (not owned); nullptr restores the empty one. Called
    // while no session runs (at start-up, or by a test between sessions).
    static void install(UsbBridge *bridge);
};
