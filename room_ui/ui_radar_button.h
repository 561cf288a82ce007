#pragma once
// ui_radar_button: the pulsing radar button. Its light pulses without end; each time it is shown
// its three pieces fly in with an overshoot; its pointer sweeps round at 180 degrees a second.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class ui_radar_button : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_part_1;
    engine::Ref<engine::SceneObject> m_part_2;
    engine::Ref<engine::SceneObject> m_part_3;
    engine::Ref<engine::SceneObject> m_light;
    engine::Ref<engine::SceneObject> m_cur;

    void start() override;
    void on_enable() override;
    void update() override;

    static void describe(engine::Fields& f);
};
