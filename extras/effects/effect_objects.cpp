/*
 * Drives effect objects through their lifetime, movement and sound. Those that follow something
 * look up their camera, source or target again in every update() and cope with its absence: the
 * billboard and the link keep their last pose, while the cast ends itself. Whatever ends an
 * effect_base, its follow-up is made in on_destroy(), so the timer from start() and an outside
 * destroy share one path.
 */
#include "extras/effects/effect_objects.h"

#include <memory>

#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void effect_base::describe(engine::Fields& f) {
    f.add("m_destroy", &effect_base::m_destroy);
    f.add("m_effect", &effect_base::m_effect);
    f.add("m_skill", &effect_base::m_skill);
}

void effect_base::start() {
    if (m_destroy > 0) engine::destroy(&object(), m_destroy);
}

void effect_base::on_destroy() {
    if (m_effect.empty()) return;
    const auto effect = game_data::_instance().get_object_res<engine::Prefab>(m_effect);
    if (!effect) {
        engine::log_errorf("effect_base \"{}\": no effect \"{}\" to leave behind", name(), m_effect);
        return;
    }
    auto copy = engine::clone_tree(effect->root());
    // The copy has no parent, so its local position is its world position and can take this
    // object's world position as it is.
    copy->transform().set_local_position(transform().position());
    copy->transform().set_local_rotation(engine::Quat{1, 0, 0, 0});
    // It stays in the scene the effect ended in: one that ends as its scene closes takes its
    // follow-up along instead of dropping it into the next scene.
    engine::Scene* scene = object().scene();
    engine::Scene& active = engine::active_scene();
    // An effect with no scene or in the persistent scene leaves its follow-up in the active scene
    // instead.
    if (scene && scene != &active && scene != &engine::Engine::current().scenes().persistent_scene()) {
        scene->adopt(std::move(copy));
    } else {
        active.adopt(std::move(copy));
    }
}

void effect_billboard::update() {
    if (const engine::Camera* cam = engine::Camera::main()) {
        transform().look_at(cam->transform().position());
    }
}

void effect_cast::describe(engine::Fields& f) {
    f.add("m_target_pos", &effect_cast::m_target_pos);
    f.add("m_target_unit", &effect_cast::m_target_unit);
    f.add("m_speed", &effect_cast::m_speed);
    f.add("m_effect", &effect_cast::m_effect);
    f.add("m_action", &effect_cast::m_action);
}

void effect_cast::update() {
    engine::SceneObject* target = m_target_pos.get();
    if (!target) {
        engine::destroy(&object());
        return;
    }
    const engine::Vec3 to = target->transform().position() - transform().position();
    // The distance covered this frame: at a speed of 60 and a frame of 0.02 s, 1.2 units. With a
    // speed of zero or more, the comparison below also keeps normalize() from ever getting a zero
    // vector.
    const float step = m_speed * engine::time().delta();
    if (glm::length(to) > step) {
        transform().set_position(transform().position() + glm::normalize(to) * step);
        transform().look_at(target->transform().position());
    } else {
        engine::destroy(&object());  // within a step: it ends short of the target, not on it
    }
}

void effect_link::describe(engine::Fields& f) {
    f.add("m_length", &effect_link::m_length);
    f.add("m_target", &effect_link::m_target);
    f.add("m_src", &effect_link::m_src);
}

void effect_link::update() {
    engine::SceneObject* src = m_src.get();
    engine::SceneObject* target = m_target.get();
    if (!src || !target) return;
    const engine::Vec3 end = target->transform().position();
    // The move comes first because both the facing and the distance are measured from the new
    // place. A distance of 4 with m_length 2 gives a z scale of 2; x and y keep their values.
    transform().set_position(src->transform().position());
    transform().look_at(end);
    const float distance = glm::length(end - transform().position());
    engine::Vec3 scale = transform().local_scale();
    // A zero length would make the scale infinite; such a model spans nothing anyway.
    scale.z = m_length != 0 ? distance / m_length : 0.0f;
    transform().set_local_scale(scale);
}

void effect_particle_set::describe(engine::Fields& f) {
    f.add("m_speed", &effect_particle_set::m_speed);
}

void effect_particle_set::start() {
    if (auto* particles = object().get_component<engine::ParticleSystem>()) {
        particles->simulation_speed = m_speed;
    }
}

void effect_sound::describe(engine::Fields& f) {
    f.add("m_sound_name", &effect_sound::m_sound_name);
    f.add("m_delay", &effect_sound::m_delay);
    f.add("m_time", &effect_sound::m_time);
}

void effect_sound::describe_methods(engine::Methods& m) {
    m.add("play_sound", &effect_sound::play_sound);
}

void effect_sound::on_enable() {
    // Enabling again during a countdown starts it over from the full delay.
    if (m_delay > 0) {
        m_time = m_delay;
    } else {
        play_sound();
    }
}

void effect_sound::update() {
    if (m_time <= 0) return;
    m_time -= engine::time().delta();
    // m_time is zero or less by now, so play_sound() passes its own check, and later frames return
    // at the top: one sound per countdown.
    if (m_time <= 0) play_sound();
}

void effect_sound::play_sound() {
    // A call from outside during the countdown does nothing; the sound still comes when the time
    // is up.
    if (m_time > 0) return;
    if (sys* hub = sys::_instance.get()) hub->play_sound(m_sound_name);
}
