#pragma once
// select_light_directon: one of the light editor's radio buttons for where the AR light comes from.
// Each button stands for one light (m_light); a press posts "select_light_directon" with
// [the button's object name, the button]: the button of that name switches its light and its marker
// (child "Light") on, every other button its own off. A button shown again marks whether its light is on.
// Main thread only.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class select_light_directon : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "select_light_directon";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_light;  // the light this button stands for

    void click(engine::SceneObject* button);
    void message(const std::shared_ptr<s_message>& message) override;

    void start() override;
    void on_destroy() override;
    void on_enable() override;

  private:
    void mark(bool lit);
};
