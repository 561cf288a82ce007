#pragma once
// UIToggle: a check box or, with a group number other than 0, one option of a group in which at
// most one is on. A click flips it (an option that is on stays on unless option_can_be_none). The
// active widget shows while it is on. Changes call the on_change bindings and callbacks with the
// new value; current() is the toggle that fired.

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIWidget;

class UIToggle final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIToggle";
    static void describe(Fields& f);

    [[nodiscard]] bool value() const { return m_value; }
    // Sets the value; turning a group member on turns the others of its group off.
    void set_value(bool value);
    [[nodiscard]] int group() const { return m_group; }
    void set_group(int group) { m_group = group; }
    void set_option_can_be_none(bool can) { m_option_can_be_none = can; }
    void set_active_widget(UIWidget* widget);

    [[nodiscard]] UIBindings& on_change() { return m_on_change; }
    UICallbacks<bool> change_callbacks;

    [[nodiscard]] static UIToggle* current();
    // The toggle of the group that is on, or null.
    [[nodiscard]] static UIToggle* active_in_group(int group);

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_ui_click() override;

  private:
    void show();

    bool m_value = false;
    int m_group = 0;
    bool m_option_can_be_none = false;
    Ref<UIWidget> m_active_widget;
    UIBindings m_on_change;
};

}  // namespace engine
