/*
 * Looks in each frame for a released left button or an ended touch, casts a ray from that point
 * and places a copy of the effect where it hits. A ray that meets nothing spawns nothing.
 */
#include "room_ui/PlayEffect_onCamera.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void PlayEffect_onCamera::describe(engine::Fields& f) {
    f.add("Effect", &PlayEffect_onCamera::Effect);
}

void PlayEffect_onCamera::update() {
    const engine::InputState& in = engine::input();
    bool released = in.mouse_button_up(0);
    engine::Vec2 at = in.mouse_position();
    // An ended touch replaces the mouse position, and the last one in the list wins, so several
    // fingers lifted in one frame still give one effect.
    for (const engine::Touch& t : in.touches()) {
        if (t.phase == engine::TouchPhase::ended) {
            released = true;
            at = t.position;
        }
    }
    if (!released || !Effect) return;
    const engine::Camera* eye = engine::Camera::main();
    if (!eye) return;
    engine::RaycastHit hit;
    if (!engine::physics().raycast(eye->screen_point_to_ray(at), hit)) return;
    engine::SceneObject& copy = engine::instantiate(*Effect);
    copy.transform().set_position(hit.point);
    copy.transform().set_rotation(hit.transform().rotation());
}

void PlayTimeControl::describe(engine::Fields& f) {
    f.add("m_pop", &PlayTimeControl::m_pop);
}

void PlayTimeControl::describe_methods(engine::Methods& m) {
    m.add("click", &PlayTimeControl::click);
}
