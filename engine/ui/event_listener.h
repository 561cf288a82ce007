#pragma once
// UIEventListener: delegates for the pointer events of one object, for code that wants a callback
// rather than a component: UIEventListener::get(button).on_click.add([](SceneObject& o) { ... });
// Each delegate gets the object the event is about.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"

namespace engine {

class UIEventListener final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIEventListener";

    // The listener on the object, added when there is none.
    static UIEventListener& get(SceneObject& object);

    UICallbacks<SceneObject&> on_click;
    UICallbacks<SceneObject&, bool> on_press;
    UICallbacks<SceneObject&, bool> on_hover;
    UICallbacks<SceneObject&, bool> on_select;
    UICallbacks<SceneObject&> on_drag_start;
    UICallbacks<SceneObject&, Vec2> on_drag;
    UICallbacks<SceneObject&> on_drag_end;
    UICallbacks<SceneObject&, float> on_scroll;

    void on_ui_click() override { on_click(object()); }
    void on_ui_press(bool pressed) override { on_press(object(), pressed); }
    void on_ui_hover(bool over) override { on_hover(object(), over); }
    void on_ui_select(bool selected) override { on_select(object(), selected); }
    void on_ui_drag_start() override { on_drag_start(object()); }
    void on_ui_drag(Vec2 delta) override { on_drag(object(), delta); }
    void on_ui_drag_end() override { on_drag_end(object()); }
    void on_ui_scroll(float steps) override { on_scroll(object(), steps); }
};

}  // namespace engine
