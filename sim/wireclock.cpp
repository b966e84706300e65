#include "wireclock.h"

#include <thread>

namespace Sim {

WireClock::WireClock(Mode mode) : m_mode(mode), m_start(std::chrono::steady_clock::now()) {}

qint64 WireClock::nowUs() const
{
    if (m_mode == Mode::Virtual)
        return m_virtualUs.load();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 m_start)
        .count();
}

void WireClock::waitUntil(qint64 timeUs)
{
    if (m_mode == Mode::Virtual) {
        qint64 current = m_virtualUs.load();
        while (current < timeUs && !m_virtualUs.compare_exchange_weak(current, timeUs)) {
        }
        return;
    }
    std::this_thread::sleep_until(m_start + std::chrono::microseconds(timeUs));
}

} // namespace Sim
