/*
 * Turns the pointer's screen position into a world position every frame: LookAt unprojects it
 * through the camera it took in start(), while eye_mode casts a ray and moves a marker to the hit.
 */
#include "heroine/pointer_look.h"

#include "core/sys.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

void LookAt::start() {
    maincam = engine::Camera::main();
}

void LookAt::update() {
    if (!maincam) return;
    const engine::Vec2 mouse = engine::input().mouse_position();
    const engine::Vec3 p = maincam->screen_to_world_point({mouse.x, mouse.y, 10});
    // The point's own z is dropped: a mouse point of (0, 0, 10) gives the target (30, -10, 60).
    transform().look_at({p.x + 30, p.y - 10, 60});
}

void eye_mode::describe(engine::Fields& f) {
    f.add("m_root", &eye_mode::m_root);
    f.add("m_point", &eye_mode::m_point);
}

void eye_mode::update() {
    if (!m_root || !m_point || !sys::get_mouse_button(0)) return;
    engine::PhysicsWorld* world = engine::physics_if_started();
    const engine::Camera* camera = engine::ui_events().event_camera();
    if (!world || !camera) return;
    engine::RaycastHit hit;
    if (!world->raycast(camera->screen_point_to_ray(sys::get_mouse_position(0)), hit)) return;
    // The hit is in world space and the result is set as a local position, so the marker lands on
    // the hit when it is a direct child of `m_root`.
    m_point->transform().set_local_position(m_root->transform().inverse_transform_point(hit.point));
}
