/*
 * Each frame settles the aim before the walk: update turns `m_lookat` into a facing and a firing
 * state, then overwrites `m_move` from the input axes, so a value put in `m_move` from outside
 * lasts only until the next update. The object is joined to the bus from start until on_destroy.
 */
#include "extras/toys/avatar/unit_ex.h"

#include "core/cmessage_center.h"
#include "engine/anim/animator.h"
#include "engine/input/axes.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void unit_ex::describe(engine::Fields& f) {
    f.add("m_speed", &unit_ex::m_speed);
    f.add("m_move", &unit_ex::m_move);
    f.add("m_lookat", &unit_ex::m_lookat);
    f.add("m_fire", &unit_ex::m_fire);
}

void unit_ex::describe_methods(engine::Methods& m) {
    m.add("end_fire_msg", &unit_ex::end_fire_msg);
}

void unit_ex::start() {
    cmessage_center::join(this);
}

void unit_ex::on_destroy() {
    cmessage_center::leave(this);
}

void unit_ex::fire(bool firing) {
    // Lets update call this every frame: three aiming frames in a row post one "start_fire".
    if (firing == m_fire) return;
    m_fire = firing;
    cmessage_center::post(firing ? "start_fire" : "end_fire");
}

void unit_ex::end_fire_msg() {
    cmessage_center::post("end_fire");
}

void unit_ex::update() {
    engine::Transform& t = transform();
    const bool aiming = m_lookat.x != 0 || m_lookat.y != 0;
    // `m_lookat` is an offset from the avatar, not a point in the world.
    if (aiming) t.look_at(t.position() + m_lookat);
    fire(aiming);

    m_move = engine::Vec3(engine::axis("Horizontal"), engine::axis("Vertical"), 0.0f);
    auto* animator = object().get_component<engine::Animator>();
    if (m_move.x == 0 && m_move.y == 0) {
        if (animator) animator->set_float("Speed_f", 0);
        return;
    }
    // Makes a diagonal no faster than a straight walk: axes (1, 1) become about (0.71, 0.71). A
    // zero move has already returned, so there is a length to divide by.
    m_move = engine::normalize(m_move);
    const float step = engine::time().delta() * m_speed;
    engine::Vec3 to = t.position();
    to.x += m_move.x * step;
    to.z += m_move.y * step;
    // Has to come before set_position: once moved, the avatar would be asked to look at its own
    // place.
    if (!aiming) t.look_at(to);
    t.set_position(to);
    if (animator) animator->set_float("Speed_f", k_walk_speed_param);
}
