/*
 * After the frame's updates, poses the eyes by the current type and then works out the head-turn
 * values from the same look target. The type is the switch between the two eye routines, and bus
 * messages change it, which works from start, where the component joins the bus, until it leaves
 * on destruction. The head-turn part only fills values for others to read; it moves no transform.
 */
#include "heroine/head_look.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/cmessage_center.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// The eyes follow the look target only this far off straight ahead, on each axis.
constexpr float kEyeCone = 18;

// Expects angles from 0 to 360, as a transform gives them: 350 means 10 degrees the other way and
// is inside, 340 is outside. A negative angle would count as inside however large. Exactly 180
// counts as inside too.
bool outside_cone(float degrees) {
    return degrees > kEyeCone && degrees < 360 - kEyeCone && degrees != 180;
}

}  // namespace

void head_look::describe(engine::Fields& f) {
    f.add("m_head_root", &head_look::m_head_root);
    f.add("m_head_bone", &head_look::m_head_bone);
    f.add("m_eyes", &head_look::m_eyes);
    f.add("m_eye_look", &head_look::m_eye_look);
    f.add("m_head_look", &head_look::m_head_look);
    f.add("m_max_head_x", &head_look::m_max_head_x);
    f.add("m_max_head_y", &head_look::m_max_head_y);
    f.add("m_add_head_x", &head_look::m_add_head_x);
    f.add("m_head_angle_spead", &head_look::m_head_angle_spead);
    f.add("m_type", &head_look::m_type);
}

void head_look::start() {
    cmessage_center::join(this);
}

void head_look::on_destroy() {
    // The bus was given this very object in start, so it has to be taken off before the object
    // goes.
    cmessage_center::leave(this);
}

void head_look::late_update() {
    if (m_type == 1)
        eye_1();
    else if (m_type == 2 || m_type == 3)
        eye_2();
    head_angles();
}

void head_look::eye_1() {
    if (m_eyes.empty() || !m_eyes[0] || !m_head_bone) return;
    engine::Transform& lead = m_eyes[0]->transform();
    const engine::Vec3 head = m_head_bone->transform().local_euler_angles();
    // The eye's axes differ from the head's: a head at (10, 0, 20) gives the eye (-20, -10, 0).
    // The head's y plays no part.
    lead.set_local_euler_angles({-head.z, -head.x, 0});
    // Only about a fifth of the counter-turn: the eyes lag the head rather than stay fixed.
    const engine::Quat full = lead.local_rotation();
    // Shrinking the vector part leaves a quaternion that is no longer of unit length, hence the
    // normalize. A 20-degree turn comes out at about 4 degrees.
    lead.set_local_rotation(
        engine::normalize(engine::Quat(full.w, full.x * 0.2f, full.y * 0.2f, full.z * 0.2f)));
    // The world rotation is shared, not the local one, so the eyes stay parallel even if their
    // parents differ.
    const engine::Quat world = lead.rotation();
    for (std::size_t i = 1; i < m_eyes.size(); ++i)
        if (m_eyes[i]) m_eyes[i]->transform().set_rotation(world);
}

void head_look::eye_2() {
    if (!m_eye_look) return;
    const engine::Quat look = m_eye_look->transform().rotation();
    for (const auto& eye : m_eyes) {
        if (!eye) continue;
        engine::Transform& t = eye->transform();
        const engine::Vec3 before = t.local_euler_angles();
        // The cone is measured in the eye's local angles, so the rotation is tried first and read
        // back. If it is out of range on either axis the eye returns to its previous pose, not to
        // the centre.
        t.set_rotation(look);
        const engine::Vec3 after = t.local_euler_angles();
        if (outside_cone(after.x) || outside_cone(after.y)) t.set_local_euler_angles(before);
    }
}

void head_look::head_angles() {
    if (!m_eye_look || !m_head_root) return;
    const engine::Vec3 target = m_eye_look->transform().euler_angles();
    const engine::Vec3 root = m_head_root->transform().euler_angles();
    // A target yaw 90 degrees above the root's counts as straight ahead. The difference wraps:
    // root 350 and target 100 give 20, not -340.
    const float yaw = engine::delta_angle(root.y, target.y - 90);
    const float pitch = engine::delta_angle(root.x, target.x);
    m_max = std::abs(yaw) > m_max_head_y || std::abs(pitch) > m_max_head_x;
    const float step = m_head_angle_spead * engine::Engine::current().time().delta();
    // The weight climbs in type 2 alone and sinks otherwise, at a rate per second: with 5 and a
    // limit of 0.6 it is full after 0.12 seconds. If the limit drops below the weight, min cuts it
    // at once.
    if (m_type == 2 && !m_max)
        m_head_angle_t = std::min(m_head_angle_t + step, m_head_angle_max);
    else
        m_head_angle_t = std::max(m_head_angle_t - step, 0.0f);
    if (m_head_look)
        m_out_q =
            m_head_look->transform().local_rotation() * engine::quat_from_euler({0, -90, m_add_head_x - 90});
}

void head_look::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "head_look") {
        // This key is addressed by object name, while the keys below carry no name and reach all
        // characters on the bus.
        if (m->string_at(0) != object().name()) return;
        m_type = m->int_at(0);
        // The story's optional third argument, already read as a number (one that is not is left out).
        if (!m->m_floats.empty()) m_head_angle_max = m->m_floats[0];
    } else if (key == "lock_head_look") {
        m_lock = true;
    } else if (key == "unlock_head_look") {
        m_lock = false;
    } else if (key == "load_scene") {
        m_type = 1;
    }
}
