/*
 * Links a camera rig to the heroine's gaze and lets a drag tilt the rig's camera. Enabling clears
 * the links, tries the target and then the heroine, and takes the camera's present pose as rest.
 * Each update retries a link that is still missing, then either adds the drag to the tilt or eases
 * the camera home, reading the tilt back as it goes so a new drag continues from there.
 */
#include "heroine/look_at.h"

#include <algorithm>

#include "core/sys.h"
#include "engine/anim/look_at_ik.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

// Screen pixels of drag to degrees of tilt.
constexpr float kDegreesPerPixel = 0.05f;

}  // namespace

void look_at::describe(engine::Fields& f) {
    f.add("m_pos", &look_at::m_pos);
    f.add("m_lookat", &look_at::m_lookat);
    f.add("m_mouse_position", &look_at::m_mouse_position);
}

void look_at::on_enable() {
    m_heroine_reached = false;
    m_target = nullptr;
    reach_target();
    reach_heroine();
    m_cam = object().find_child("Camera");
    if (m_cam) {
        m_base_q = m_cam->transform().local_rotation();
        m_base_angle = m_cam->transform().local_euler_angles();
    }
}

void look_at::reach_target() {
    m_target = engine::find_object("girl_target");
    if (m_target) m_target->transform().set_position(m_pos);
}

// False until "girl01" exists with a unit. The look-at weight is written once per enable, so
// changing m_lookat afterwards has no effect until the rig is enabled again.
bool look_at::reach_heroine() {
    engine::SceneObject* girl = engine::find_object("girl01");
    unit* model = girl ? girl->get_component<unit>() : nullptr;
    if (!model) return false;
    model->m_lookat_weight = m_lookat ? 1.0f : 0.0f;
    auto* solver = girl->get_component<engine::LookAtIK>();
    if (solver && !solver->target && m_target) {
        solver->target = &m_target->transform();
        solver->weight = 1;
    }
    m_heroine_reached = true;
    return true;
}

void look_at::update() {
    if (!m_target) reach_target();
    if (!m_heroine_reached) reach_heroine();
    if (!m_cam || !m_mouse_position) return;
    engine::Transform& cam = m_cam->transform();
    if (!sys::get_mouse_button(0)) {
        m_mouse_down = false;
        const float t = engine::Engine::current().time().delta();
        // The frame's seconds are the blend fraction: a 0.02 s frame closes 2% of the remaining
        // gap.
        cam.set_local_rotation(engine::lerp(cam.local_rotation(), m_base_q, t));
        // Read straight from the 0..360 angles: a camera settling just below a rest angle of 0 reads
        // near 360, which the next drag's clamp turns into the full tilt.
        const engine::Vec3 now = cam.local_euler_angles();
        m_add_pos.x = now.x - m_base_angle.x;
        m_add_pos.y = now.y - m_base_angle.y;
        return;
    }
    const engine::Vec2 pointer = sys::get_mouse_position(0);
    const engine::Vec3 at{pointer.x, pointer.y, 0};
    // The first held frame only marks the start, so pressing somewhere new adds no tilt.
    if (!m_mouse_down) {
        m_mouse_start_pos = at;
        m_add_pos.z = 0;
    }
    // 40 px to the right adds 40 * 0.05 = 2 degrees. The sum itself is clamped, so travel past the
    // limit is forgotten and reversing tilts back at once.
    m_add_pos.y =
        std::clamp(m_add_pos.y + (at.x - m_mouse_start_pos.x) * kDegreesPerPixel, -m_cam_angle, m_cam_angle);
    m_add_pos.x =
        std::clamp(m_add_pos.x + (m_mouse_start_pos.y - at.y) * kDegreesPerPixel, -m_cam_angle, m_cam_angle);
    cam.set_local_euler_angles(m_add_pos + m_base_angle);
    m_mouse_down = true;
    m_mouse_start_pos = at;
}
