/*
 * Small independent behaviours that make physics, lights and particles visible on screen and in
 * the log. Most react to an engine event or a click, which reaches them under the name given in
 * describe_methods(), while the orbit moves each frame and the kick repeats on a timer. They share
 * no state with each other; the ambient piece writes the engine's global render settings.
 */
#include "app/playground_demo.h"

#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace demo {

void PlaygroundLamp::describe(engine::Fields& f) {
    f.add("m_light", &PlaygroundLamp::m_light);
    f.add("m_on_colour", &PlaygroundLamp::m_on_colour);
    f.add("m_off_colour", &PlaygroundLamp::m_off_colour);
}

void PlaygroundLamp::describe_methods(engine::Methods& m) {
    m.add("OnClick", &PlaygroundLamp::on_click);
}

void PlaygroundLamp::start() {
    // Matches the glow to the light's state as the scene set it, before any click.
    show();
}

void PlaygroundLamp::on_click() {
    engine::Light* light = m_light.get();
    // With no light there is nothing to switch, so the click changes and logs nothing.
    if (!light) return;
    light->set_enabled(!light->enabled());
    engine::logf("playground: lamp {}", light->enabled() ? "on" : "off");
    show();
}

void PlaygroundLamp::show() {
    const engine::Light* light = m_light.get();
    if (auto* r = object().get_component<engine::Renderer>()) {
        // A missing light counts as off. An object without a renderer simply has no glow to
        // change.
        r->material().set_color(light && light->enabled() ? m_on_colour : m_off_colour);
    }
}

void PlaygroundZone::describe(engine::Fields& f) {
    f.add("m_sparks", &PlaygroundZone::m_sparks);
    f.add("m_burst", &PlaygroundZone::m_burst);
}

// The names on the left are the physics event names the handlers answer to; changing one cuts its
// handler off.
void PlaygroundZone::describe_methods(engine::Methods& m) {
    m.add("OnTriggerEnter", &PlaygroundZone::entered);
    m.add("OnTriggerExit", &PlaygroundZone::left);
}

void PlaygroundZone::entered(engine::SceneObject* other) {
    engine::logf("playground: {} entered the zone", other ? other->name() : "something");
    if (engine::ParticleSystem* sparks = m_sparks.get()) {
        // Moved before emitting so the burst starts at the visitor. With no visitor given, the
        // sparks come from wherever the system already stands.
        if (other) sparks->transform().set_position(other->transform().position());
        sparks->emit(m_burst);
    }
}

void PlaygroundZone::left(engine::SceneObject* other) {
    engine::logf("playground: {} left the zone", other ? other->name() : "something");
}

void PlaygroundLanding::describe_methods(engine::Methods& m) {
    m.add("OnCollisionEnter", &PlaygroundLanding::landed);
}

void PlaygroundLanding::landed(engine::SceneObject* on) {
    // Only the first contact with a known object counts; later bounces are silent, and a contact
    // without an object does not use up the one report.
    if (m_landed || !on) return;
    m_landed = true;
    engine::logf("playground: {} landed on {}", object().name(), on->name());
}

void PlaygroundOrbit::describe(engine::Fields& f) {
    f.add("m_centre", &PlaygroundOrbit::m_centre);
    f.add("m_degrees_per_second", &PlaygroundOrbit::m_degrees_per_second);
}

void PlaygroundOrbit::update() {
    // Scaling by the frame time keeps the speed independent of frame rate: 60 degrees a second
    // over 0.02 s turns 1.2 degrees. The radius is not a setting but the object's distance from
    // the vertical axis through m_centre.
    transform().rotate_around(m_centre, engine::vec3_up, m_degrees_per_second * engine::time().delta());
}

void PlaygroundKick::describe(engine::Fields& f) {
    f.add("m_impulse", &PlaygroundKick::m_impulse);
    f.add("m_interval", &PlaygroundKick::m_interval);
}

void PlaygroundKick::describe_methods(engine::Methods& m) {
    m.add("Kick", &PlaygroundKick::kick);
}

void PlaygroundKick::start() {
    // The name must match the entry in describe_methods(). The first kick comes one full interval
    // after the start, so by default at 4, 8 and 12 seconds.
    invoke_repeating("Kick", m_interval, m_interval);
}

void PlaygroundKick::kick() {
    // The impulse mode applies the push at once and takes the body's mass into account, so a
    // heavier body gains less speed. Without a body the kick does nothing.
    if (auto* body = object().get_component<engine::Rigidbody>())
        body->add_force(m_impulse, engine::ForceMode::impulse);
}

void PlaygroundAmbient::describe(engine::Fields& f) {
    f.add("m_sky", &PlaygroundAmbient::m_sky);
    f.add("m_equator", &PlaygroundAmbient::m_equator);
    f.add("m_ground", &PlaygroundAmbient::m_ground);
}

void PlaygroundAmbient::on_enable() {
    engine::RenderSettings& settings = engine::render_settings();
    // The three colours belong to the trilight mode, in which ambient_light serves as the sky
    // colour. All are written again each time the component is enabled.
    settings.ambient_mode = int(engine::AmbientMode::trilight);
    settings.ambient_light = m_sky;
    settings.ambient_equator_color = m_equator;
    settings.ambient_ground_color = m_ground;
}

void register_playground_components() {
    engine::ComponentRegistry::add<PlaygroundLamp>();
    engine::ComponentRegistry::add<PlaygroundZone>();
    engine::ComponentRegistry::add<PlaygroundLanding>();
    engine::ComponentRegistry::add<PlaygroundOrbit>();
    engine::ComponentRegistry::add<PlaygroundKick>();
    engine::ComponentRegistry::add<PlaygroundAmbient>();
}

}  // namespace demo
