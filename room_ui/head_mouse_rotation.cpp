/*
 * Each update first sets the root's height from the slider, then handles zoom, then the turning
 * drag. Zoom changes the local z of this object, while the drag turns m_cam_root from the angles
 * kept in m_angle. A wheel movement takes precedence over a pinch, and a pinch ends the update
 * before the drag is reached.
 */
#include "room_ui/head_mouse_rotation.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/progress_bar.h"

namespace {

// The held left mouse button wins over the first touch; with neither, the position is zero.
engine::Vec2 pointer_position() {
    const engine::InputState& in = engine::input();
    if (in.mouse_button(0)) return in.mouse_position();
    if (in.touch_count() > 0) return in.touches()[0].position;
    return engine::Vec2(0.0f);
}

}  // namespace

void head_mouse_rotation::describe(engine::Fields& f) {
    f.add("m_cam_root", &head_mouse_rotation::m_cam_root);
    f.add("m_slider", &head_mouse_rotation::m_slider);
    f.add("m_max_height", &head_mouse_rotation::m_max_height);
}

void head_mouse_rotation::describe_methods(engine::Methods& m) {
    m.add("press", &head_mouse_rotation::press);
    m.add("release", &head_mouse_rotation::release);
}

void head_mouse_rotation::on_enable() {
    m_angle = {-18, 0, 0};
    m_drag.reset(pointer_position());
}

void head_mouse_rotation::start() {
    // Update writes the slider's value into the root's height, so the slider first takes the
    // height the root has: 0.875 of 1.75 gives 0.5. A zero maximum is skipped to avoid dividing by
    // it.
    if (m_slider && m_cam_root && m_max_height != 0) {
        m_slider->set_value(m_cam_root->transform().local_position().y / m_max_height);
    }
}

void head_mouse_rotation::update() {
    engine::Transform* root = m_cam_root ? &m_cam_root->transform() : nullptr;
    if (root && m_slider) {
        engine::Vec3 p = root->local_position();
        p.y = m_slider->value() * m_max_height;
        root->set_local_position(p);
    }
    const engine::InputState& in = engine::input();
    m_InputCount = int(in.touch_count());
    auto set_z = [this](float z) {
        engine::Vec3 p = transform().local_position();
        p.z = std::clamp(z, 0.5f, 5.0f);
        transform().set_local_position(p);
    };
    if (const float wheel = in.mouse_wheel(); wheel != 0) {
        const float step = engine::time().delta() * 5;
        // Only the wheel's sign counts; the distance is 5 units a second times the frame time.
        set_z(transform().local_position().z + (wheel < 0 ? step : -step));
    } else if (m_InputCount >= 2) {
        m_bIsDoubleFinger = true;
        const auto& t = in.touches();
        if (t[0].phase != engine::TouchPhase::moved && t[1].phase != engine::TouchPhase::moved) return;
        m_lastPt1 = t[0].position;
        m_lastPt2 = t[1].position;
        const float d = glm::length(m_lastPt1 - m_lastPt2);
        // Zero means no earlier distance is known, so the first sample is only stored and the
        // camera does not jump.
        if (m_dis == 0) {
            m_dis = d;
            return;
        }
        // Spreading the fingers from 200 to 300 apart gives -100 * 0.001, moving z by -0.1.
        set_z(transform().local_position().z + (m_dis - d) * 0.001f);
        m_dis = d;
        return;
    } else {
        m_dis = 0;
        // The flag stays until every finger is up, so the one left over from a pinch does not
        // start turning the view.
        if (m_InputCount == 0) m_bIsDoubleFinger = false;
    }
    const bool down = in.mouse_button(0) || m_InputCount > 0;
    const auto moved = m_drag.step(down && m_press && !m_bIsDoubleFinger, pointer_position());
    if (!moved) return;
    // A drag of 100 turns by 20 degrees. Pitch is clamped in the stored angle, so dragging beyond
    // the limit builds up no excess to undo.
    m_angle.x = std::clamp(m_angle.x - moved->y * 0.2f, -80.0f, 80.0f);
    m_angle.y -= moved->x * 0.2f;
    if (root) root->set_local_euler_angles({m_angle.x, m_angle.y, root->local_euler_angles().z});
}
