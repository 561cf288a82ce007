/*
 * Plays a fall as a small state machine: hit() starts it, and update() moves it through falling,
 * lying and rising back to standing. m_clock restarts at each timed phase.
 */
#include "extras/toys/avatar/knockdown.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/toys/avatar/zombie.h"

void knockdown::describe(engine::Fields& f) {
    f.add("m_fall_time", &knockdown::m_fall_time);
    f.add("m_down_time", &knockdown::m_down_time);
    f.add("m_falls", &knockdown::m_falls);
}

void knockdown::describe_methods(engine::Methods& m) {
    m.add("OnBulletHit", &knockdown::hit);
}

void knockdown::hit(engine::SceneObject* /*by*/) {
    // Hits during a fall are ignored; otherwise m_tag would be overwritten by the cleared tag.
    if (m_phase != phase::standing) return;
    ++m_falls;
    engine::logf("knockdown: {} falls", object().name());
    m_tag = object().tag();
    object().set_tag("");
    walk(false);
    // Kept because tilt() writes the whole rotation, and the facing would otherwise be lost.
    m_yaw = transform().euler_angles().y;
    m_phase = phase::falling;
    m_clock = 0;
}

void knockdown::update() {
    if (m_phase == phase::standing) return;
    m_clock += engine::time().delta();
    // The minimum keeps the divisions below from dividing by zero when the fall time is zero or
    // negative.
    const float fall = std::max(m_fall_time, 1e-3f);
    switch (m_phase) {
        case phase::falling:
            tilt(std::min(m_clock / fall, 1.0f));
            if (m_clock >= fall) {
                m_phase = phase::lying;
                m_clock = 0;
            }
            break;
        case phase::lying:
            if (m_clock >= m_down_time) {
                m_phase = phase::rising;
                m_clock = 0;
            }
            break;
        case phase::rising:
            tilt(1.0f - std::min(m_clock / fall, 1.0f));
            if (m_clock >= fall) {
                m_phase = phase::standing;
                object().set_tag(m_tag);
                walk(true);
            }
            break;
        case phase::standing:
            break;
    }
}

void knockdown::walk(bool on) {
    if (auto* walker = object().get_component<zombie>()) walker->set_enabled(on);
}

void knockdown::tilt(float share) {
    // Eased, so it slumps rather than swings.
    const float eased = share * share * (3.0f - 2.0f * share);
    transform().set_euler_angles(engine::Vec3(k_lying_angle * eased, m_yaw, 0.0f));
}
