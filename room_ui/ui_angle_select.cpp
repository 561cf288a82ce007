/*
 * Turns the pitch and yaw of m_angle_root into one of six list entries and moves the hover state
 * to it. Each frame compares the aimed entry with the last one; a change sends hover off to the
 * old entry and hover on to the new one, at least half a second after the previous change.
 */
#include "room_ui/ui_angle_select.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

namespace {

// Into (-180, 180].
float signed_angle(float degrees) {
    // fmod keeps the sign of its input, hence the correction: 350 becomes -10, and -190 becomes
    // 170.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a > 180.0f ? a - 360.0f : a;
}

}  // namespace

void ui_angle_select::describe(engine::Fields& f) {
    f.add("m_angle_root", &ui_angle_select::m_angle_root);
    f.add("m_select_list", &ui_angle_select::m_select_list);
    f.add("m_old_select", &ui_angle_select::m_old_select);
    f.add("m_wait", &ui_angle_select::m_wait);
}

int ui_angle_select::aimed_index(float pitch, float yaw) {
    pitch = signed_angle(pitch);
    yaw = signed_angle(yaw);
    // Entries 0 to 2 are for yaw at or below zero, 3 to 5 for yaw above it. Pitch 350 and yaw 90
    // give row 0 and index 3.
    const int base = yaw > 0 ? 3 : 0;
    const int row = std::fabs(pitch) < 5 ? 1 : (pitch <= -5 ? 0 : 2);
    return base + row;
}

void ui_angle_select::update() {
    if (!m_angle_root) return;
    const engine::Vec3 angles = m_angle_root->transform().local_euler_angles();
    const std::size_t index = static_cast<std::size_t>(aimed_index(angles.x, angles.y));
    if (index >= m_select_list.size() || !m_select_list[index]) return;
    engine::SceneObject* aimed = m_select_list[index].get();
    if (aimed == m_old_select.get()) return;
    // The wait runs down only in frames where the aim differs from the current entry.
    if (m_wait > 0) {
        m_wait -= engine::time().delta();
        return;
    }
    if (engine::SceneObject* old = m_old_select.get()) {
        engine::ui_events().send(*old, &engine::UIEventReceiver::on_ui_hover, "OnHover", false);
    }
    engine::ui_events().send(*aimed, &engine::UIEventReceiver::on_ui_hover, "OnHover", true);
    m_old_select = aimed->ref();
    m_wait = 0.5f;
}
