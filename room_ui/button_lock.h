#pragma once
// button_lock: a locked button (its hit area switched off) looks black and white. The look is set
// each time the button's object is shown, from whether its collider is on then.

#include "engine/scene/component.h"

class button_lock : public engine::Behaviour {
  public:
    void on_enable() override;
};
