/*
 * A factor between 0 and 1 is advanced each frame, shaped by the easing method and then the curve,
 * and handed to the concrete tween through on_update. Every route to the object's value goes
 * through sample, whether it comes from update, play, reset_to_beginning or finish. Once-tweens
 * and tweens with no duration end in finish, which disables the tween before running its handlers.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/engine.h"

namespace engine {

namespace {
// A Ref and not a plain pointer, because a handler may destroy the tween while it is current.
Ref<Tweener> g_current;

// Four parabolas, each reaching 1 where it meets the next. Since n is d squared, the first hits 1
// at t = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375 in between.
float bounce_out(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

void Tweener::describe(Fields& f) {
    f.add("duration", &Tweener::m_duration);
    f.add("delay", &Tweener::m_delay);
    f.add("style", &Tweener::m_style);
    f.add("method", &Tweener::m_method);
    f.add("ignore_time_scale", &Tweener::m_ignore_time_scale);
    f.add("group", &Tweener::m_group);
    f.add("on_finished", &Tweener::m_on_finished);
}

float Tweener::ease(Method method, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (method) {
        case Method::linear:
            return t;
        case Method::ease_in:
            return 1 - std::cos(t * pi / 2);
        case Method::ease_out:
            return std::sin(t * pi / 2);
        case Method::ease_in_out:
            return (1 - std::cos(t * pi)) / 2;
        case Method::bounce_in:
            // The outward bounce mirrored in both time and value.
            return 1 - bounce_out(1 - t);
        case Method::bounce_out:
            return bounce_out(t);
    }
    return t;
}

Tweener* Tweener::current() {
    return g_current.get();
}

void Tweener::add_on_finished(std::function<void()> fn, bool one_shot) {
    m_callbacks.push_back({std::move(fn), one_shot});
}

void Tweener::clear_on_finished() {
    m_callbacks.clear();
    m_on_finished.clear();
}

// The group and the time-scale setting are kept. Nothing is sampled here, so the object's value
// does not change yet.
void Tweener::restart(float duration, float delay) {
    m_started = false;
    m_duration = duration;
    m_delay = delay;
    m_factor = 0;
    m_forward = true;
    m_style = static_cast<int>(Style::once);
    m_method = static_cast<int>(Method::linear);
    m_curve = AnimationCurve();
    clear_on_finished();
    set_enabled(true);
}

// The started flag is left alone, so a delay already served is not waited for again when the tween
// turns round or replays.
void Tweener::play(bool forward) {
    m_forward = forward;
    set_enabled(true);
    sample(m_factor, false);
}

void Tweener::reset_to_beginning() {
    m_started = false;
    m_factor = m_forward ? 0.0f : 1.0f;
    sample(m_factor, false);
}

void Tweener::sample(float factor, bool finished) {
    float shaped = ease(method(), factor);
    // The curve is read at the eased factor, not at the raw one.
    if (!m_curve.empty()) shaped = m_curve.evaluate(shaped);
    on_update(shaped, finished);
}

void Tweener::update() {
    const Time& t = time();
    float dt = m_ignore_time_scale ? t.unscaled_delta() : t.delta();
    // The delay is read at the first update, so one set after begin still counts.
    if (!m_started) {
        m_started = true;
        m_delay_left = m_delay;
    }
    if (m_delay_left > 0) {
        m_delay_left -= dt;
        if (m_delay_left > 0) return;
        dt = -m_delay_left;  // the part of the frame after the delay
        m_delay_left = 0;
    }
    if (m_duration <= 0) {
        m_factor = m_forward ? 1.0f : 0.0f;
        finish();
        return;
    }
    m_factor += (m_forward ? dt : -dt) / m_duration;
    switch (style()) {
        case Style::loop:
            // 1.3 becomes 0.3, and in reverse -0.2 becomes 0.8. A factor of exactly 1 is left as
            // it is.
            if (m_factor > 1 || m_factor < 0) m_factor -= std::floor(m_factor);
            break;
        case Style::ping_pong:
            // Bounce off either end as many times as the step covers.
            while (m_factor > 1 || m_factor < 0) {
                // A factor of 2.3 becomes -0.3 and then 0.3, with two turns that leave the
                // direction unchanged.
                m_factor = m_factor > 1 ? 2 - m_factor : -m_factor;
                m_forward = !m_forward;
            }
            break;
        case Style::once:
            if (m_factor >= 1 || m_factor <= 0) {
                m_factor = std::clamp(m_factor, 0.0f, 1.0f);
                // Only the end being played towards finishes the tween. Standing at factor 0 while
                // going forward, as after a frame of zero length, just carries on.
                if ((m_forward && m_factor >= 1) || (!m_forward && m_factor <= 0)) {
                    finish();
                    return;
                }
            }
            break;
    }
    sample(m_factor, false);
}

void Tweener::finish() {
    sample(m_factor, true);
    // Disabled before the handlers run, so a handler that plays or restarts this tween leaves it
    // enabled.
    set_enabled(false);
    const Ref<Tweener> previous = g_current;
    g_current = Ref<Tweener>(this);
    Ref<Tweener> self(this);
    // The loop runs over a copy because a handler may add or clear callbacks. One-shots are
    // removed first, so one added by a handler stays for the next finish.
    std::vector<Callback> callbacks = m_callbacks;
    std::erase_if(m_callbacks, [](const Callback& c) { return c.one_shot; });
    for (const Callback& c : callbacks) {
        // An earlier callback may have destroyed the tween, and its members must not be touched
        // after that.
        if (!self) break;
        c.fn();
    }
    if (self) call_bindings(UIBindings(m_on_finished), Value(&object()));
    // Puts back the outer tween when this one finished inside another's handler.
    g_current = previous;
}

}  // namespace engine
