#pragma once
// OnMouseCilick: a tap on the object named "ball" (whatever carries the component) runs the
// callbacks of m_list, the configured target's method first, and stops one of the hub's sounds.
// A tap is a finger lifted since the last frame, or the mouse's left button let go; in the Windows
// editor it is every frame the button is held. Each tap's ray from the main camera names what it
// hit in the log. Main thread only.

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/binding.h"

class OnMouseCilick : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "OnMouseCilick";
    static constexpr const char* kBallName = "ball";
    static void describe(engine::Fields& f);

    engine::Ref<engine::Component> m_DelegateTarget;
    std::string m_MethodName;
    engine::UIBindings m_list;
    int m_fingerCount = 0;  // touches of the previous frame

    void start() override;
    void update() override;
    [[nodiscard]] bool isClick() const;

  private:
    engine::Vec2 m_last_touch{0.0f};  // where the first finger was last seen: a lifted one is gone
};
