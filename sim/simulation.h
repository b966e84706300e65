#pragma once

// A simulated lock installation behind simulated USB interfaces, as a bridge
// backend of its own. Device sessions run against it unchanged: install it
// with UsbBridge::install() and every UsbLink talks to it.
//
//   auto sim = Sim::Simulation::makeDemoInstallation();   // virtual clock
//   UsbBridge::install(sim.get());
//   ... run a session (on a QThread, or directly) ...
//   UsbBridge::install(nullptr);
//
// The demonstration executable does the same with WireClock::Mode::RealTime,
// so that replies come at the pace of the real wire.
//
// What is simulated
// - Interfaces (UsbInterface): each is one bridge device with a line state.
//   Bus frames reach the installation only at 2400 baud with DTR inactive;
//   interface frames reach the interface (key reader, security module) only at
//   19200 baud with DTR active; any other line state gets silence. Line
//   control must be 8N1.
// - The installation (Installation): a keypad and up to five locks of one
//   family. A bus frame with a wrong length byte or a CRC that does not use
//   the family's seed gets silence, as on the real bus. Keypad: challenge
//   (0xA2) opens a session with a fresh challenge, keypad info (0xA4, byte 7
//   the firmware level), wrapped memory reads (0xB4) answered only while the
//   session is open and only when wrapped with the current challenge and the
//   family's read access code, end of session (0xA3, byte 2 0xB0), its own
//   audit (0x2D/0x8D). Locks: presence (0x26, byte 1 0x2A), identity (0x23,
//   160 bytes, user-slot characters at 55..158), audit records with the
//   first-record variants each lock knows (0x2D always, 0x6D -> 0xAC / 0x7D,
//   0x6E -> 0xAD / 0x7E), users-log slots (0x2C) or "not supported" (0x8A).
//   Records come newest first; "no (more) records" is byte 1 = 0x80.
// - The security module: wrap (0x03) and unwrap (0x02) replies carry the
//   transformed payload from byte 2, so the codec's copy of reply bytes 2..
//   works; the transformation is our own (see Cipher), keyed by ModuleCode
//   and challenge.
// - The Dallas key reader: no key (4-byte status reply), a key of another
//   family, or an audit key (family 0x0C, 8192 bytes, 32-byte blocks).
//   Installation::fillKey() is what a lock writes into a key.
// - The wire clock (WireClock): each byte costs 10 bits at the line's baud;
//   a reply starts after the request's last byte plus the device's reaction
//   time; the link's 40 ms gap then ends it. Virtual by default.
// - Faults (Fault): see below; added with addFault() before or during a
//   session.
//
// Observation: exchanges() lists every request the simulation received, with
// the line state, the reply as sent and its times on the wire clock.
//
// Writing a session test against it
//
//   auto sim = Sim::Simulation::makeDemoInstallation();   // or build one:
//   //   Sim::Simulation sim; sim.addInstallation(inst); sim.addInterface(usb, 0);
//   sim->installation().keypad.firmwareLevel = 18;        // shape the devices
//   sim->interface().key = Sim::DallasKey::otherFamily(); // or the key reader
//   Sim::Fault f;                                         // and the faults:
//   f.kind = Sim::Fault::Silence;                         //   lock 2 stops
//   f.address = 2;                                        //   answering at its
//   f.command = BusCommand::AuditNext7D;                  //   5th next-record
//   f.fromExchange = 5;                                   //   request
//   sim->addFault(f);
//   UsbBridge::install(sim.get());
//   ... run the worker's doWork() (directly or on a QThread) ...
//   UsbBridge::install(nullptr);
//   sim->exchanges();  // every request in order: what the session sent, in
//                      // which line mode, what came back, when (wire clock)
//
// The whole session runs on the virtual wire clock: a full 15000-record
// download takes its simulated half hour in a fraction of a second, and
// sim->clock().nowUs() says how long it would have taken on the wire.
//
// Threads: the bridge operations may be called from any thread (a session's
// worker thread). The model accessors (installation(), interface()) hand out
// references for configuring before a session and checking after it; do not
// change the model while a session runs.

#include "installation.h"
#include "link/usbbridge.h"
#include "usbinterface.h"
#include "wireclock.h"

#include <QMutex>
#include <QVector>

#include <deque>
#include <memory>
#include <vector>

namespace Sim {

// How a request reaches the simulated parties.
enum class LineMode {
    Closed,    // nobody listens
    Bus,       // to the keypad and locks
    Interface, // to the key reader and the security module
    Mismatch,  // a line state nobody answers (wrong baud, DTR, or framing)
};

// One injected fault. It counts the exchanges that match its filter (line,
// command code, bus address) and acts on the `fromExchange`-th of them
// (1-based) and, with `exchanges` = -1, on every later one.
struct Fault
{
    enum Kind {
        Silence,       // the devices do not answer (the request is lost)
        WrongCodeByte, // the reply's code byte is garbled (`value`, or XOR 0x55)
        TruncateReply, // only the first `amount` reply bytes are sent
        ExtendReply,   // `amount` extra bytes (0xEE) follow the reply
        LateReply,     // the reply starts `amount` ms later than it would
        Unplug,        // the interface is pulled out while the reply is awaited:
                       // this exchange's read and every later operation fail,
                       // and it is no longer listed
        RemoveKey,     // the key is taken off the reader before this exchange
        SetReplyByte,  // reply byte `amount` becomes `value` (the CRC is kept,
                       // unless `fixCrc`)
        GarbleByte,    // reply byte `amount` (counted from the end when
                       // negative: -1 is the CRC) is XORed with `value` (0x10
                       // when not given): one byte garbled on the line
        LoseReply,     // the devices hear the request and act on it, but
                       // their reply is lost on the line
        Chatter,       // after the reply, `amount` junk bytes follow, one
                       // every `value` ms (100 when not given)
    };
    enum class Line { Any, Bus, Interface };

