#pragma once
// UIButton: a click target. A click on its object (engine/ui/event_system.h) calls its bindings
// from data and its callbacks from code, each with the pressed object, while the button is
// enabled. Switching it off with set_is_enabled also switches its hit area off, so a disabled
// button is never pressed.
//
// State sprites: a button can show another sprite of its target's atlas while the pointer is over
// it, while it is held down and while it is disabled (its hit area or itself switched off); an empty
// name keeps the normal sprite, which is the target's own sprite when the button wakes unless data
// names one. The target is the sprite on the button's object unless data names another.

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIBoxCollider;
class UISprite;

enum class UIButtonState { normal, hover, pressed, disabled };

class UIButton final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIButton";
    static void describe(Fields& f);

    // Enabled, and its object's collider (if any) too.
    [[nodiscard]] bool is_enabled() const;
    void set_is_enabled(bool enabled);

    [[nodiscard]] UIBindings& on_click() { return m_on_click; }
    UICallbacks<SceneObject&> click_callbacks;

    // The button whose click handlers are running, else null.
    [[nodiscard]] static UIButton* current();

    [[nodiscard]] UIButtonState state() const { return m_state; }
    void set_state_sprites(std::string normal, std::string hover, std::string pressed, std::string disabled);

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void late_update() override;
    // The collider on its object came or went (UIBoxCollider tells its buttons): look for it again.
    void collider_changed() { m_collider_known = false; }
    void on_ui_click() override;
    void on_ui_hover(bool over) override;
    void on_ui_press(bool pressed) override;
    // Runs the handlers as a click does (for code that presses a button itself).
    void click();

  private:
    [[nodiscard]] UISprite* target() const;
    // Its object's first collider, looked up once and again only after colliders came or went.
    [[nodiscard]] const UIBoxCollider* collider() const;
    // Works the state out from the flags and shows its sprite.
    void refresh();

    UIBindings m_on_click;
    Ref<UISprite> m_target;
    std::string m_normal_sprite;
    std::string m_hover_sprite;
    std::string m_pressed_sprite;
    std::string m_disabled_sprite;
    bool m_hovered = false;
    bool m_held = false;
    UIButtonState m_state = UIButtonState::normal;
    mutable Ref<UIBoxCollider> m_collider;
    mutable bool m_collider_known = false;
};

}  // namespace engine
