#pragma once

#include "simulation.h"

#include <QString>

#include <atomic>

namespace Sim {

// Plays one interface of a simulation on a pseudo-terminal, for the real
// serial backend on the other side (a port named on the command line). A
// pseudo-terminal carries no modem-control lines, so the baud rate alone
// tells the frames apart: at 2400 baud they go to the bus, at 19200 to the
// interface; at any other rate nobody answers. A request ends when its
// length byte says so (or after 30 ms of quiet); the reply comes as a device
// sends it, never before the request's own wire time and the device's
// reaction time have passed, one byte at a time at the line's rate (with the
// gaps, echo and delays of the interface's line quirks). A host kept from
// running for a moment sends the late bytes at once and stays on time after
// them, as the wire would; a very long stall opens a gap in the reply, which
// the link then sees as a damaged reply.
//
// Unix only.
class PtyHost
{
public:
    explicit PtyHost(Simulation &simulation, int interfaceIndex = 0);
    ~PtyHost();
    PtyHost(const PtyHost &) = delete;
    PtyHost &operator=(const PtyHost &) = delete;

    // Creates the pseudo-terminal; false (see errorString()) on failure.
    bool start();
    // The path a serial port client opens.
    QString portPath() const { return m_path; }
    QString errorString() const { return m_error; }
    // Log every exchange on standard error.
    void setVerbose(bool verbose) { m_verbose = verbose; }

    // Serves requests until `stop` becomes true (checked every 100 ms).
    void run(const std::atomic<bool> &stop);

private:
    LineMode currentMode(int *baud) const;
    void answer(const QByteArray &request, LineMode mode, int baud, qint64 firstByteUs);
    void sendPaced(const QByteArray &bytes, qint64 firstDueUs, int baud, int gapUs);

    Simulation &m_sim;
    const int m_interface;
    WireClock m_clock{WireClock::Mode::RealTime, 0}; // the wall clock itself
    int m_master = -1;
    int m_slave = -1; // kept open so the line survives clients closing it
    QString m_path;
    QString m_error;
    bool m_verbose = false;
};

} // namespace Sim
