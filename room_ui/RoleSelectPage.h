#pragma once
// RoleSelectPage: the heroine choice of a new game, opened by the day manager on the first start. The
// button pressed names the heroine: her name, her starting makeup (dress slots "sz_<slot>") and, for
// Mirel, three face-shape sliders she has not set yet are stored; then the day manager's start-up
// sequence goes on and the page removes itself.

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class RoleSelectPage : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "RoleSelectPage";
    static void describe_methods(engine::Methods& m);

    void click(engine::SceneObject* button);
};
