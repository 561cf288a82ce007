#pragma once
// director_test: lets a scene that was started on its own, without the room around it, play scripts:
// when it starts it makes the system hub from "ui/sys" when there is none, and the director from
// "ui/director" (named "director") when there is none.

#include "engine/scene/component.h"

class director_test : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "director_test";

    void start() override;
};
