#pragma once
// set_ar_light: the light editor of the AR view. Its panel's five sliders drive the AR light every
// frame: red, green and blue from 0 to 1, its pitch from 0 to 80 degrees and its yaw from 0 to 360;
// the labels beside them say the values ("R:127", "X:40.0"). When the panel shows it first takes the
// light's own values, so opening it changes nothing.
//
//   edit/<r|g|b|x|y>/name   the label      edit/<r|g|b|x|y>/value   the slider (UISlider, 0 to 1)
//
// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class set_ar_light : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "set_ar_light";
    static void describe(engine::Fields& f);

    static constexpr float kMaxPitch = 80, kMaxYaw = 360;

    engine::Ref<engine::SceneObject> m_light;  // carries the Light it edits

    void on_enable() override;
    void update() override;

  private:
    // The light's values onto the labels and sliders.
    void show_light();
};
