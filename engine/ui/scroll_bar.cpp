/*
 * Shows a scroll position as a thumb whose length is the visible share, and turns pointer
 * positions back into a value. layout_thumb() maps value to place and set_from_pointer() does the
 * reverse, so both must use the same thumb length and travel. User input goes through set_value(),
 * which notifies listeners, while show_position() only moves the thumb.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

float unit(float v) {
    // The finite test comes first because clamping lets NaN through; infinities become 0 too.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void UIScrollBar::describe(Fields& f) {
    f.add("direction", &UIScrollBar::m_direction);
    f.add("value", &UIScrollBar::m_value);
    f.add("bar_size", &UIScrollBar::m_bar_size);
    f.add("foreground", &UIScrollBar::m_foreground);
    f.add("on_change", &UIScrollBar::m_on_change);
}

void UIScrollBar::awake() {
    // An unknown number from data makes the bar vertical.
    if (m_direction != 0 && m_direction != 1) m_direction = 1;
    m_value = unit(m_value);
    m_bar_size = unit(m_bar_size);
    layout_thumb();
}

void UIScrollBar::set_direction(Direction d) {
    m_direction = static_cast<int>(d);
    layout_thumb();
}

void UIScrollBar::set_value(float value) {
    value = unit(value);
    if (value == m_value) return;
    m_value = value;
    // The thumb is in place before the handlers run.
    layout_thumb();
    call_bindings(m_on_change, Value(value));
    change_callbacks(value);
}

void UIScrollBar::set_bar_size(float size) {
    m_bar_size = unit(size);
    layout_thumb();
}

void UIScrollBar::show_position(float value, float size) {
    m_value = unit(value);
    m_bar_size = unit(size);
    layout_thumb();
}

void UIScrollBar::set_foreground(UIWidget* thumb) {
    m_foreground = Ref<UIWidget>(thumb);
    layout_thumb();
}

void UIScrollBar::layout_thumb() {
    UIWidget* thumb = m_foreground.get();
    const auto* c = object().get_component<UIBoxCollider>();
    // The thumb must be another object, or placing it would move the hit area it is measured
    // against.
    if (!thumb || !c || &thumb->object() == &object()) return;
    const bool vertical = direction() == Direction::vertical;
    const int axis = vertical ? 1 : 0;
    const float length = std::fabs(c->size()[axis]);
    // At least 8 units, so the thumb stays visible and easy to grab when the content is very long.
    const float thumb_length = std::max(8.0f, length * m_bar_size);
    if (vertical)
        thumb->set_height(int(std::lround(thumb_length)));
    else
        thumb->set_width(int(std::lround(thumb_length)));
    // The thumb's centre runs from one end (value 0: the top or the left) to the other.
    const float travel = std::max(0.0f, length - thumb_length);
    // With a length of 200 and a bar size of 0.25 the thumb is 50 long and travels 150. At value 0
    // a vertical thumb's centre sits 75 above the middle, so its upper edge meets the top at 100.
    Vec3 local = c->centre();
    if (vertical)
        local.y += travel * (0.5f - m_value);
    else
        local.x += travel * (m_value - 0.5f);
    const Vec3 world = transform().transform_point(local);
    const Transform* parent = thumb->transform().parent();
    Vec3 at = parent ? parent->inverse_transform_point(world) : world;
    const Vec3 before = thumb->transform().local_position();
    if (vertical)
        at.x = before.x;
    else
        at.y = before.y;
    // Position across the bar and depth stay as they were laid out.
    at.z = before.z;
    thumb->transform().set_local_position(at);
}

void UIScrollBar::on_ui_press(bool pressed) {
    if (pressed) set_from_pointer();
}

void UIScrollBar::on_ui_drag(Vec2 /*delta*/) {
    set_from_pointer();
}

void UIScrollBar::set_from_pointer() {
    const auto* c = object().get_component<UIBoxCollider>();
    if (!c) return;
    const bool vertical = direction() == Direction::vertical;
    const int axis = vertical ? 1 : 0;
    const float length = std::fabs(c->size()[axis]);
    const float travel = length - std::max(8.0f, length * m_bar_size);
    // A thumb that fills the bar has nowhere to go, and the division below needs a travel above
    // zero.
    if (travel <= 0) return;
    const Vec3 local = from_ui_space(object(), ui_events().current_position());
    const float along = local[axis] - c->centre()[axis];  // from the middle
    // Vertical bars count downwards: with a travel of 150, a pointer 30 above the middle gives 0.5
    // - 0.2 = 0.3. Presses beyond the travel are clamped by set_value.
    set_value(vertical ? 0.5f - along / travel : 0.5f + along / travel);
}

}  // namespace engine
