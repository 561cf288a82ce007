#pragma once
// ui_bar_anim: a bar that fills towards its target at m_speed of the whole bar per second.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class ui_bar_anim : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_bar;  // carries the filled sprite
    double m_target_val = 0;
    double m_cur_val = 0;
    double m_speed = 1;

    // The target fill becomes target / max.
    void set_val(double target, double max);
    [[nodiscard]] static double abs(double value) { return value < 0 ? -value : value; }

    void update() override;

    static void describe(engine::Fields& f);
};
