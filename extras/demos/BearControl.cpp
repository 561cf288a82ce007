/*
 * Lets the pointer pick up and throw an object, with the work split between frames and physics
 * steps. update() reads the mouse and switches the body's gravity off when the toy is grabbed and
 * on at release; fixed_update() takes that flag as its signal to drag or to carry on. prevPos
 * links one step to the next, so v is a displacement per physics step, not a speed.
 */
#include "extras/demos/BearControl.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// Asks the given collider alone. With no main camera or no collider it returns false and leaves
// hit untouched.
bool pointer_hit(const engine::Collider* collider, engine::RaycastHit& hit) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !collider) return false;
    return collider->raycast(camera->screen_point_to_ray(engine::input().mouse_position()), hit,
                             BearControl::reach);
}

}  // namespace

void BearControl::describe(engine::Fields& f) {
    f.add("bearCollider", &BearControl::bearCollider);
    f.add("planeCollider", &BearControl::planeCollider);
    f.add("terrianCollider", &BearControl::terrianCollider);
    f.add("prevPos", &BearControl::prevPos);
    f.add("v", &BearControl::v);
    f.add("g", &BearControl::g);
}

void BearControl::describe_methods(engine::Methods& m) {
    m.add("OnCollisionEnter", &BearControl::touched);
    // Lasting contact counts too, so v is cleared again while the toy lies on something.
    m.add("OnCollisionStay", &BearControl::touched);
    m.add("ButtonDown", &BearControl::ButtonDown);
}

engine::Rigidbody* BearControl::body() const {
    return object().get_component<engine::Rigidbody>();
}

void BearControl::start() {
    if (!bearCollider) {
        engine::log_error("BearControl: no bearCollider; the toy cannot be dragged");
        return;
    }
    if (!body()) engine::log_error("BearControl: its object has no Rigidbody; the toy cannot fall");
    prevPos = bearCollider->transform().position();
}

void BearControl::update() {
    engine::Rigidbody* rig = body();
    if (!rig) return;
    engine::RaycastHit hit;
    // Tests the held button, not the moment of the press, so sliding onto the toy with the button
    // down also grabs it. cached keeps the log to one line per grab.
    if (engine::input().mouse_button(0) && pointer_hit(bearCollider.get(), hit)) {
        if (!cached) engine::logf("BearControl: picked up");
        cached = true;
        rig->set_use_gravity(false);
    }
    if (engine::input().mouse_button_up(0)) {
        if (cached)
            engine::logf("BearControl: let go, carrying ({:.3f}, {:.3f}, {:.3f}) a step", v.x, v.y, v.z);
        // A release with nothing held is not a throw, so touched() will log no landing for it.
        m_thrown = cached;
        cached = false;
        rig->set_use_gravity(true);
    }
}

void BearControl::fixed_update() {
    engine::Rigidbody* rig = body();
    if (!rig || !bearCollider) return;
    engine::Transform& toy = bearCollider->transform();
    if (rig->use_gravity()) {
        toy.set_position(toy.position() + v);
    } else {
        // Cleared first: if the pointer misses the plane, the toy stays put and would fall
        // straight down when let go.
        v = engine::Vec3(0.0f);
        engine::RaycastHit hit;
        if (pointer_hit(planeCollider.get(), hit)) {
            engine::Vec3 at = hit.point;
            at.y = std::max(at.y, lowest);
            toy.set_position(at);
            // Moving from x = 1.0 to 1.1 in the last dragged step gives v.x = 0.1, which is then
            // added every step until something is touched.
            v = at - prevPos;
        }
        // Held by the pointer, not thrown by what it fell with before.
        rig->set_velocity(engine::Vec3(0.0f));
    }
    prevPos = toy.position();
}

void BearControl::touched(engine::SceneObject* other) {
    if (m_thrown && bearCollider) {
        const engine::Vec3 at = bearCollider->transform().position();
        engine::logf("BearControl: landed on {} at ({:.2f}, {:.2f}, {:.2f})",
                     other ? other->name() : "something", at.x, at.y, at.z);
    }
    m_thrown = false;
    v = engine::Vec3(0.0f);
}

void BearControl::ButtonDown() {
    engine::load_scene(0);
}
