/*
 * Records a marker's path from touches and plays it back, while each mode turns the marker into a
 * pose. The act methods only set the running flag and the step; fixed_update then moves the
 * marker, from a touch if one hits the pad and otherwise from the track. late_update passes
 * control to the mode's drive, which reads the marker directly or through the smoothed m_pos.
 * Recording and replay share one step counter, so a touch during replay records from the step
 * reached.
 */
#include "heroine/motion_modes.h"

#include <cmath>
#include <system_error>

#include "engine/files/folders.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "heroine/face.h"

using engine::Vec3;

void motion_mode::describe(engine::Fields& f) {
    f.add("m_root", &motion_mode::m_root);
    f.add("m_point", &motion_mode::m_point);
    f.add("m_box_collider", &motion_mode::m_box_collider);
}

void motion_mode::describe_methods(engine::Methods& m) {
    m.add("actReset", &motion_mode::actReset);
    m.add("actStop", &motion_mode::actStop);
    m.add("actPause", &motion_mode::actPause);
    m.add("actContinue", &motion_mode::actContinue);
    m.add("initActData", &motion_mode::initActData);
    m.add("writeData", &motion_mode::writeData);
    m.add("loadData", &motion_mode::loadData);
}

// Rewinds but keeps the track; initActData is the call that empties it. m_pos is not reset, so the
// smoothed modes glide back to the centre instead of jumping.
void motion_mode::actReset(bool isPlay) {
    if (m_point) m_point->transform().set_local_position(Vec3(0.0f));
    m_start = isPlay;
    m_index = 0;
    reset_target();
}

void motion_mode::actStop() {
    m_start = false;
    m_index = 0;
}

// Keeps the step, so actContinue resumes where this left off, whereas actStop goes back to step 0.
void motion_mode::actPause() {
    m_start = false;
}

void motion_mode::actContinue() {
    m_start = true;
}

void motion_mode::initActData() {
    m_control_data.clear();
    actReset(false);
}

// On false, path is left untouched and the callers skip their file work.
bool motion_mode::track_path(const std::string& name, std::filesystem::path& path) const {
    const auto resolved = engine::resolve_inside(engine::folders().writable, name);
    if (!resolved) return false;
    path = *resolved;
    return true;
}

// An empty track writes nothing, so an earlier file of that name stays as it was. The step returns
// to 0 whether or not anything was saved.
void motion_mode::writeData(const std::string& path) {
    std::filesystem::path file;
    if (track_path(path, file) && m_control_data.getLength() > 0) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        m_control_data.save(file);
    }
    m_index = 0;
}

// The running flag is untouched: a motion in progress carries on from step 0, even when the name
// was refused.
void motion_mode::loadData(const std::string& path) {
    std::filesystem::path file;
    if (track_path(path, file)) m_control_data.load(file);
    m_index = 0;
}

// True only when a sample was stored. Any other outcome, such as a hidden pad, no camera or a
// touch beside the pad, lets fixed_update replay instead.
bool motion_mode::record() {
    engine::BoxCollider* pad = m_box_collider.get();
    if (!pad || !pad->object().active_in_hierarchy() || !m_point || !m_root) return false;
    const engine::Camera* camera = engine::ui_events().event_camera();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return false;
    const engine::InputState& input = engine::input();
    std::vector<engine::Vec2> held;
    for (int i = 0; i < pointers() && std::size_t(i) < input.touch_count(); ++i)
        held.push_back(input.touches()[std::size_t(i)].position);
    // On a desktop the mouse button stands in for the first finger.
    if (input.touch_count() == 0 && input.mouse_button(0)) held.push_back(input.mouse_position());
    // The first pointer that hits the pad wins, so a second finger counts only while the first one
    // misses.
    for (engine::Vec2 at : held) {
        engine::RaycastHit hit;
        if (!pad->raycast(camera->screen_point_to_ray(at), hit, 2)) continue;
        // Samples are kept in m_root's local space, so a recording still fits after the root has
        // moved.
        const Vec3 local = m_root->transform().inverse_transform_point(hit.point);
        m_point->transform().set_local_position(local);
        m_control_data.set_value(m_index, local.x, local.y, local.z);
        ++m_index;
        return true;
    }
    return false;
}

void motion_mode::fixed_update() {
    // The order matters: a stopped motion ignores touches, and a running one prefers a touch to
    // the recorded sample.
    if (!m_start || record()) return;
    // At the end of the recording the marker holds its last place (a finger may carry the recording
    // on from there) rather than run on into zero samples.
    if (m_index >= m_control_data.getLength()) return;
    if (m_point) m_point->transform().set_local_position(m_control_data.get_value(m_index));
    ++m_index;
}