    Kind kind = Silence;
    int fromExchange = 1;
    int exchanges = -1; // how many matching exchanges it acts on; -1 all
    Line line = Line::Any;
    int command = -1; // bus byte 2 or interface byte 1; -1 any
    int address = -1; // bus byte 0; -1 any
    int amount = 0;
    int value = -1;
    // After the fault, the reply's last byte becomes the CRC of the bytes
    // before it again, as a device that sent these bytes would compute it.
    bool fixCrc = false;

    int matched = 0; // matching exchanges seen so far (kept by the simulation)
};

// One request as the simulation received it.
struct Exchange
{
    int interfaceIndex = 0;
    LineMode mode = LineMode::Closed;
    int baud = 0;
    QByteArray request;
    QByteArray reply; // as sent, after faults; empty for silence
    bool faulted = false;
    qint64 requestStartUs = 0; // wire clock; the bridge fills the times
    qint64 replyStartUs = -1;  // arrival of the first reply byte's start
    qint64 replyEndUs = -1;    // arrival of the last reply byte
};

class Simulation : public UsbBridge
{
public:
    explicit Simulation(WireClock::Mode mode = WireClock::Mode::Virtual);
    ~Simulation() override;

    // The demonstration installation: one interface (with a filled audit key
    // on its reader) on a Kestrel keypad with three locks and months of
    // events, a full time-lock programme and users logs. Deterministic.
    static std::unique_ptr<Simulation>
    makeDemoInstallation(WireClock::Mode mode = WireClock::Mode::Virtual);
    // The same installation alone, and the time its story ends.
    static Installation demoInstallation();
    static DeviceTime demoNow();

    // --- Model -----------------------------------------------------------
    int addInstallation(const Installation &installation);
    // Adds an interface connected to installation `installationIndex`
    // (-1: a bus with nothing on it). Returns its index.
    int addInterface(const UsbInterface &interface, int installationIndex = 0);
    int interfaceCount() const;
    UsbInterface &interface(int index = 0);
    Installation &installation(int index = 0);
    // Plugs an interface in or pulls it out (closing its handle).
    void setPlugged(int interfaceIndex, bool plugged);
    bool isPlugged(int interfaceIndex) const;

    // --- Faults ----------------------------------------------------------
    void addFault(const Fault &fault);
    void clearFaults();

    // --- Observation -----------------------------------------------------
    QVector<Exchange> exchanges() const;
    void clearExchanges();
    WireClock &clock() { return m_clock; }
    // The line mode of an interface's open handle (Closed when not open).
    LineMode lineMode(int interfaceIndex) const;

    // The answer of everything behind interface `interfaceIndex` to one
    // request arriving in `mode`, with the faults applied and the exchange
    // logged. The bridge calls it for every write; the pseudo-terminal host
    // calls it for every frame it reads. `unplug` (optional) is set when a
    // fault pulls the interface out.
    // `baud` is the line's rate for the log (-1: the open handle's).
    Reply respond(int interfaceIndex, const QByteArray &request, LineMode mode,
                  bool *unplug = nullptr, int baud = -1);

    // --- UsbBridge -------------------------------------------------------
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
    qint64 clockMs() override { return m_clock.nowUs() / 1000; }

    int readTimeoutMs() const;
    int writeTimeoutMs() const;

private:
    struct Port
    {
        UsbInterface model;
        int installation = -1;
        bool plugged = true;
        bool pulling = false; // pulled out, noticed at the next read
        Handle handle = 0;
        int baud = 0;
        bool dtr = false;
        bool rts = false;
        bool lineOk = false;
        std::deque<std::pair<qint64, quint8>> rx; // arrival time, byte
        qint64 replyBusyUntilUs = 0;
    };

    Port *portOf(Handle handle);
    // Queues a byte that arrives at `timeUs`, in order of arrival.
    static void arrive(Port &port, qint64 timeUs, quint8 byte);
    int plugIndex(int deviceIndex) const; // device index -> interface index
    LineMode modeOf(const Port &port) const;
    Reply respondLocked(int interfaceIndex, const QByteArray &request, LineMode mode, bool *unplug,
                        int baud = -1);

    mutable QMutex m_mutex;
    WireClock m_clock;
    std::vector<std::unique_ptr<Installation>> m_installations;
    std::vector<std::unique_ptr<Port>> m_ports;
    std::vector<Fault> m_faults;
    QVector<Exchange> m_exchanges;
    Handle m_nextHandle = 1;
    int m_readTimeoutMs = 800;
    int m_writeTimeoutMs = 600;
};

} // namespace Sim
