/*
 * Keeps a button's sprite in step with its flags and runs its handlers. Pointer events set the
 * hovered and held flags and end in refresh(), which derives the state and picks the sprite;
 * late_update catches a collider switched off without the button being told. A click goes through
 * on_ui_click() to click(), which runs the bindings first and the callbacks after them.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace {
Ref<UIButton> g_current;
}  // namespace

void UIButton::describe(Fields& f) {
    f.add("on_click", &UIButton::m_on_click);
    f.add("target", &UIButton::m_target);
    f.add("normal_sprite", &UIButton::m_normal_sprite);
    f.add("hover_sprite", &UIButton::m_hover_sprite);
    f.add("pressed_sprite", &UIButton::m_pressed_sprite);
    f.add("disabled_sprite", &UIButton::m_disabled_sprite);
}

void UIButton::awake() {
    if (m_normal_sprite.empty()) {
        if (const UISprite* s = target()) m_normal_sprite = s->sprite_name();
    }
}

bool UIButton::is_enabled() const {
    if (!is_active_and_enabled()) return false;
    const UIBoxCollider* c = collider();
    return !c || c->enabled();
}

const UIBoxCollider* UIButton::collider() const {
    if (!m_collider_known) {
        m_collider = Ref<UIBoxCollider>(object().get_component<UIBoxCollider>());
        // Set even when nothing was found: a null m_collider alone could not tell "has no
        // collider" from "not looked up yet".
        m_collider_known = true;
    }
    return m_collider.get();
}

void UIButton::set_is_enabled(bool enabled) {
    if (auto* c = object().get_component<UIBoxCollider>()) c->set_enabled(enabled);
    set_enabled(enabled);
    refresh();
}

UIButton* UIButton::current() {
    return g_current.get();
}

void UIButton::set_state_sprites(std::string normal, std::string hover, std::string pressed,
                                 std::string disabled) {
    m_normal_sprite = std::move(normal);
    m_hover_sprite = std::move(hover);
    m_pressed_sprite = std::move(pressed);
    m_disabled_sprite = std::move(disabled);
    refresh();
}

UISprite* UIButton::target() const {
    if (UISprite* s = m_target.get()) return s;
    return object().get_component<UISprite>();
}

void UIButton::on_enable() {
    refresh();
}

void UIButton::on_disable() {
    // Without this, a button switched off while held would come back as pressed.
    m_hovered = m_held = false;
    refresh();
}

void UIButton::late_update() {
    // A hit area switched off from outside disables the button as surely as set_is_enabled does.
    if ((m_state == UIButtonState::disabled) != !is_enabled()) refresh();
}

void UIButton::refresh() {
    if (!is_enabled())
        m_state = UIButtonState::disabled;
    else if (m_held)
        m_state = UIButtonState::pressed;
    else if (m_hovered)
        m_state = UIButtonState::hover;
    else
        m_state = UIButtonState::normal;
    UISprite* s = target();
    // With no normal name there would be nothing to go back to from another state, so the target's
    // sprite is left alone.
    if (!s || m_normal_sprite.empty()) return;
    const std::string* name = &m_normal_sprite;
    if (m_state == UIButtonState::disabled && !m_disabled_sprite.empty()) name = &m_disabled_sprite;
    if (m_state == UIButtonState::pressed && !m_pressed_sprite.empty()) name = &m_pressed_sprite;
    if (m_state == UIButtonState::hover && !m_hover_sprite.empty()) name = &m_hover_sprite;
    if (s->sprite_name() != *name) s->set_sprite_name(*name);
}

void UIButton::on_ui_hover(bool over) {
    m_hovered = over;
    refresh();
}

void UIButton::on_ui_press(bool pressed) {
    m_held = pressed;
    refresh();
}

void UIButton::on_ui_click() {
    if (is_enabled()) click();
}

void UIButton::click() {
    // A handler may click another button; putting the previous one back keeps current() right for
    // the rest of the outer handlers.
    const Ref<UIButton> previous = g_current;
    g_current = Ref<UIButton>(this);
    Ref<SceneObject> pressed = object().ref();
    call_bindings(m_on_click, Value(pressed));
    // A binding may have destroyed the object, and the callbacks with it, so the reference is
    // asked again before they run.
    if (pressed) click_callbacks(*pressed);
    g_current = previous;
}

}  // namespace engine