void motion_mode::late_update() {
    // Runs even when stopped or paused, so smoothing still settles on a resting marker.
    drive(engine::time().delta());
}

// Closes frame_time * k of the gap each frame: at 0.02 s and k = 5 that is 10%. The product must
// stay below 1 for m_pos to stop short of the marker.
void motion_mode::smooth(float frame_time, float k) {
    if (!m_point) return;
    m_pos += (m_point->transform().local_position() - m_pos) * frame_time * k;
}

// ---- The four modes ----

void body_mode_x::describe(engine::Fields& f) {
    motion_mode::describe(f);
    f.add("m_body", &body_mode_x::m_body);
}

void body_mode_x::drive(float frame_time) {
    smooth(frame_time, 5);
    if (!m_body) return;
    engine::Transform& t = m_body->transform();
    Vec3 e = t.local_euler_angles();
    // Added to the present angle, not set, so it builds on the pose the body already has and
    // relies on that pose being written anew each frame. A marker x of 50 turns it by -10 degrees.
    e.x += m_pos.x / -5;
    t.set_local_euler_angles(e);
}

void body_mode_yz::describe(engine::Fields& f) {
    motion_mode::describe(f);
    f.add("m_body", &body_mode_yz::m_body);
}

void body_mode_yz::drive(float frame_time) {
    smooth(frame_time, 5);
    if (!m_body) return;
    engine::Transform& t = m_body->transform();
    Vec3 e = t.local_euler_angles();
    // The marker's x feeds the y axis at half the strength that its y has on z: 50 on both gives 5
    // and 10 degrees.
    e.y += m_pos.x / 10;
    e.z += m_pos.y / 5;
    t.set_local_euler_angles(e);
}

void head_mode::describe(engine::Fields& f) {
    motion_mode::describe(f);
    f.add("m_head_lookat", &head_mode::m_head_lookat);
}

void head_mode::reset_target() {
    if (m_head_lookat) m_head_lookat->transform().set_local_position(Vec3(0.0f));
}

void head_mode::drive(float frame_time) {
    smooth(frame_time, 10);
    if (!m_head_lookat) return;
    engine::Transform& t = m_head_lookat->transform();
    // A marker 150 off centre moves the object by 0.5; its depth stays as the scene set it.
    t.set_local_position({m_pos.x / 300, m_pos.y / 300, t.local_position().z});
}

void face_mode::describe(engine::Fields& f) {
    motion_mode::describe(f);
    f.add("m_face", &face_mode::m_face);
    f.add("m_faces", &face_mode::m_faces);
    f.add("m_max", &face_mode::m_max);
}

void face_mode::start() {
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        engine::SceneObject* icon = m_faces[i].get();
        if (!icon) continue;
        // Angles run from straight up towards +x in 45 degree steps, so eight icons fill the
        // circle. With m_max 220, icon 0 sits near (-84, 203) and icon 1 mirrors it at (84, 203).
        // An empty entry leaves its gap.
        const float a = (float(i) * 45 - 22.5f) * engine::deg2rad;
        engine::Transform& t = icon->transform();
        t.set_local_position({std::sin(a) * m_max, std::cos(a) * m_max, t.local_position().z});
    }
}

void face_mode::reset_target() {
    if (face* f = m_face.get()) f->set_expression(0, 0);
}

void face_mode::drive(float /*frame_time*/) {
    if (!m_point || m_faces.empty()) return;
    const Vec3 marker = m_point->transform().local_position();
    float nearest = 10000;
    int chosen = 0;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        engine::SceneObject* icon = m_faces[i].get();
        if (!icon) continue;
        // Every icon shrinks back first, so last frame's choice does not stay enlarged.
        icon->transform().set_local_scale(Vec3(1.0f));
        const float d = engine::distance(icon->transform().local_position(), marker);
        if (d < nearest) {
            nearest = d;
            chosen = int(i);
        }
    }
    if (engine::SceneObject* icon = m_faces[std::size_t(chosen)].get())
        icon->transform().set_local_scale(Vec3(1.2f));
    m_chosen = chosen;
    // The strength is 1 with the marker on the icon and falls to 0 at a distance of m_max: 55 away
    // out of 220 gives 0.75. The check on m_max avoids dividing by zero.
    if (face* f = m_face.get(); f && m_max != 0) f->set_expression(chosen, 1 - nearest / m_max);
}
