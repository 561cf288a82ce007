#pragma once
// UIProgressBar: a value 0..1 shown by a foreground widget: a sprite gets it as its fill amount,
// any other widget as its share of the bar's full width (or height). The fill direction says which
// way the bar grows: left to right (the default), right to left, bottom to top or top to bottom. With
// number_of_steps above 1 the value snaps to that many evenly spaced stops. A change calls the
// on_change bindings and callbacks with the new value. An optional thumb object is placed at the
// value along the bar's hit area.
//
// UISlider adds dragging: a press or drag puts the value under the pointer, along the bar's axis
// (so a bottom-to-top slider is a vertical one).

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIWidget;

enum class UIFillFrom : int { left_to_right = 0, right_to_left = 1, bottom_to_top = 2, top_to_bottom = 3 };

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
    void set_thumb(SceneObject* thumb);
    // Written in data as its number ("fill_direction").
    [[nodiscard]] UIFillFrom fill_direction() const { return static_cast<UIFillFrom>(m_fill_direction); }
    void set_fill_direction(UIFillFrom direction);
    [[nodiscard]] bool is_vertical() const;
    [[nodiscard]] bool is_inverted() const;

    [[nodiscard]] UIBindings& on_change() { return m_on_change; }
    UICallbacks<float> change_callbacks;

    void awake() override;

  protected:
    [[nodiscard]] float snapped(float value) const;
    void show();

    float m_value = 1.0f;
    int m_steps = 0;
    Ref<UIWidget> m_foreground;
    Ref<SceneObject> m_thumb;
    int m_fill_direction = 0;
    UIBindings m_on_change;
    int m_full_width = 0;  // the foreground's size at full value (non-sprite foregrounds)
    int m_full_height = 0;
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
