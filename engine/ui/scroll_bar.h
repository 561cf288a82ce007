#pragma once
// UIScrollBar: where a scroll view's content is and how much of it shows. Its value (0..1) is the
// scroll position, 0 at the top (vertical bars) or the left (horizontal ones); its bar size (0..1)
// is the share of the content inside the view, so the thumb (its foreground widget) is that share of
// the bar's hit area long and sits at the value along it. A press on the bar or a drag moves the
// thumb's centre under the pointer. Changes call the on_change bindings and callbacks, which is how
// a linked UIScrollView follows; the view sets value and size back without calling them.

#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIWidget;

class UIScrollBar final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIScrollBar";
    static void describe(Fields& f);

    enum class Direction : int { horizontal = 0, vertical = 1 };
    [[nodiscard]] Direction direction() const { return static_cast<Direction>(m_direction); }
    void set_direction(Direction d);

    [[nodiscard]] float value() const { return m_value; }
    void set_value(float value);
    [[nodiscard]] float bar_size() const { return m_bar_size; }
    void set_bar_size(float size);
    // What the view reports, without calling the change handlers (they would move the view again).
    void show_position(float value, float size);

    void set_foreground(UIWidget* thumb);
    [[nodiscard]] UIWidget* foreground() const { return m_foreground.get(); }

    [[nodiscard]] UIBindings& on_change() { return m_on_change; }
    UICallbacks<float> change_callbacks;

    void awake() override;
    void on_ui_press(bool pressed) override;
    void on_ui_drag(Vec2 delta) override;

  private:
    void layout_thumb();
    void set_from_pointer();

    int m_direction = 1;
    float m_value = 0;
    float m_bar_size = 1;
    Ref<UIWidget> m_foreground;
    UIBindings m_on_change;
};

}  // namespace engine
