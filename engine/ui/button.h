#pragma once
// UIButton: a click target. A click on its object (engine/ui/event_system.h) calls its bindings
// from data and its callbacks from code, each with the pressed object, while the button is
// enabled. Switching it off with set_is_enabled also switches its hit area off, so a disabled
// button is never pressed.

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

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

    void on_ui_click() override;
    // Runs the handlers as a click does (for code that presses a button itself).
    void click();

private:
    UIBindings m_on_click;
};

}  // namespace engine
