#pragma once
// CamHeightControler: a marker the room's camera height panel carries; it has no behaviour.

#include "engine/scene/component.h"

class CamHeightControler : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CamHeightControler";
};
