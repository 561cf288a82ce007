#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"

namespace engine {

void move_panel(SceneObject& panel_object, Vec3 new_local_position) {
    Transform& t = panel_object.transform();
    const Vec3 delta = new_local_position - t.local_position();
    t.set_local_position(new_local_position);
    if (auto* p = panel_object.get_component<UIPanel>()) p->set_clip_offset(p->clip_offset() - Vec2(delta.x, delta.y));
}

// ---- UIScrollView ----

void UIScrollView::describe(Fields& f) {
    f.add("movement", &UIScrollView::m_movement);
    f.add("scroll_wheel_factor", &UIScrollView::m_scroll_wheel_factor);
}

void UIScrollView::awake() {
    m_start_position = transform().local_position();
    if (const auto* p = object().get_component<UIPanel>()) m_start_clip_offset = p->clip_offset();
}

void UIScrollView::move_relative(Vec2 delta) {
    if (movement() == Movement::horizontal) delta.y = 0;
    if (movement() == Movement::vertical) delta.x = 0;
    // The delta is in UI space; the panel moves in its parent's.
    Vec3 local = Vec3(delta, 0.0f);
    if (const Transform* parent = transform().parent()) {
        local = parent->inverse_transform_vector(Vec3(delta, 0.0f));
        if (movement() == Movement::horizontal) local.y = 0;
        if (movement() == Movement::vertical) local.x = 0;
        local.z = 0;
    }
    move_panel(object(), transform().local_position() + local);
}

void UIScrollView::reset_position() {
    if (auto* spring = object().get_component<UISpringPanel>()) spring->set_enabled(false);
    transform().set_local_position(m_start_position);
    if (auto* p = object().get_component<UIPanel>()) p->set_clip_offset(m_start_clip_offset);
}

void UIScrollView::spring_to(Vec3 local_position, float strength, std::function<void()> on_finished) {
    UISpringPanel& spring = UISpringPanel::begin(object(), local_position, strength);
    if (on_finished) spring.finished_callbacks.add(std::move(on_finished));
}

void UIScrollView::on_ui_press(bool pressed) {
    // A new press stops a glide in progress.
    if (pressed) {
        if (auto* spring = object().get_component<UISpringPanel>()) spring->set_enabled(false);
    }
}

void UIScrollView::on_ui_drag_start() {
    m_dragging = true;
}

void UIScrollView::on_ui_drag(Vec2 delta) {
    move_relative(delta);
}

void UIScrollView::on_ui_drag_end() {
    m_dragging = false;
    if (m_on_drag_finished) {
        const std::function<void()> handler = m_on_drag_finished;
        handler();
    }
}

void UIScrollView::on_ui_scroll(float steps) {
    const Vec2 d = movement() == Movement::horizontal ? Vec2(steps * m_scroll_wheel_factor, 0) : Vec2(0, -steps * m_scroll_wheel_factor);
    move_relative(d);
}

// ---- UIDragScrollView ----

void UIDragScrollView::describe(Fields& f) {
    f.add("scroll_view", &UIDragScrollView::m_scroll_view);
}

UIScrollView* UIDragScrollView::view() {
    if (!m_scroll_view) m_scroll_view = Ref<UIScrollView>(object().get_component_in_parent<UIScrollView>(true));
    return m_scroll_view.get();
}

void UIDragScrollView::on_ui_press(bool pressed) {
    if (UIScrollView* v = view(); v && v->is_active_and_enabled()) v->on_ui_press(pressed);
}
void UIDragScrollView::on_ui_drag_start() {
    if (UIScrollView* v = view(); v && v->is_active_and_enabled()) v->on_ui_drag_start();
}
void UIDragScrollView::on_ui_drag(Vec2 delta) {
    if (UIScrollView* v = view(); v && v->is_active_and_enabled()) v->on_ui_drag(delta);
}
void UIDragScrollView::on_ui_drag_end() {
    if (UIScrollView* v = view(); v && v->is_active_and_enabled()) v->on_ui_drag_end();
}
void UIDragScrollView::on_ui_scroll(float steps) {
    if (UIScrollView* v = view(); v && v->is_active_and_enabled()) v->on_ui_scroll(steps);
}

// ---- UISpringPanel ----

void UISpringPanel::describe(Fields& f) {
    f.add("target", &UISpringPanel::m_target);
    f.add("strength", &UISpringPanel::m_strength);
}

UISpringPanel& UISpringPanel::begin(SceneObject& panel_object, Vec3 target, float strength) {
    auto* spring = panel_object.get_component<UISpringPanel>();
    if (!spring) spring = &panel_object.add_component<UISpringPanel>();
    spring->m_target = target;
    spring->m_strength = strength;
    spring->finished_callbacks.clear();
    spring->set_enabled(true);
    return *spring;
}

void UISpringPanel::update() {
    const float dt = time().unscaled_delta();
    const Vec3 now = transform().local_position();
    // A negative strength (bad data) would push away for ever; it holds still instead.
    Vec3 next = now + (m_target - now) * (1.0f - std::exp(-std::max(0.0f, m_strength) * dt));
    const bool arrived = glm::length(m_target - next) < 0.1f;
    if (arrived) next = m_target;
    move_panel(object(), next);
    if (arrived) {
        set_enabled(false);
        finished_callbacks();
    }
}

}  // namespace engine
