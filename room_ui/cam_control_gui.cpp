/*
 * Turns a held button into steady camera motion. A press stores a direction in m_type, and each
 * update applies it for that frame until a release clears it. Walking and turning act on m_root,
 * while zoom and height act on the local position of m_cam; a missing one of the two is skipped.
 * Steps are scaled by the frame time, so the speed does not depend on the frame rate.
 */
#include "room_ui/cam_control_gui.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void cam_control_gui::describe(engine::Fields& f) {
    f.add("m_main_gui", &cam_control_gui::m_main_gui);
    f.add("m_speed", &cam_control_gui::m_speed);
    f.add("m_root", &cam_control_gui::m_root);
    f.add("m_cam", &cam_control_gui::m_cam);
}

void cam_control_gui::describe_methods(engine::Methods& m) {
    m.add("press", &cam_control_gui::press);
    m.add("release", &cam_control_gui::release);
    m.add("click", &cam_control_gui::click);
}

// A name that is not a direction, such as "close", leaves the held direction unchanged.
void cam_control_gui::press(engine::SceneObject* button) {
    const move_ui_type type = button ? move_type_of(button->name()) : move_ui_type::mv_null;
    if (type != move_ui_type::mv_null) m_type = type;
}

// Clears the direction whichever button is let go, then hides that button's "Sprite" child if it
// has one.
void cam_control_gui::release(engine::SceneObject* button) {
    m_type = move_ui_type::mv_null;
    if (engine::SceneObject* sprite = button ? button->find("Sprite") : nullptr) sprite->set_active(false);
}

void cam_control_gui::click(engine::SceneObject* button) {
    if (!button || button->name() != "close") return;
    if (m_main_gui) m_main_gui->set_active(true);
    object().set_active(false);
}

void cam_control_gui::cam_control() {
    const float step = m_speed * engine::time().delta();
    // Turning runs at a fixed 30 degrees a second; m_speed affects only the moves, the zoom and
    // the height.
    const float turn = 30 * engine::time().delta();
    engine::Transform* root = m_root ? &m_root->transform() : nullptr;
    engine::Transform* cam = m_cam ? &m_cam->transform() : nullptr;
    auto move_root = [root](engine::Vec3 by) {
        if (root) root->set_position(root->position() + by);
    };
    auto cam_axis = [cam](int axis, float by, float low, float high) {
        if (!cam) return;
        engine::Vec3 p = cam->local_position();
        // A bound stops its own direction only: a camera already past it is not pulled back.
        const float next = p[axis] + by;
        // With low at 0.5, a step of -0.01 from 0.505 would reach 0.495 and stops at 0.5; from 0.3
        // the camera stays at 0.3.
        if (by < 0)
            p[axis] = next < low ? std::min(p[axis], low) : next;
        else
            p[axis] = next > high ? std::max(p[axis], high) : next;
        cam->set_local_position(p);
    };
    auto turn_root = [root](float degrees) {
        if (!root) return;
        engine::Vec3 e = root->local_euler_angles();
        e.y += degrees;
        root->set_local_euler_angles(e);
    };
    switch (m_type) {
        case move_ui_type::mv_front:
            // The root is tested here as well as in move_root, because forward() is called on it
            // before move_root runs.
            if (root) move_root(root->forward() * step);
            break;
        case move_ui_type::mv_back:
            if (root) move_root(-root->forward() * step);
            break;
        case move_ui_type::mv_left:
            if (root) move_root(-root->right() * step);
            break;
        case move_ui_type::mv_right:
            if (root) move_root(root->right() * step);
            break;
        case move_ui_type::mv_fd:
            // The sign of the step picks which bound applies, so the 1e9 on the other side is only
            // a filler.
            cam_axis(2, -step, 0.5f, 1e9f);
            break;
        case move_ui_type::mv_sx:
            cam_axis(2, step, -1e9f, 5);
            break;
        case move_ui_type::mv_left_rot:
            turn_root(turn);
            break;
        case move_ui_type::mv_right_rot:
            turn_root(-turn);
            break;
        case move_ui_type::mv_up:
            cam_axis(1, step, -1e9f, 2);
            break;
        case move_ui_type::mv_down:
            cam_axis(1, -step, 0.1f, 1e9f);
            break;
        case move_ui_type::mv_null:
            break;
    }
}
