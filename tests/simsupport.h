#pragma once

// Helpers for the tests that run device sessions against the simulated
// installation: a reporter that records what a session says, a bridge that
// can hold a worker thread at a chosen request, and small installations whose
// every byte the tests know.

#include "audit/auditdecoder.h"
#include "link/usbbridge.h"
#include "sessions/sessionreporter.h"
#include "simulation.h"

#include <QDateTime>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <algorithm>
#include <functional>
#include <memory>

namespace SimSupport {

// Everything a session reports, in order. `onReport` runs after each report
// on the session's own thread, between two exchanges: the place where a test
// sets the stop flag or reshapes the simulation.
class RecordingReporter : public SessionReporter
{
public:
    QVector<int> progress;
    QVector<QPair<QString, bool>> texts;
    QStringList critical;
    QStringList information;
    QVector<bool> informationDone;
    int determinateCalls = 0;
    int busyCalls = 0;
    std::function<void()> onReport;

    void setProgress(bool determinate) override
    {
        (determinate ? determinateCalls : busyCalls) += 1;
        report();
    }
    void updateProgress(int percent) override
    {
        progress << percent;
        report();
    }
    void setText(const QString &message, bool isError) override
    {
        texts << qMakePair(message, isError);
        report();
    }
    void errorCritical(const QString &message) override
    {
        critical << message;
        report();
    }
    void errorInformation(const QString &message, bool done) override
    {
        information << message;
        informationDone << done;
        report();
    }
    // Devices found to send no usable CRC, in the order they were found.
    QVector<int> withoutCrc;
    void repliesWithoutCrc(int device) override { withoutCrc << device; }
    // How often fast mode stepped back to the 40 ms rule.
    int fastModeOffs = 0;
    void fastModeOff() override { ++fastModeOffs; }

    // The message line as it changed: repeats folded, error texts marked "!".
    QStringList messageLine() const
    {
        QStringList line;
        for (const auto &t : texts) {
            const QString entry = (t.second ? QStringLiteral("!") : QString()) + t.first;
            if (line.isEmpty() || line.last() != entry)
                line << entry;
        }
        return line;
    }

private:
    void report()
    {
        if (onReport)
            onReport();
    }
};

// Passes every operation on to the simulation, but can hold the thread that
// writes a chosen request until the test releases it. While a worker is held
// the simulation is idle, so the test may reshape it.
class GatedBridge : public UsbBridge
{
public:
    using Match = std::function<bool(const QByteArray &request)>;

    explicit GatedBridge(UsbBridge *inner) : m_inner(inner) {}

    // Holds the `nth` write (counted from now) whose request matches, once.
    void holdAt(Match match, int nth = 1)
    {
        QMutexLocker lock(&m_mutex);
        m_match = std::move(match);
        m_remaining = nth;
    }
    bool isHolding() const
    {
        QMutexLocker lock(&m_mutex);
        return m_holding;
    }
    // Lets a held write go on; a hold armed meanwhile stays armed.
    void release()
    {
        QMutexLocker lock(&m_mutex);
        ++m_generation;
        m_wake.wakeAll();
    }

    int deviceCount() override { return m_inner->deviceCount(); }
    QByteArray productDescription(int index) override { return m_inner->productDescription(index); }
    int open(int index, Handle *handle) override { return m_inner->open(index, handle); }
    int close(Handle handle) override { return m_inner->close(handle); }
    int read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead) override
    {
        return m_inner->read(handle, buffer, maxBytes, bytesRead);
    }
    int write(Handle handle, const quint8 *data, int length, int *bytesWritten) override
    {
        {
            QMutexLocker lock(&m_mutex);
            const QByteArray request(reinterpret_cast<const char *>(data), qMax(length, 0));
            if (m_match && m_match(request) && --m_remaining == 0) {
                m_match = nullptr;
                m_holding = true;
                const quint64 generation = m_generation;
                while (generation == m_generation)
                    m_wake.wait(&m_mutex);
                m_holding = false;
            }
        }
        return m_inner->write(handle, data, length, bytesWritten);
    }
    int flush(Handle handle, bool transmit, bool receive) override
    {
        return m_inner->flush(handle, transmit, receive);
    }
    int setTimeouts(int readMs, int writeMs) override
    {
        return m_inner->setTimeouts(readMs, writeMs);
    }
    int setBaudRate(Handle handle, int baud) override { return m_inner->setBaudRate(handle, baud); }
    int setLineControl(Handle handle, const LineControl &line) override
    {
        return m_inner->setLineControl(handle, line);
    }
    int setFlowControl(Handle handle, const FlowControl &flow) override
    {
        return m_inner->setFlowControl(handle, flow);
    }
    qint64 clockMs() override { return m_inner->clockMs(); }

private:
    UsbBridge *m_inner;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    Match m_match;
    int m_remaining = 0;
    quint64 m_generation = 0;
    bool m_holding = false;
};

// Matches bus requests by command (byte 2) and, optionally, address.
inline GatedBridge::Match busRequest(int command, int address = -1)
{
    return [=](const QByteArray &r) {
        return r.size() >= 4 && quint8(r[1]) == r.size() && quint8(r[2]) == command &&
               (address < 0 || quint8(r[0]) == address);
    };
}

// Matches interface requests by command (byte 1).
inline GatedBridge::Match interfaceRequest(int command)
{
    return [=](const QByteArray &r) {
        return r.size() >= 3 && quint8(r[0]) == r.size() && quint8(r[1]) == command;
    };
}

