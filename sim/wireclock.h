#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace Sim {

// The time of the simulated wire, in microseconds since the clock started.
//
// Virtual (the default): time stands still until somebody waits, and a wait
// jumps straight to its end, so tests never sleep and every exchange costs
// exactly its wire time. RealTime: the clock is the wall clock and a wait
// sleeps until its deadline (absolute deadlines, so oversleeping never adds
// up), which paces replies as the wire would for a demonstration.
class WireClock
{
public:
    enum class Mode { Virtual, RealTime };

    explicit WireClock(Mode mode = Mode::Virtual);

    Mode mode() const { return m_mode; }
    qint64 nowUs() const;
    // Returns at (or, in real time, just after) `timeUs`; at once when it has
    // passed already.
    void waitUntil(qint64 timeUs);
    void advance(qint64 us) { waitUntil(nowUs() + us); }

    // Time on the wire of `bytes` bytes at `baud`: 10 bits each (start bit,
    // 8 data bits, stop bit).
    static qint64 wireTimeUs(int bytes, int baud)
    {
        return baud > 0 ? qint64(bytes) * 10 * 1000000 / baud : 0;
    }

private:
    const Mode m_mode;
    std::atomic<qint64> m_virtualUs{0};
    const std::chrono::steady_clock::time_point m_start;
};

} // namespace Sim
