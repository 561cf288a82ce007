/*
 * Keeps a value within 0..1 and shows it through a foreground widget and an optional thumb. Values
 * pass through snapped(), then show() redraws, and set_value() notifies listeners only when the
 * snapped value differs. The slider works the other way round: it turns the pointer's place in the
 * hit area into a value and hands it to set_value(), so it gets the same snapping and
 * notification.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"

namespace engine {

void UIProgressBar::describe(Fields& f) {
    f.add("value", &UIProgressBar::m_value);
    f.add("number_of_steps", &UIProgressBar::m_steps);
    f.add("foreground", &UIProgressBar::m_foreground);
    f.add("thumb", &UIProgressBar::m_thumb);
    f.add("fill_direction", &UIProgressBar::m_fill_direction);
    f.add("on_change", &UIProgressBar::m_on_change);
}

void UIProgressBar::awake() {
    // Numbers outside the enum fall back to left to right.
    if (m_fill_direction < 0 || m_fill_direction > 3) m_fill_direction = 0;
    if (UIWidget* w = m_foreground.get()) {
        // The size from data counts as the full size. It must be read before show(), which shrinks
        // a plain widget to its share.
        m_full_width = w->width();
        m_full_height = w->height();
    }
    m_value = snapped(m_value);
    show();
}

float UIProgressBar::snapped(float value) const {
    // NaN would pass through the clamp and never equal itself, so set_value would notify every
    // time. Infinities also become 0.
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    // Five steps have four gaps: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5. With 0 or 1 steps the
    // value stays continuous.
    if (m_steps > 1) value = std::round(value * float(m_steps - 1)) / float(m_steps - 1);
    return value;
}

void UIProgressBar::set_value(float value) {
    value = snapped(value);
    // Compared after snapping, so a drag that stays within one step calls nobody.
    if (value == m_value) return;
    m_value = value;
    // Shown before the handlers run, so they find the bar already up to date.
    show();
    call_bindings(m_on_change, Value(value));
    change_callbacks(value);
}

void UIProgressBar::set_number_of_steps(int steps) {
    m_steps = steps;
    // Snaps the current value to the new stops; listeners hear of it only if it moves.
    set_value(m_value);
}

void UIProgressBar::set_foreground(UIWidget* widget) {
    m_foreground = Ref<UIWidget>(widget);
    m_full_width = widget ? widget->width() : 0;
    m_full_height = widget ? widget->height() : 0;
    show();
}

void UIProgressBar::set_thumb(SceneObject* thumb) {
    m_thumb = thumb ? thumb->ref() : Ref<SceneObject>();
    show();
}

void UIProgressBar::set_fill_direction(UIFillFrom direction) {
    m_fill_direction = static_cast<int>(direction);
    show();
}

bool UIProgressBar::is_vertical() const {
    return fill_direction() == UIFillFrom::bottom_to_top || fill_direction() == UIFillFrom::top_to_bottom;
}

bool UIProgressBar::is_inverted() const {
    return fill_direction() == UIFillFrom::right_to_left || fill_direction() == UIFillFrom::top_to_bottom;
}

void UIProgressBar::show() {
    if (UIWidget* w = m_foreground.get()) {
        if (auto* sprite = dynamic_cast<UISprite*>(w)) {
            sprite->set_fill_direction(is_vertical() ? UIFillDirection::vertical
                                                     : UIFillDirection::horizontal);
            sprite->set_invert_fill(is_inverted());
            sprite->set_fill_amount(m_value);
        } else if (is_vertical()) {
            // Scaled from the stored full size, not the current one, so repeated changes do not
            // shrink the widget further.
            w->set_height(int(std::lround(float(m_full_height) * m_value)));
        } else {
            w->set_width(int(std::lround(float(m_full_width) * m_value)));
        }
    }
    SceneObject* thumb = m_thumb.get();
    const auto* c = object().get_component<UIBoxCollider>();
    // A thumb that is the bar itself would move the hit area it is placed by.
    if (!thumb || !c || thumb == &object()) return;
    // Along the hit area's axis, in the bar's local space, then into the thumb's parent's.
    const float t = is_inverted() ? 1.0f - m_value : m_value;
    // On a hit area 200 wide, value 0.75 puts the thumb 50 right of the centre, or 50 left when
    // inverted.
    Vec3 local = c->centre();
    if (is_vertical())
        local.y += (t - 0.5f) * std::fabs(c->size().y);
    else
        local.x += (t - 0.5f) * std::fabs(c->size().x);
    const Vec3 world = transform().transform_point(local);
    Vec3 at =
        thumb->transform().parent() ? thumb->transform().parent()->inverse_transform_point(world) : world;
    const Vec3 before = thumb->transform().local_position();
    if (is_vertical())
        at.x = before.x;
    else
        at.y = before.y;
    // Only the coordinate along the bar changes; the thumb keeps its own offset across it and its
    // z.
    at.z = before.z;
    thumb->transform().set_local_position(at);
}

void UISlider::on_ui_press(bool pressed) {
    if (pressed) set_from_pointer();
}

void UISlider::on_ui_drag(Vec2 /*delta*/) {
    set_from_pointer();
}

void UISlider::set_from_pointer() {
    const auto* c = object().get_component<UIBoxCollider>();
    if (!c) return;
    const Vec3 local = from_ui_space(object(), ui_events().current_position());
    const int axis = is_vertical() ? 1 : 0;
    const float half = std::fabs(c->size()[axis]) * 0.5f;
    if (half <= 0) return;
    // Distance from the low end as a share of the length: 50 right of the centre of a 200 wide
    // area gives 150 / 200 = 0.75. A pointer beyond either end is clamped by set_value.
    const float t = (local[axis] - (c->centre()[axis] - half)) / (2 * half);
    set_value(is_inverted() ? 1.0f - t : t);
}

}  // namespace engine
