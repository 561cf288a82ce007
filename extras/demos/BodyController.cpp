/*
 * Each frame feeds the animator from the keyboard first and moves the character second. Without an
 * animator nothing happens at all, walking included, and weak input ends the frame once the
 * animation has its values. The turn comes before the step because the step follows the
 * character's new forward direction, not the raw input. The wind object gets the same step and so
 * keeps its offset.
 */
#include "extras/demos/BodyController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void BodyController::describe(engine::Fields& f) {
    f.add("windObj", &BodyController::windObj);
    f.add("MoveSpeed", &BodyController::MoveSpeed);
}

void BodyController::describe_methods(engine::Methods& m) {
    m.add("ButtonDown", &BodyController::ButtonDown);
}

void BodyController::start() {
    animator = object().get_component<engine::Animator>();
    rig = object().get_component<engine::Rigidbody>();
}

void BodyController::update() {
    if (!animator) return;
    animator->set_bool("Jump", engine::button("Jump"));
    if (engine::input().key_down("1")) animator->set_int("Action", 1);
    if (engine::input().key_down("2")) animator->set_int("Action", 2);
    // Runs after the key checks, so a number key pressed during a tagged state is dropped, not
    // queued.
    if (animator->current_state().is_tag(action_tag)) animator->set_int("Action", 0);

    if (engine::SceneObject* wind = windObj.get()) {
        const float turn =
            (engine::input().key("q") ? 1.0f : 0.0f) - (engine::input().key("e") ? 1.0f : 0.0f);
        if (turn != 0) {
            engine::Transform& w = wind->transform();
            w.set_rotation(engine::angle_axis(turn, engine::vec3_up) * w.rotation());
        }
    }

    const float h = engine::axis("Horizontal");
    const float v = engine::axis("Vertical");
    const float s = std::min(std::sqrt(h * h + v * v), 1.0f);
    animator->set_float("Speed", s);
    // Also keeps h = v = 0 from reaching the division below, where 0 / 0 would make the yaw NaN.
    if (s <= 0.1f) return;
    if (rig) rig->set_use_gravity(true);
    // Straight ahead (v only) is 0; sideways is +-90 (h / 0 is infinite); backwards turns about.
    float yaw = glm::degrees(std::atan(h / v));
    // atan covers only -90 to 90. For h = 1, v = -1 it gives -45, and -225 is the same heading as
    // 135, backwards to the right.
    if (v < 0) yaw -= 180;
    engine::Transform& t = transform();
    const float dt = engine::time().delta();
    t.set_rotation(engine::slerp(t.rotation(), engine::angle_axis(yaw, engine::vec3_up), dt * 10));
    velocity = t.forward() * s * MoveSpeed * dt;
    t.set_position(t.position() + velocity);
    if (engine::SceneObject* wind = windObj.get())
        wind->transform().set_position(wind->transform().position() + velocity);
}

void BodyController::ButtonDown() {
    engine::load_scene(0);
}
