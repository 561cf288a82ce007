#pragma once
// TransitionDoor: the button of the transition toy scenes that goes to the other scene behind a fade
// (Transition::LoadLevel, or AsyncLoadLevel when `background` is set).

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class TransitionDoor : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "TransitionDoor";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string level;
    float duration = 1;
    engine::Color colour{0, 0, 0, 1};
    bool background = false;

    void go();
};
