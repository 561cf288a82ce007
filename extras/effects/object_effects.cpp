/*
 * Scrolls, shows, blinks, rocks and resets objects from the engine's callbacks, through small
 * components that share no state. References to other objects and components are tested on use, so
 * an empty one skips that step.
 */
#include "extras/effects/object_effects.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void SlotSpeedFlow::describe(engine::Fields& f) {
    f.add("uvAnim", &SlotSpeedFlow::uvAnim);
    f.add("tex", &SlotSpeedFlow::tex);
    f.add("uvCurrent", &SlotSpeedFlow::uvCurrent);
}

void SlotSpeedFlow::on_enable() {
    ren = engine::Ref<engine::Renderer>(object().get_component<engine::Renderer>());
    obj = engine::Ref<engine::SceneObject>(&object());
}

void SlotSpeedFlow::late_update() {
    engine::Renderer* renderer = ren.get();
    const engine::SceneObject* own = obj.get();
    if (!renderer || !own || !own->active_in_hierarchy()) return;
    // The offset grows only in frames that get this far, so a hidden object resumes where it
    // stopped. At speed 10, a 0.02 s frame adds 0.2.
    uvCurrent += uvAnim * engine::time().delta();
    renderer->material().set_texture_offset(tex, uvCurrent);
}

void ShowGameObjectPlugins::describe(engine::Fields& f) {
    f.add("obj", &ShowGameObjectPlugins::obj);
}

void ShowGameObjectPlugins::on_enable() {
    if (engine::SceneObject* other = obj.get()) other->set_active(true);
}

void ShowGameObjectPlugins::on_disable() {
    if (engine::SceneObject* other = obj.get()) other->set_active(false);
}

void Blinking::describe_methods(engine::Methods& m) {
    m.add("UpdateBlinking", &Blinking::UpdateBlinking);
}

void Blinking::start() {
    // The name must match the one given in describe_methods.
    invoke_repeating("UpdateBlinking", 0.5f, 0.5f);
}

void Blinking::UpdateBlinking() {
    object().set_active(!object().active_self());
}

void Breathe::update() {
    const float p = engine::ping_pong(float(engine::time().time()), 2.0f);
    // p runs 0 to 2 and back, so the turn runs from -0.01 to 0.01 a frame and cancels out over a
    // period.
    transform().rotate_around(transform().position(), transform().right(), (p - 1.0f) * 0.01f);
}

void Y_PosReset::describe(engine::Fields& f) {
    f.add("ReSetY", &Y_PosReset::ReSetY);
}

// Home is the pose at this moment; later moves do not change it.
void Y_PosReset::awake() {
    basePos = transform().position();
    baseRot = transform().rotation();
    rbody = engine::Ref<engine::Rigidbody>(object().get_component<engine::Rigidbody>());
}

void Y_PosReset::fixed_update() {
    FallReset();
}

void Y_PosReset::FallReset() {
    if (transform().position().y >= ReSetY) return;
    transform().set_position(basePos);
    transform().set_rotation(baseRot);
    // Without this the body would keep the speed gained in the fall.
    if (engine::Rigidbody* body = rbody.get()) body->set_velocity(engine::Vec3(0.0f));  // its spin stays
}
