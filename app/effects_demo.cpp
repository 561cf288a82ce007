/*
 * Drives the effects demo scene and reports on it in text. Small behaviours launch casts, circle
 * an object, kick a ball, show a probe's picture on a mirror and trigger the flash, either
 * directly or by way of a story message. The "dump effects" command looks the scene's objects up
 * by name and prints their current state on one line, so renaming an object in the scene silently
 * drops its part of that line.
 */
#include "app/effects_demo.h"

#include <cstdio>

#include <fmt/format.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/reflection_probe.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/effects/effect_objects.h"
#include "extras/effects/object_effects.h"
#include "extras/effects/scene_light.h"

namespace demo {

// Writes to the render settings shared by the whole scene, so one such component is enough. The
// mode is stored there as an integer, hence the cast.
void EffectsFogOn::awake() {
    engine::RenderSettings& scene = engine::render_settings();
    scene.fog = true;
    scene.fog_mode = int(engine::FogMode::linear);
}

void EffectsLauncher::describe(engine::Fields& f) {
    f.add("m_effect", &EffectsLauncher::m_effect);
    f.add("m_target", &EffectsLauncher::m_target);
    f.add("m_every", &EffectsLauncher::m_every);
}

void EffectsLauncher::describe_methods(engine::Methods& m) {
    m.add("Launch", &EffectsLauncher::launch);
}

void EffectsLauncher::start() {
    // The first cast leaves after half a second whatever m_every is; with m_every at 3 they go at
    // 0.5, 3.5, 6.5.
    invoke_repeating("Launch", 0.5f, m_every);
}

// Looks the target and the prefab up anew on every launch, so either may vanish between two casts.
void EffectsLauncher::launch() {
    engine::SceneObject* target = m_target.get();
    const auto effect = game_data::_instance().get_object_res<engine::Prefab>(m_effect);
    if (!target || !effect) {
        engine::log_errorf("DemoEffectsLauncher \"{}\": no target or no effect \"{}\"", name(), m_effect);
        // Ends the repetition, so a wrong name or a lost target is logged once and not on every
        // interval.
        cancel_invoke();
        return;
    }
    engine::SceneObject& copy = engine::instantiate(*effect);
    copy.transform().set_position(transform().position());
    // The target is set on the fresh copy straight after it is made. A prefab without effect_cast
    // is still launched and tracked, but gets no target.
    if (auto* cast = copy.get_component<effect_cast>()) cast->m_target_pos = target->ref();
    // Kept as a reference that turns null once the effect is destroyed, which is how update()
    // notices the end. The launch point is the first last_seen, in case the effect is gone before
    // update() sees it.
    m_flights.push_back({copy.ref(), transform().position()});
    engine::log("effects: cast launched");
}

// Follows each cast until its object is gone, then logs how far from the target it ended and
// forgets it.
void EffectsLauncher::update() {
    const engine::SceneObject* target = m_target.get();
    std::erase_if(m_flights, [target](Flight& f) {
        if (const engine::SceneObject* effect = f.effect.get()) {
            // Recorded every frame because the position cannot be read after the object is
            // destroyed. Last seen at x 2.5 with the target at x 3 on the same line, the cast is
            // logged as ending 0.50 away.
            f.last_seen = effect->transform().position();
            return false;
        }
        // With the target gone too there is nothing to measure, and the flight is dropped without
        // a log line.
        if (target) {
            engine::logf("effects: cast ended {:.2f} from its target",
                         glm::length(target->transform().position() - f.last_seen));
        }
        return true;
    });
}

void EffectsOrbit::describe(engine::Fields& f) {
    f.add("m_centre", &EffectsOrbit::m_centre);
    f.add("m_radius", &EffectsOrbit::m_radius);
    f.add("m_speed", &EffectsOrbit::m_speed);
}

// Circles in the horizontal plane and keeps the object's own height; the y of m_centre is not
// used. Angle and speed are in degrees: with the centre at x 1, z 0 and radius 2, an angle of 90
// puts it at x 1, z 2.
void EffectsOrbit::update() {
    m_angle += m_speed * engine::time().delta();
    const float a = glm::radians(m_angle);
    engine::Vec3 at = transform().position();
    at.x = m_centre.x + m_radius * std::cos(a);
    at.z = m_centre.z + m_radius * std::sin(a);
    transform().set_position(at);
}

void EffectsBall::describe_methods(engine::Methods& m) {
    m.add("Kick", &EffectsBall::kick);
}

// The push is a change of velocity, so the ball's mass does not matter: always 4.5 upward, with a
// random sideways part that is wider along x than along z.
void EffectsBall::kick() {
    auto* body = object().get_component<engine::Rigidbody>();
    if (!body) return;
    engine::Random& r = engine::random();
    body->add_force({r.range_float(-2.5f, 2.5f), 4.5f, r.range_float(-1.0f, 1.0f)},
                    engine::ForceMode::velocity_change);
    ++m_kicks;
    engine::logf("effects: ball kicked ({})", m_kicks);
}

void EffectsMirror::describe(engine::Fields& f) {
    f.add("m_probe", &EffectsMirror::m_probe);
    f.add("m_face", &EffectsMirror::m_face);
}

// Waits until the probe has rendered at least once, as before that it has no picture to show. The
// texture is set again each frame, so a change of m_face shows at once.
void EffectsMirror::late_update() {
    engine::ReflectionProbe* probe = m_probe.get();
    auto* glass = object().get_component<engine::MeshRenderer>();
    if (!probe || !glass || probe->render_count() == 0) return;
    glass->material().set_main_texture(probe->face(m_face));
}

void EffectsPanel::describe_methods(engine::Methods& m) {
    m.add("Flash", &EffectsPanel::flash);
    m.add("StoryFlash", &EffectsPanel::story_flash);
}

// Posts the flash's own key, reaching the effect without the director.
void EffectsPanel::flash() {
    cmessage_center::post(flash::kFlashKey);
}

// Takes the longer way round: asks the director to play "flash" of "effects", so the story path
// can be compared with the direct one.
void EffectsPanel::story_flash() {
    auto play = std::make_shared<s_message>("play_director");
    play->m_string = {"effects", "flash"};
    cmessage_center::post(std::move(play));
}

void EffectsHit::awake() {
    const engine::Vec3 at = transform().position();
    // Logs the position as it is during awake(); a move made later by whoever created the object
    // does not show here.
    engine::logf("effects: follow-up {} at {:.2f} {:.2f} {:.2f}", name(), at.x, at.y, at.z);
}

namespace {

// The line `dump effects` prints: what each effect of the scene is doing now.
std::string describe_effects() {
    // An object that is not in the scene gives null, and its part is then left out, so a reader of
    // the line should go by the labels and not by position.
    auto at = [](std::string_view path) { return engine::find_object(path); };
    std::string line = "effects:";
    if (engine::SceneObject* holder = at("effects")) {
        if (const auto* f = holder->get_component<flash>()) {
            const engine::SceneObject* mask = f->m_mask_white.get();
            line +=
                fmt::format(" flash {:.3f} {}", f->m_alpha,
                            mask && mask->active_self() ? (f->m_bBackChange ? "falling" : "rising") : "off");
        }
    }
    if (engine::SceneObject* light = at("drift_light"))
        line += fmt::format(" light_x {:.3f}", light->transform().position().x);
    if (engine::SceneObject* belt = at("conveyor")) {
        if (const auto* flow = belt->get_component<SlotSpeedFlow>())
            line += fmt::format(" flow {:.3f}", flow->uvCurrent.y);
    }
    if (engine::SceneObject* blinkers = at("blinkers")) {
        if (const engine::SceneObject* b = blinkers->find_child("blinker"))
            line += fmt::format(" blinker {}", b->active_self() ? "on" : "off");
        if (const engine::SceneObject* h = blinkers->find_child("blinker_halo"))
            line += fmt::format(" halo {}", h->active_self() ? "on" : "off");
    }
    if (engine::SceneObject* breather = at("breather"))
        line += fmt::format(" breathe {:.4f}", breather->transform().euler_angles().x);
    if (engine::SceneObject* link = at("link"))
        line += fmt::format(" link {:.3f}", link->transform().local_scale().z);
    // The star card turns its face to the camera wherever its orbit takes it: 1 when it faces it.
    if (engine::SceneObject* card = at("star_card"); card && engine::Camera::main()) {
        const engine::Vec3 to =
            glm::normalize(engine::Camera::main()->transform().position() - card->transform().position());
        // The dot product of two unit vectors: 1 is face on, 0.5 is 60 degrees off, 0 is edge on
        // and -1 is turned away.
        line += fmt::format(" billboard {:.4f} yaw {:.1f}", glm::dot(card->transform().forward(), to),
                            card->transform().euler_angles().y);
    }
    if (engine::SceneObject* ball = at("ball")) {
        line += fmt::format(" ball_y {:.2f}", ball->transform().position().y);
        if (const auto* b = ball->get_component<EffectsBall>()) line += fmt::format(" kicks {}", b->kicks());
    }
    if (engine::SceneObject* mirror = at("mirror")) {
        if (const auto* p = mirror->get_component<engine::ReflectionProbe>())
            line += fmt::format(" probe {}", p->render_count());
    }
    for (const char* spray : {"scene_StandSpray", "scene_MoveSpray"}) {
        if (engine::SceneObject* o = at(spray)) {
            if (const auto* ps = o->get_component<engine::ParticleSystem>())
                line += fmt::format(" {} {}", spray, ps->particle_count());
        }
    }
    // The newline is added here because fputs() writes none.
    return line + "\n";
}

}  // namespace

void register_effects_demo_components() {
    engine::ComponentRegistry::add<EffectsFogOn>();
    engine::ComponentRegistry::add<EffectsLauncher>();
    engine::ComponentRegistry::add<EffectsOrbit>();
    engine::ComponentRegistry::add<EffectsBall>();
    engine::ComponentRegistry::add<EffectsMirror>();
    engine::ComponentRegistry::add<EffectsPanel>();
    engine::ComponentRegistry::add<EffectsHit>();
    // Flushed at once so that a script reading the output through a pipe gets the line while the
    // game is still running.
    engine::ScriptCommands::add("dump effects", [](const engine::ScriptCall&) {
        std::fputs(describe_effects().c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
}

}  // namespace demo
