/*
 * Checks the clock's settings and, once per frame, turns the raw frame time into real, clamped,
 * scaled and smoothed time, adding the scaled part to what fixed steps consume.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

void Time::set_fixed_delta(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0.0f)) {
        log_errorf("Time: fixed step {} refused, it must be above 0", seconds);
        return;
    }
    m_fixed_delta = seconds;
}

void Time::set_time_scale(float scale) {
    if (!(scale >= 0.0f)) {
        log_errorf("Time: time scale {} refused, it must be 0 or more", scale);
        return;
    }
    m_time_scale = scale;
}

void Time::set_maximum_delta(float seconds) {
    if (!(seconds > 0.0f)) {
        log_errorf("Time: maximum frame time {} refused, it must be above 0", seconds);
        return;
    }
    m_maximum_delta = seconds;
}

void Time::begin_frame(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;  // a clock that went backwards or NaN: no time passes
    ++m_frame_count;
    m_real_time += dt;
    // With the default limit, a 0.5 s frame adds 0.5 to real time but only 1/3 to the unscaled
    // clock.
    m_unscaled_delta = std::min(dt, m_maximum_delta);
    m_unscaled_time += m_unscaled_delta;
    m_delta = m_unscaled_delta * m_time_scale;
    m_time += m_delta;
    // The first frame seeds the average; later ones close a fifth of the gap, so 0.02 followed by
    // 0.03 gives 0.022.
    m_smooth_delta = m_frame_count == 1 ? m_delta : m_smooth_delta + (m_delta - m_smooth_delta) * 0.2f;
    m_fixed_accumulator += m_delta;
}

}  // namespace engine
