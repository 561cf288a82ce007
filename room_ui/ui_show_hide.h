#pragma once
// ui_show_hide: each time its object is shown it slides in from m_add_position away from its
// resting place (remembered from the first showing) and fades in over 0.6 s; hiding clears its
// alpha. ui_show_hide_effect changes only the fade.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class ui_show_hide : public engine::Behaviour {
  public:
    engine::Vec3 m_add_position{0.0f};  // the offset it enters from
    engine::Vec3 m_end_position{0.0f};  // its resting place
    float m_time = 0.6f;                // seconds of the slide
    bool m_first = true;

    void on_enable() override;
    void on_disable() override;

    static void describe(engine::Fields& f);

  protected:
    virtual void fade_in();
};
