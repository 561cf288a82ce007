#include "extras/camera_shake.h"

#include <algorithm>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void effect_test::describe(engine::Fields& f) {
    f.add("m_speed", &effect_test::m_speed);
    f.add("m_cam", &effect_test::m_cam);
}

void effect_test::start() {
    cmessage_center::join(this);
    if (m_cam) m_cur_cam_pos = m_cam->transform().position();
}

void effect_test::on_destroy() {
    cmessage_center::leave(this);
}

void effect_test::message(const std::shared_ptr<s_message>& m) {
    if (m->m_type != sys::kShakeCamKey) return;
    m_shake = m->float_at(0);  // a new shake replaces the one under way; 0 or less ends it
    m->m_remove = true;
}

void effect_test::update() {
    const float dt = engine::time().delta();
    if (m_shake > 0) shake(dt);
    recover_game_speed(dt);
}

void effect_test::shake(float dt) {
    if (engine::SceneObject* cam = m_cam.get()) {
        engine::Random& r = engine::random();
        const engine::Vec3 offset{r.range_float(-m_shake, m_shake), r.range_float(-m_shake, m_shake),
                                  r.range_float(-m_shake, m_shake)};
        cam->transform().set_position(m_cur_cam_pos + offset);
    }
    m_shake -= dt * 3;
}

void effect_test::recover_game_speed(float dt) {
    sys* hub = sys::_instance.get();
    if (!hub) return;
    float s = hub->m_game_speed;
    if (s < 1) {
        // A stopped (or broken) factor has nothing to grow from: it is back at once, as the
        // fastest-when-slowest rule gives in the limit.
        s = s > 0 ? std::min(1.0f, s + dt / s) : 1.0f;
        hub->m_game_speed = s;
        engine::time().set_time_scale(m_speed * s);
    } else {
        engine::time().set_time_scale(m_speed);
    }
}
