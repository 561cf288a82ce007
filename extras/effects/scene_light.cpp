/*
 * Runs the screen flash, the fog settings, a drifting light and a reflection probe from the
 * engine's callbacks. A message starts the flash, then update() raises its strength past the
 * maximum and lowers it until the mask goes off. The light's task picks goals while its update()
 * eases towards them.
 */
#include "extras/effects/scene_light.h"

#include "core/cmessage_center.h"
#include "engine/math/random.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void flash::describe(engine::Fields& f) {
    f.add("m_mask_white", &flash::m_mask_white);
    f.add("m_white_add", &flash::m_white_add);
    f.add("m_speed", &flash::m_speed);
    f.add("m_bBackChange", &flash::m_bBackChange);
    f.add("m_alpha", &flash::m_alpha);
    f.add("m_toWhite", &flash::m_toWhite);
    f.add("m_outWhite", &flash::m_outWhite);
    f.add("m_maxWhite", &flash::m_maxWhite);
}

void flash::start() {
    cmessage_center::join(this);
}

void flash::on_destroy() {
    cmessage_center::leave(this);
}

void flash::message(const std::shared_ptr<s_message>& m) {
    if (m->m_type != kFlashKey) return;
    // A key that arrives during a fade starts again from zero, not from the current strength.
    m_alpha = 0;
    m_bBackChange = false;
    if (engine::SceneObject* mask = m_mask_white.get()) mask->set_active(true);
}

void flash::update() {
    engine::SceneObject* mask = m_mask_white.get();
    // The mask being on is what marks a flash as running; while it is off, m_alpha stands still.
    if (!mask || !mask->active_in_hierarchy()) return;
    const float dt = engine::time().delta();
    m_alpha += m_bBackChange ? -dt * m_outWhite : dt * m_toWhite;
    // With 0.02 s frames the strength climbs by 0.3 to 1.2, turns here, then falls by 0.01 a
    // frame.
    if (m_alpha > m_maxWhite) m_bBackChange = true;
    if (m_alpha < 0) {
        mask->set_active(false);  // the material keeps its last tint
        return;
    }
    if (auto* renderer = mask->get_component<engine::MeshRenderer>()) {
        renderer->material().set_color("_TintColor", engine::Color{m_alpha, m_alpha, m_alpha, m_alpha});
    }
}

void fog::describe(engine::Fields& f) {
    f.add("m_color", &fog::m_color);
    f.add("m_ambient", &fog::m_ambient);
    f.add("m_dis", &fog::m_dis);
}

void fog::on_enable() {
    // These settings belong to the whole scene, and disabling the component does not put the old
    // ones back.
    engine::RenderSettings& scene = engine::render_settings();
    scene.ambient_light = m_ambient;
    scene.fog_color = m_color;
    scene.fog_start_distance = m_dis.x;
    scene.fog_end_distance = m_dis.y;
}

void LightMover::describe(engine::Fields& f) {
    f.add("lerper", &LightMover::lerper);
    f.add("smoothTime", &LightMover::smoothTime);
    f.add("velocity", &LightMover::velocity);
}

void LightMover::start() {
    start_task(choose_goals());
}

engine::Task LightMover::choose_goals() {
    for (;;) {
        // The upper bound is left out, so the goals are 0.50 to 0.84.
        lerper = float(engine::random().range_int(50, 85)) / 100.0f;
        co_await engine::wait_seconds(0.8f);
    }
}

void LightMover::update() {
    engine::Vec3 at = transform().position();
    // smooth_damp keeps its speed in velocity between frames, so nothing else should write it.
    at.x = engine::smooth_damp(at.x, lerper, velocity, smoothTime, engine::time().delta());
    transform().set_position(at);
}

void Probe::awake() {
    probe = engine::Ref<engine::ReflectionProbe>(object().get_component<engine::ReflectionProbe>());
}

void Probe::update() {
    if (engine::ReflectionProbe* p = probe.get()) p->render_probe();
}
