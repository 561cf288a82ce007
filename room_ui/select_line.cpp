/*
 * Turns a resting gaze into hover and click events, frame by frame. The first object hit
 * identifies the gaze: a new one resets the dwell time and the click latch and rebuilds the hover
 * list, while an unchanged one lets the time add up until the click.
 */
#include "room_ui/select_line.h"

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite.h"

void select_line::describe(engine::Fields& f) {
    f.add("m_cam", &select_line::m_cam);
    f.add("m_look_at", &select_line::m_look_at);
    f.add("m_wait_show", &select_line::m_wait_show);
    f.add("m_tag", &select_line::m_tag);
    f.add("layerMask", &select_line::layerMask);
}

void select_line::update() {
    if (!m_cam || !m_look_at) return;
    const engine::Vec3 from = m_cam->transform().position();
    const engine::Vec3 direction = engine::normalize(m_look_at->transform().position() - from);
    // Camera and target at the same point give no direction to cast along, so the frame is skipped
    // and the state stays as it was.
    if (direction == engine::Vec3(0.0f)) return;
    const std::vector<engine::RaycastHit> hits =
        engine::physics().raycast_all(engine::Ray{from, direction}, kReach, layerMask);
    if (hits.empty()) {
        m_wait_time = 0;
        m_input_down = false;
        leave_hovers();
        // Forgetting the object makes a return to it count as a new gaze, which can click again.
        m_old_select = {};
        show_ring(false, 0);
        return;
    }
    const engine::RaycastHit& first = hits.front();
    transform().look_at(first.point);
    if (m_tag) m_tag->transform().set_position(first.point);

    // Only the first hit is compared; a change further back leaves the dwell time and the hover
    // list alone.
    if (&first.object() != m_old_select.get()) {
        m_wait_time = 0;
        m_input_down = false;
        leave_hovers();
        m_old_select = first.object().ref();
        for (const engine::RaycastHit& hit : hits) {
            m_OnHovers.push_back(hit.object().ref());
            engine::ui_events().send(hit.object(), &engine::UIEventReceiver::on_ui_hover, "OnHover", true);
        }
    }
    if (m_input_down) {
        show_ring(true, 0);
        return;
    }
    bool on_button = false;
    // The button may be any of the hits, so a plain sprite in front of it does not stop the dwell.
    for (const engine::RaycastHit& hit : hits)
        on_button = on_button || hit.object().get_component<engine::UIButton>();
    if (!on_button) {
        show_ring(false, 0);
        return;
    }
    // At 0.25 s a frame the ring grows by 0.125 and the eighth frame reaches 2 s and clicks.
    m_wait_time += engine::time().delta();
    show_ring(true, m_wait_time / kDwellSeconds);
    // Reaching the dwell clicks: a gaze of exactly 2 s must not stop one frame short for good.
    if (m_wait_time < kDwellSeconds) return;
    m_input_down = true;
    for (const engine::RaycastHit& hit : hits)
        if (hit.object().layer() == kUiLayer)
            engine::ui_events().send(hit.object(), &engine::UIEventReceiver::on_ui_click, "OnClick");
}

void select_line::leave_hovers() {
    for (const engine::Ref<engine::SceneObject>& hovered : m_OnHovers)
        if (engine::SceneObject* o = hovered.get())
            engine::ui_events().send(*o, &engine::UIEventReceiver::on_ui_hover, "OnHover", false);
    m_OnHovers.clear();
}

void select_line::show_ring(bool on, float fill) {
    if (!m_wait_show) return;
    m_wait_show->set_active(on);
    if (auto* ring = m_wait_show->get_component<engine::UISprite>()) ring->set_fill_amount(fill);
}