// Installs a backend for the lifetime of the object.
class InstalledBridge
{
public:
    explicit InstalledBridge(UsbBridge *bridge) { UsbBridge::install(bridge); }
    ~InstalledBridge() { UsbBridge::install(nullptr); }
    InstalledBridge(const InstalledBridge &) = delete;
    InstalledBridge &operator=(const InstalledBridge &) = delete;
};

// --- What the simulation saw ---------------------------------------------

// Bus commands sent to `address` (all addresses with -1), in order.
inline QList<int> busCommands(const QVector<Sim::Exchange> &log, int address = -1)
{
    QList<int> commands;
    for (const Sim::Exchange &e : log)
        if (e.mode == Sim::LineMode::Bus && e.request.size() >= 4 &&
            (address < 0 || quint8(e.request[0]) == address))
            commands << quint8(e.request[2]);
    return commands;
}

// Interface commands, in order.
inline QList<int> interfaceCommands(const QVector<Sim::Exchange> &log)
{
    QList<int> commands;
    for (const Sim::Exchange &e : log)
        if (e.mode == Sim::LineMode::Interface && e.request.size() >= 3)
            commands << quint8(e.request[1]);
    return commands;
}

inline int countOf(const QList<int> &list, int value)
{
    return int(std::count(list.begin(), list.end(), value));
}

// The keypad memory reads the session had the security module wrap, as
// "page/offset/count". The module sees the plain request: its payload (from
// byte 11) is the random byte, the access code, page, offset and count.
inline QStringList wrappedReads(const QVector<Sim::Exchange> &log)
{
    QStringList reads;
    for (const Sim::Exchange &e : log)
        if (e.mode == Sim::LineMode::Interface && e.request.size() >= 19 &&
            quint8(e.request[1]) == 0x03)
            reads << QStringLiteral("%1/%2/%3")
                         .arg(quint8(e.request[15]))
                         .arg(quint8(e.request[16]))
                         .arg(quint8(e.request[17]));
    return reads;
}

// --- Devices whose content the tests know --------------------------------

// The eight bytes a download stores for one record.
inline QByteArray recordBytes(const Sim::AuditRecord &r)
{
    return AuditDecoder::encodeDownloadRecord(r.time, r.event, r.user);
}

// The audit image a download of `count` records of `audit` leaves.
inline QByteArray auditImageOf(const QVector<Sim::AuditRecord> &audit, int count, int size)
{
    QByteArray image;
    for (int i = 0; i < count && i < audit.size(); ++i)
        image += recordBytes(audit[i]);
    image.append(QByteArray(size - image.size(), '\0'));
    return image;
}

// `count` ordinary records, newest first, one minute apart; `salt` makes the
// lists of different devices differ.
inline QVector<Sim::AuditRecord> auditRecords(int count, int salt = 0)
{
    static const quint8 events[] = {2, 5, 8, 9, 160, 161, 249};
    QVector<Sim::AuditRecord> records;
    records.reserve(count);
    const Sim::DeviceTime newest = Sim::deviceTime(2024, 6, 14, 17, 0, 0) - 3600 * salt;
    for (int i = 0; i < count; ++i)
        records.append({newest - 60 * i, events[(i + salt) % 7], quint8(2 + (i + salt) % 20)});
    return records;
}

// Keypad memory with a distinct byte at every place: page p, offset i holds
// p * 37 + i * 11 + 1, so a read from a wrong page or offset shows.
inline QByteArray patternPage(int page)
{
    QByteArray bytes(Sim::MemoryPageSize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(page * 37 + i * 11 + 1);
    return bytes;
}

// A keypad and five locks of `family`: lock 1 classic with a few records,
// lock 2 knowing 0x6D, lock 3 knowing 0x6E and 0x6D, lock 4 classic without
// records, lock 5 classic and silent to commands it does not know.
inline Sim::Installation testInstallation(LockFamily family = LockFamily::Kestrel)
{
    Sim::Installation inst;
    inst.family = family;
    inst.keypad.firmwareLevel = 31;
    for (int page : {1, 2, 3, 4, 5, 6, 10, 11})
        inst.keypad.setMemory(page, 0, patternPage(page));
    inst.keypad.setIdentityText("KPT1 v2.04 TESTPAD01/02/24");
    inst.keypad.audit = auditRecords(300, 1);

    Sim::Lock lock;
    lock.address = 1;
    lock.serialNumber = "T00000001";
    lock.name = "FIRST";
    lock.firmwareVersion = "1.10";
    lock.timeDelayMinutes = 12;
    lock.openWindowMinutes = 4;
    lock.audit = auditRecords(40, 2);
    inst.locks << lock;

    lock.address = 2;
    lock.serialNumber = "T00000002";
    lock.supports6D = true;
    lock.audit = auditRecords(30, 3);
    inst.locks << lock;

    lock.address = 3;
    lock.serialNumber = "T00000003";
    lock.supports6E = true;
    lock.audit = auditRecords(20, 4);
    inst.locks << lock;

    lock = inst.locks[0];
    lock.address = 4;
    lock.serialNumber = "T00000004";
    lock.audit.clear();
    inst.locks << lock;

    lock = inst.locks[0];
    lock.address = 5;
    lock.serialNumber = "T00000005";
    lock.refuseUnknownCommands = false;
    lock.audit = auditRecords(10, 5);
    inst.locks << lock;
    return inst;
}

// A simulation of one installation behind one interface with a prepared
// (empty) Lumo key on its reader.
inline std::unique_ptr<Sim::Simulation> testSimulation(const Sim::Installation &inst)
{
    auto sim = std::make_unique<Sim::Simulation>();
    sim->addInstallation(inst);
    Sim::UsbInterface usb;
    usb.key = Sim::DallasKey::preparedAuditKey(0x01);
    sim->addInterface(usb, 0);
    return sim;
}

} // namespace SimSupport
