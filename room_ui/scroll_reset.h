#pragma once
// scroll_reset: puts the scroll view on its object back to its start each time the object is shown.

#include "engine/scene/component.h"

class scroll_reset : public engine::Behaviour {
  public:
    void on_enable() override;
};
