/*
 * Steers by facing rather than heading straight for the target: each update blends the rotation a
 * little towards it, then steps along the new facing, so the path curves.
 */
#include "extras/toys/avatar/zombie.h"

#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void zombie::describe(engine::Fields& f) {
    f.add("m_target", &zombie::m_target);
    f.add("m_speed", &zombie::m_speed);
}

void zombie::update() {
    const engine::SceneObject* target = m_target.get();
    if (!target) {
        // A scene that forgot the link gets a walker that stands, not a crash.
        if (!m_said_no_target) engine::log_errorf("zombie {}: no target to walk to", object().name());
        // Limits the error to one line per walker instead of one a frame; it is not reset if a
        // target appears later.
        m_said_no_target = true;
        return;
    }
    const float dt = engine::time().delta();
    engine::Transform& t = transform();
    const engine::Vec3 d = target->transform().position() - t.position();
    engine::Quat turned = engine::lerp(t.rotation(), engine::look_rotation(d), dt * k_turn_share);
    // Dropping pitch and roll keeps a higher or lower target from tilting the walker, and keeps
    // forward level, so x and z alone carry the full speed below.
    t.set_euler_angles(engine::Vec3(0.0f, engine::euler_from_quat(turned).y, 0.0f));

    const engine::Vec3 f = t.forward();
    engine::Vec3 to = t.position();
    to.x += f.x * dt * m_speed;
    to.z += f.z * dt * m_speed;
    t.set_position(to);
}
