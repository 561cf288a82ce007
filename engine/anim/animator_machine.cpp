/*
 * Advances one controller in time. Each step moves the playing times first, then either carries a
 * running cross-fade on or looks for one transition to take, never both. A state in m_next means
 * that a fade is running; when it ends, m_next becomes m_current. State and parameter indices are
 * not range-checked here, so callers must pass ones the controller has.
 */
#include "engine/anim/animator_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"

namespace engine {

AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorController> controller)
    : m_controller(std::move(controller)) {
    for (const AnimatorParameter& p : m_controller->parameters) m_values.push_back(p.default_value);
    m_current = {m_controller->default_state, 0.0f};
}

void AnimatorMachine::set_value(int parameter, float value) {
    // A NaN or an infinity leaves the old value in place.
    if (!std::isfinite(value)) return;
    switch (m_controller->parameters[std::size_t(parameter)].type) {
        case ParameterType::Int:
            value = std::round(value);
            break;
        case ParameterType::Bool:
        case ParameterType::Trigger:
            value = value != 0.0f ? 1.0f : 0.0f;
            break;
        case ParameterType::Float:
            break;
    }
    m_values[std::size_t(parameter)] = value;
}

float AnimatorMachine::length(int state) const {
    const auto& clip = m_controller->states[std::size_t(state)].clip;
    return clip ? clip->length() : 0.0f;
}

float AnimatorMachine::normalized_time(const Playing& p) const {
    if (p.state < 0) return 0.0f;
    const float l = length(p.state);
    return l > 0.0f ? p.time / l : 0.0f;
}

void AnimatorMachine::play(int state, float normalized_time) {
    m_current = {state, std::isfinite(normalized_time) ? normalized_time * length(state) : 0.0f};
    m_next = {};
    m_progress = 0;
}

void AnimatorMachine::cross_fade(int state, float seconds, float normalized_time) {
    // Written as a negation so that NaN, like zero or less, switches at once.
    if (!(seconds > 0.0f)) {
        play(state, normalized_time);
        return;
    }
    // A fade already running is replaced, and m_current stays the state faded from.
    m_next = {state, std::isfinite(normalized_time) ? normalized_time * length(state) : 0.0f};
    m_progress = 0;
    m_duration = seconds;
}

// Speed may be negative, hence the clamp at both ends for a state that does not loop.
void AnimatorMachine::advance(Playing& p, float dt) const {
    const AnimatorStateDef& s = m_controller->states[std::size_t(p.state)];
    p.time += dt * s.speed;
    // A state that holds its last pose stops counting there, so its normalised time reads 1.
    if (!s.loop) p.time = std::clamp(p.time, 0.0f, length(p.state));
}

void AnimatorMachine::shorten_looping_times() {
    for (Playing* p : {&m_current, &m_next}) {
        if (p->state < 0 || !m_controller->states[std::size_t(p->state)].loop) continue;
        p->time = shortened_play_time(p->time, length(p->state), WrapMode::Loop);
    }
}

bool AnimatorMachine::holds(const AnimatorTransition& t, float before, float after) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = m_values[std::size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0.0f;
                break;
            case ConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // The threshold is rounded as well, so 2.6 in the file matches the int 3.
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    if (!t.has_exit_time) return true;
    // With the time held at 1, an exit time of 0.9 stays passed, so a condition that becomes true
    // later still fires.
    if (!m_controller->states[std::size_t(m_current.state)].loop) return after >= t.exit_time;
    // A looping state passes its exit time once per loop.
    return after >= t.exit_time && std::floor(before - t.exit_time) < std::floor(after - t.exit_time);
}

// Only the triggers this transition names are cleared; bools keep their value, and other triggers
// stay set until a transition uses them or they are reset.
void AnimatorMachine::take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (m_controller->parameters[std::size_t(c.parameter)].type == ParameterType::Trigger)
            m_values[std::size_t(c.parameter)] = 0;
    }
    cross_fade(t.to, t.duration, 0.0f);
}

void AnimatorMachine::step(float dt) {
    if (m_current.state < 0) return;
    // Has to be read before the time moves, since holds() compares both sides of the step.
    const float before = normalized_time(m_current);
    advance(m_current, dt);
    if (in_transition()) {
        advance(m_next, dt);
        m_progress = m_duration > 0.0f ? std::min(1.0f, m_progress + dt / m_duration) : 1.0f;
        if (m_progress >= 1.0f) {
            // The new current state keeps the time it gathered during the fade instead of starting
            // over.
            m_current = m_next;
            m_next = {};
            m_progress = 0;
        }
        // No transition is tested during a fade, not even on the step that ends it, so a trigger
        // set meanwhile waits for the step after.
        return;
    }
    const float after = normalized_time(m_current);
    // Transitions from any state come first, then the current state's own, in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : m_controller->transitions) {
            // The target test keeps a lasting condition on an any-state transition from restarting
            // its state each step. A state's own transition may lead back to itself.
            const bool applies =
                pass == 0 ? t.from < 0 && t.to != m_current.state : t.from == m_current.state;
            if (applies && holds(t, before, after)) {
                take(t);
                return;
            }
        }
    }
}

}  // namespace engine
