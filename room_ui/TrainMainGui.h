#pragma once
// TrainMainGui: on the room screen's HUD root; it follows the HUD being shown and hidden. Shown, it
// brings the reward bubbles back on screen, refreshes the counters and the chapter line and shows the
// fold toggle; hidden, it moves the bubbles off screen and hides the toggle.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class TrainMainGui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "TrainMainGui";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_hideAndShowButton;  // the fold toggle
    engine::Ref<engine::SceneObject> m_showButton;         // hidden whenever the HUD is shown

    void on_enable() override;
    void on_disable() override;
};
