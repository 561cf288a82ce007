#pragma once
// ui_num_anim: a counter that counts up (or down) to its target in m_speed seconds from 0 and
// pulses its label once when it lands. The pulse, the label's "scale_anim_0", is the scale tween
// on the label's object, played again from its beginning.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class ui_num_anim : public engine::Behaviour {
  public:
    float m_target = 0;
    float m_cur = 0;
    float m_speed = 10;  // seconds for a count from 0 to the target
    engine::Ref<engine::UILabel> m_label;

    void update() override;

    static void describe(engine::Fields& f);

  private:
    void play_scale_anim();
};
