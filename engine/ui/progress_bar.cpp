#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"

namespace engine {

void UIProgressBar::describe(Fields& f) {
    f.add("value", &UIProgressBar::m_value);
    f.add("number_of_steps", &UIProgressBar::m_steps);
    f.add("foreground", &UIProgressBar::m_foreground);
    f.add("on_change", &UIProgressBar::m_on_change);
}

void UIProgressBar::awake() {
    if (UIWidget* w = m_foreground.get()) m_full_width = w->width();
    m_value = snapped(m_value);
    show();
}

float UIProgressBar::snapped(float value) const {
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_steps > 1) value = std::round(value * float(m_steps - 1)) / float(m_steps - 1);
    return value;
}

void UIProgressBar::set_value(float value) {
    value = snapped(value);
    if (value == m_value) return;
    m_value = value;
    show();
    call_bindings(m_on_change, Value(value));
    change_callbacks(value);
}

void UIProgressBar::set_number_of_steps(int steps) {
    m_steps = steps;
    set_value(m_value);
}

void UIProgressBar::set_foreground(UIWidget* widget) {
    m_foreground = Ref<UIWidget>(widget);
    m_full_width = widget ? widget->width() : 0;
    show();
}

void UIProgressBar::show() {
    UIWidget* w = m_foreground.get();
    if (!w) return;
    if (auto* sprite = dynamic_cast<UISprite*>(w)) sprite->set_fill_amount(m_value);
    else w->set_width(int(std::lround(float(m_full_width) * m_value)));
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
    const float half = std::fabs(c->size().x) * 0.5f;
    if (half <= 0) return;
    set_value((local.x - (c->centre().x - half)) / (2 * half));
}

}  // namespace engine
