/*
 * Keeps the wire's timeline in one atomic count of microseconds since construction. waitUntil only
 * ever moves it forward, and nowUs reads it. In real-time mode nowUs also pulls the timeline up to
 * the steady clock when the clock is more than the catch-up limit ahead.
 */
#include "wireclock.h"

#include <thread>

namespace Sim {

WireClock::WireClock(Mode mode, qint64 catchUpUs)
    : m_mode(mode), m_catchUpUs(qMax<qint64>(0, catchUpUs)),
      m_start(std::chrono::steady_clock::now())
{
}

qint64 WireClock::wallUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 m_start)
        .count();
}

qint64 WireClock::nowUs() const
{
    qint64 timeline = m_timelineUs.load();
    if (m_mode == Mode::Virtual)
        return timeline;
    const qint64 wall = wallUs();
    // Example with a limit of 100000: at a timeline of 2000000 and a wall time of 2150000 the gap
    // is 150000, so the timeline becomes 2150000; at a wall time of 2050000 it stays at 2000000.
    if (wall - timeline > m_catchUpUs) {
        // Time the caller really spent: the timeline follows the wall clock.
        while (timeline < wall && !m_timelineUs.compare_exchange_weak(timeline, wall)) {
        }
        return qMax(timeline, wall);
    }
    return timeline;
}

void WireClock::waitUntil(qint64 timeUs)
{
    qint64 timeline = m_timelineUs.load();
    // The compare-exchange loop only raises the timeline, so a lower target from a racing thread
    // never moves it back.
    while (timeline < timeUs && !m_timelineUs.compare_exchange_weak(timeline, timeUs)) {
    }
    if (m_mode == Mode::RealTime)
        std::this_thread::sleep_until(m_start + std::chrono::microseconds(timeUs));
}

} // namespace Sim
