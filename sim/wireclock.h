#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace Sim {

// The time of the simulated wire, in microseconds since the clock started.
//
// Virtual (the default): time stands still until somebody waits, and a wait
// jumps straight to its end, so tests never sleep and every exchange costs
// exactly its wire time.
//
// RealTime: the same timeline, but every wait also sleeps until the wall
// clock has reached it, which paces replies as the wire would for a
// demonstration. A thread that wakes late, or is kept from running for a
// moment, is not charged for it: the timeline stays where the wire would be
// and the next sleep is shorter, so such delays never add up. Only when the
// wall clock is ahead by more than the catch-up limit (the caller really
// spent that time, say between two sessions) does the timeline jump forward
// to the wall clock. With a limit of 0 the clock is the wall clock itself.
class WireClock
{
public:
    enum class Mode { Virtual, RealTime };
    static constexpr qint64 DefaultCatchUpUs = 100000;

    explicit WireClock(Mode mode = Mode::Virtual, qint64 catchUpUs = DefaultCatchUpUs);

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
    qint64 wallUs() const;

    const Mode m_mode;
    const qint64 m_catchUpUs;
    mutable std::atomic<qint64> m_timelineUs{0};
    const std::chrono::steady_clock::time_point m_start;
};

} // namespace Sim
