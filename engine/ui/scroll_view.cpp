/*
 * Scrolls by moving the panel's object while shifting its clip offset the opposite way, so the
 * window stays put and the widgets slide beneath it. Drags, wheel steps and bar changes all end in
 * move_relative(), which applies the movement mode and calls move_panel(). When a drag ends,
 * constraint_offset() measures how far the content is out of place and a UISpringPanel glides it
 * back. late_update() reports the resulting position to the linked bars, and UIDragScrollView
 * passes input from other objects on to the view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/widget.h"

namespace engine {

// Moving the object up by 40 lowers the clip offset by 40, which cancels the movement for the clip
// region. Code that scrolls a panel should move it through here, since setting the position alone
// would carry the window along. An object without a UIPanel is simply moved.
void move_panel(SceneObject& panel_object, Vec3 new_local_position) {
    Transform& t = panel_object.transform();
    const Vec3 delta = new_local_position - t.local_position();
    t.set_local_position(new_local_position);
    if (auto* p = panel_object.get_component<UIPanel>())
        p->set_clip_offset(p->clip_offset() - Vec2(delta.x, delta.y));
}

// ---- UIScrollView ----

void UIScrollView::describe(Fields& f) {
    f.add("movement", &UIScrollView::m_movement);
    f.add("scroll_wheel_factor", &UIScrollView::m_scroll_wheel_factor);
    f.add("restrict_within_panel", &UIScrollView::m_restrict_within_panel);
    f.add("horizontal_scroll_bar", &UIScrollView::m_horizontal_bar);
    f.add("vertical_scroll_bar", &UIScrollView::m_vertical_bar);
}

void UIScrollView::start() {
    // Bars linked in data did not pass through set_scroll_bars, so they are hooked here.
    listen_to_bars();
}

void UIScrollView::set_scroll_bars(UIScrollBar* horizontal, UIScrollBar* vertical) {
    m_horizontal_bar = Ref<UIScrollBar>(horizontal);
    m_vertical_bar = Ref<UIScrollBar>(vertical);
    listen_to_bars();
}

void UIScrollView::listen_to_bars() {
    // The callbacks live on the bars, so they hold a Ref that is tested at each call instead of a
    // bare pointer to this view.
    const Ref<UIScrollView> self(this);
    // Each bar is hooked once, however often it is linked.
    if (m_horizontal_bar != m_hooked_horizontal) {
        if (UIScrollBar* bar = m_horizontal_bar.get()) {
            bar->change_callbacks.add([self](float v) {
                // The empty argument leaves the other axis where it is.
                if (self) self->scroll_to(v, std::nullopt);
            });
        }
        m_hooked_horizontal = m_horizontal_bar;
    }
    if (m_vertical_bar != m_hooked_vertical) {
        if (UIScrollBar* bar = m_vertical_bar.get()) {
            bar->change_callbacks.add([self](float v) {
                if (self) self->scroll_to(std::nullopt, v);
            });
        }
        m_hooked_vertical = m_vertical_bar;
    }
}

UIBounds UIScrollView::content_bounds() const {
    // Empty until the first enabled widget gives its bounds; starting from a zero rectangle would
    // stretch the content to the origin.
    std::optional<UIBounds> b;
    for (const UIWidget* w : object().get_components_in_children<UIWidget>()) {
        if (!w->enabled()) continue;
        const UIBounds wb = w->ui_bounds();
        if (!b)
            b = wb;
        else {
            b->include(wb.min);
            b->include(wb.max);
        }
    }
    // With no enabled widget the content is a point of zero size at the centre of the clip region,
    // or at the object's origin when it has no panel.
    if (b) return *b;
    const auto* p = object().get_component<UIPanel>();
    const Vec2 c = p ? p->ui_clip_bounds().centre() : to_ui_space(object(), Vec3(0.0f));
    return {c, c};
}

// The UI-space move that brings the content back to where it may rest; zero means it is already
// there. With a clip of 0..100 across, content at -80..70 is wide enough to fill it but leaves a
// gap on the right, so it moves by 30. Content at -30..60 is narrower than the clip, so its left
// edge is brought to 0, also a move of 30.
Vec2 UIScrollView::constraint_offset() const {
    const auto* p = object().get_component<UIPanel>();
    if (!p) return Vec2(0.0f);
    const UIBounds clip = p->ui_clip_bounds(), content = content_bounds();
    Vec2 move(0.0f);
    // Horizontal: the left edges meet when the content is narrower, else no gap at either side.
    if (movement() != Movement::vertical) {
        if (content.width() <= clip.width() || content.min.x > clip.min.x)
            move.x = clip.min.x - content.min.x;
        else if (content.max.x < clip.max.x)
            move.x = clip.max.x - content.max.x;
    }
    // Vertical: the same with the top edges.
    if (movement() != Movement::horizontal) {
        // With a clip of 0..200 upwards, content at -250..150 has its top 50 too low and moves up
        // by 50.
        if (content.height() <= clip.height() || content.max.y < clip.max.y)
            move.y = clip.max.y - content.max.y;
        else if (content.min.y > clip.min.y)
            move.y = clip.min.y - content.min.y;
    }
    return move;
}

bool UIScrollView::restrict_within_bounds() {
    const Vec2 move = constraint_offset();
    // Less than half a unit counts as in place, so rounding errors start no glide. The result
    // tells the caller whether one was started.
    if (glm::length(move) < 0.5f) return false;
    Vec3 local = Vec3(move, 0.0f);
    // The move is a direction and a distance, so it is converted as a vector, without the parent's
    // position.
    if (const Transform* parent = transform().parent()) local = parent->inverse_transform_vector(local);
    local.z = 0;
    spring_to(transform().local_position() + local, 13);
    return true;
}

// Each given value is the share of the hidden length that should lie before the view. With content
// 500 high in a clip of 200, y = 0.5 wants 150 above the view; if 60 are there now, the panel
// moves up by 90. An axis whose content fits is left alone.
void UIScrollView::scroll_to(std::optional<float> x, std::optional<float> y) {
    const auto* p = object().get_component<UIPanel>();
    if (!p) return;
    const UIBounds clip = p->ui_clip_bounds(), content = content_bounds();
    Vec2 delta(0.0f);
    if (x && content.width() > clip.width()) {
        const float want = *x * (content.width() - clip.width());  // of the content left of the view
        // The sign is opposite to the vertical case: hiding more on the left means moving the
        // content left, which is negative x.
        delta.x = (clip.min.x - content.min.x) - want;
    }
    if (y && content.height() > clip.height()) {
        const float want = *y * (content.height() - clip.height());  // of the content above the view
        delta.y = want - (content.max.y - clip.max.y);
    }
    // A glide still running would pull the panel back to its old target at the next update.
    if (auto* spring = object().get_component<UISpringPanel>()) spring->set_enabled(false);
    move_relative(delta);
}

// Works from the current geometry, so the bars follow drags, glides and changes of content alike.
// With content 400 wide, a clip of 100 and 75 hidden on the left, the bar gets position 75 / 300 =
// 0.25 and size 0.25. Content dragged past an end gives values outside 0..1, which show_position
// clamps.
void UIScrollView::late_update() {
    UIScrollBar* h = m_horizontal_bar.get();
    UIScrollBar* v = m_vertical_bar.get();
    if (!h && !v) return;
    const auto* p = object().get_component<UIPanel>();
    if (!p) return;
    const UIBounds clip = p->ui_clip_bounds(), content = content_bounds();
    if (h) {
        const float extra = content.width() - clip.width();
        h->show_position(extra > 0 ? (clip.min.x - content.min.x) / extra : 0.0f,
                         content.width() > 0 ? clip.width() / content.width() : 1.0f);
    }
    if (v) {
        const float extra = content.height() - clip.height();
        v->show_position(extra > 0 ? (content.max.y - clip.max.y) / extra : 0.0f,
                         content.height() > 0 ? clip.height() / content.height() : 1.0f);
    }
}

void UIScrollView::awake() {
    // Position and clip offset are remembered as a pair, because reset_position has to restore
    // both to put content and window back together.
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
        // A rotated parent can turn part of the movement onto the locked axis, so the lock is
        // applied again in the parent's space.
        if (movement() == Movement::horizontal) local.y = 0;
        if (movement() == Movement::vertical) local.x = 0;
        local.z = 0;
    }
    move_panel(object(), transform().local_position() + local);
}

void UIScrollView::reset_position() {
    // Stopped first, or the glide would carry the panel away from the restored position.
    if (auto* spring = object().get_component<UISpringPanel>()) spring->set_enabled(false);
    transform().set_local_position(m_start_position);
    // Written directly instead of through move_panel, which would adjust the offset by the
    // distance moved.
    if (auto* p = object().get_component<UIPanel>()) p->set_clip_offset(m_start_clip_offset);
}

void UIScrollView::spring_to(Vec3 local_position, float strength, std::function<void()> on_finished) {
    UISpringPanel& spring = UISpringPanel::begin(object(), local_position, strength);
    // Added after begin(), which clears the callbacks. Handlers of a glide that is replaced are
    // therefore dropped without being called.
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
    // The content may be dragged beyond its limits; it is only brought back when the drag ends.
    move_relative(delta);
}

void UIScrollView::on_ui_drag_end() {
    m_dragging = false;
    if (m_restrict_within_panel) restrict_within_bounds();
    if (m_on_drag_finished) {
        // Runs a copy, so the handler may replace or clear m_on_drag_finished while it is being
        // called.
        const std::function<void()> handler = m_on_drag_finished;
        handler();
    }
}

void UIScrollView::on_ui_scroll(float steps) {
    // A positive step moves the content right, or down in the other modes: one step with a factor
    // of 50 gives (0, -50), which reveals what lies above.
    const Vec2 d = movement() == Movement::horizontal ? Vec2(steps * m_scroll_wheel_factor, 0)
                                                      : Vec2(0, -steps * m_scroll_wheel_factor);
    move_relative(d);
}

// ---- UIDragScrollView ----

void UIDragScrollView::describe(Fields& f) {
    f.add("scroll_view", &UIDragScrollView::m_scroll_view);
}

UIScrollView* UIDragScrollView::view() {
    // Looked up among the parents on first use when data names no view, then kept.
    if (!m_scroll_view)
        m_scroll_view = Ref<UIScrollView>(object().get_component_in_parent<UIScrollView>(true));
    return m_scroll_view.get();
}

void UIDragScrollView::on_ui_press(bool pressed) {
    // These calls reach the view directly, so each forwarder checks for itself that the view is
    // active and enabled.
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

// A panel has one spring that is reused, so a new glide redirects the one in progress instead of
// competing with it.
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
    // The exponential step covers the same share of the distance in the same time at any frame
    // rate: strength 13 over 1/60 s covers about a fifth of what is left. It never quite reaches
    // the target, so the last 0.1 is jumped.
    const bool arrived = glm::length(m_target - next) < 0.1f;
    if (arrived) next = m_target;
    move_panel(object(), next);
    if (arrived) {
        // Disabled before the callbacks, so a handler that starts another glide with begin() does
        // not have it switched off again.
        set_enabled(false);
        finished_callbacks();
    }
}

}  // namespace engine
