/*
 * Moves a reusable projectile and finds its hits by casting a ray over each frame's step. init
 * re-arms it, enabling it sets where the sweep begins, and update flies it until a hit or the
 * clock ends the shot. `m_units` remembers who was hit during this shot, and `m_old_pos` links one
 * frame's sweep to the next.
 */
#include "extras/toys/weapons/bullet.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/toys/weapons/weapon_kit.h"

void bullet::describe(engine::Fields& f) {
    f.add("m_penetration", &bullet::m_penetration);
    f.add("m_speed", &bullet::m_speed);
    f.add("m_destroy", &bullet::m_destroy);
    f.add("m_blood", &bullet::m_blood);
    f.add("m_time", &bullet::m_time);
}

void bullet::init() {
    m_destroy = false;
    m_time = k_life;
    // Forgetting the earlier hits lets the next shot strike the same objects again.
    m_units.clear();
}

bool bullet::is_unit(const engine::SceneObject* object) const {
    return std::none_of(m_units.begin(), m_units.end(),
                        [object](const engine::Ref<engine::SceneObject>& u) { return u.get() == object; });
}

// A copy is placed while switched off and then switched on: its sweep starts where it now is.
void bullet::on_enable() {
    m_old_pos = transform().position();
    m_start_pos = m_old_pos;
}

void bullet::start() {
    on_enable();
}

void bullet::update() {
    const float dt = engine::time().delta();
    // Read before flying, so a hit made in this update switches the projectile off in the next
    // one.
    const bool spent = m_destroy;
    if (m_time > 0) {
        // The frame in which the clock runs out still flies: with 0.01 s left and a 0.02 s frame,
        // `m_time` drops to -0.01, fly runs, and the next update switches off.
        m_time -= dt;
        if (!spent) {
            fly(dt);
            return;
        }
    }
    if (m_time <= 0) m_destroy = true;
    switch_off();
}

void bullet::fly(float dt) {
    engine::Transform& t = transform();
    const engine::Vec3 f = t.forward();
    const engine::Vec3 from = m_old_pos;
    engine::Vec3 to = t.position();
    to.x += f.x * dt * m_speed;
    to.z += f.z * dt * m_speed;
    t.set_position(to);
    const float length = engine::distance(from, to);
    // A frame without movement, such as dt 0, has no direction, and the division below would be by
    // zero.
    if (length > 0) {
        m_ray = engine::Ray{from, (to - from) / length};
        // At speed 100 a 0.02 s frame covers 2 units; casting over that stretch catches colliders
        // that a test at the end point would miss.
        for (const engine::RaycastHit& h : engine::physics().raycast_all(m_ray, length)) {
            engine::SceneObject& target = h.object();
            if (target.tag() != "enemy" || !is_unit(&target)) continue;
            hit(target, h.point);
        }
    }
    m_old_pos = to;
}

void bullet::hit(engine::SceneObject& target, engine::Vec3 point) {
    // Recorded at once, so a second collider of the same object in this sweep is skipped by
    // is_unit.
    m_units.emplace_back(&target);
    weapon_kit::play_audio(engine::random().range_int(0, 100) > 50 ? "sound/weapons/bullet_hit1"
                                                                   : "sound/weapons/bullet_hit2");
    if (!m_penetration) m_destroy = true;
    if (const engine::SceneObject* blood = m_blood.get()) {
        engine::SceneObject& mark = engine::instantiate(*blood);
        mark.transform().set_position(point);
        // `m_old_pos` is still the start of this frame's stretch, because fly moves it on only
        // after the loop.
        mark.transform().look_at(m_old_pos);
        mark.set_active(true);
        engine::Engine::current().destroy(mark, k_blood_life);
    }
    target.send_message("OnBulletHit", engine::Value(&object()));
}

void bullet::switch_off() {
    // Cleared before switching off so the next shot does not begin with this one's trail.
    if (auto* trail = object().get_component<engine::TrailRenderer>()) trail->clear();
    object().set_active(false);
}
