/*
 * Turns the mouse position into a camera ray each frame, tests it against the rope to begin a drag
 * and against the plane to find the point to follow.
 */
#include "springs/RopeController.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "springs/bone_math.h"

void RopeController::describe(engine::Fields& f) {
    f.add("ropeCollider", &RopeController::ropeCollider);
    f.add("planeCollider", &RopeController::planeCollider);
}

void RopeController::update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::InputState& in = engine::input();
    const engine::Ray mouseRay = camera->screen_point_to_ray(in.mouse_position());
    engine::RaycastHit hit;
    if (in.mouse_button(0) && !cached && ropeCollider && ropeCollider->raycast(mouseRay, hit, 100))
        cached = true;
    if (in.mouse_button_up(0)) {
        cached = false;
        pos = prevPos = engine::Vec3(0.0f);
    }
    if (!cached || !planeCollider || !planeCollider->raycast(mouseRay, hit, 100)) return;
    prevPos = pos;
    pos = hit.point;
    // A zero prevPos means the drag has only just found its first point, so the object waits.
    // Moving from (1, 0, 0) to (1.5, 0, 0) then shifts it by 0.5 along x.
    if (!bones::is_zero(prevPos)) transform().set_position(transform().position() + pos - prevPos);
}
