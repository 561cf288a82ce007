#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"

namespace engine {

namespace {
Ref<UIButton> g_current;
}  // namespace

void UIButton::describe(Fields& f) {
    f.add("on_click", &UIButton::m_on_click);
}

bool UIButton::is_enabled() const {
    if (!is_active_and_enabled()) return false;
    const auto* c = object().get_component<UIBoxCollider>();
    return !c || c->enabled();
}

void UIButton::set_is_enabled(bool enabled) {
    if (auto* c = object().get_component<UIBoxCollider>()) c->set_enabled(enabled);
    set_enabled(enabled);
}

UIButton* UIButton::current() {
    return g_current.get();
}

void UIButton::on_ui_click() {
    if (is_enabled()) click();
}

void UIButton::click() {
    const Ref<UIButton> previous = g_current;
    g_current = Ref<UIButton>(this);
    Ref<SceneObject> pressed = object().ref();
    call_bindings(m_on_click, Value(pressed));
    if (pressed) click_callbacks(*pressed);
    g_current = previous;
}

}  // namespace engine
