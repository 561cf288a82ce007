/*
 * Charges the time between two changes of pass to the pass being left, once the GL has finished
 * its work.
 */
#include "engine/backends/sdl/gl_pass_clock.h"

namespace engine {

void PassClock::set_running(bool on) {
    if (on == m_running) return;
    m_running = on;
    if (!on) return;
    m_finish();  // what came before is no pass's
    m_pass = RenderPass::setup;
    m_since = Clock::now();
}

void PassClock::enter(RenderPass pass) {
    if (!m_running || pass == m_pass) return;
    m_finish();
    const Clock::time_point now = Clock::now();
    m_totals.seconds[std::size_t(m_pass)] += std::chrono::duration<double>(now - m_since).count();
    m_pass = pass;
    m_since = now;
}

void PassClock::count(RenderPass pass, std::size_t indices) {
    if (!m_running) return;
    // Three indices make a triangle: 36 count as 12.
    m_totals.triangles[std::size_t(pass)] += static_cast<long long>(indices / 3);
    ++m_totals.draws[std::size_t(pass)];
}

void PassClock::end_frame() {
    if (!m_running) return;
    // Charges the frame's last pass; time until the next change then falls to setup.
    enter(RenderPass::setup);
    ++m_totals.frames;
}

}  // namespace engine
