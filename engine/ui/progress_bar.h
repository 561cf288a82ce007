#pragma once
// UIProgressBar: a value 0..1 shown by a foreground widget: a sprite gets it as its fill amount,
// any other widget as its share of the bar's full width. With number_of_steps above 1 the value
// snaps to that many evenly spaced stops. A change calls the on_change bindings and callbacks with
// the new value. UISlider adds dragging: a press or drag puts the value under the pointer.

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIWidget;

class UIProgressBar : public Behaviour {
public:
    static constexpr const char* component_type_name = "UIProgressBar";
    static void describe(Fields& f);

    [[nodiscard]] float value() const { return m_value; }
    void set_value(float value);
    [[nodiscard]] int number_of_steps() const { return m_steps; }
    void set_number_of_steps(int steps);
    void set_foreground(UIWidget* widget);
    [[nodiscard]] UIWidget* foreground() const { return m_foreground.get(); }

    [[nodiscard]] UIBindings& on_change() { return m_on_change; }
    UICallbacks<float> change_callbacks;

    void awake() override;

protected:
    [[nodiscard]] float snapped(float value) const;
    void show();

    float m_value = 1.0f;
    int m_steps = 0;
    Ref<UIWidget> m_foreground;
    UIBindings m_on_change;
    int m_full_width = 0;  // the foreground's width at full value (non-sprite foregrounds)
};

class UISlider final : public UIProgressBar, public UIEventReceiver {
public:
    static constexpr const char* component_type_name = "UISlider";
    static void describe(Fields& f) { UIProgressBar::describe(f); }

    void on_ui_press(bool pressed) override;
    void on_ui_drag(Vec2 delta) override;

private:
    void set_from_pointer();
};

}  // namespace engine
