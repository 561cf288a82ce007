#pragma once
// Scene components that enter objects in the director's object registry, so that script commands
// find them by name. director_object registers its own object when it starts, then sets the object
// active or not by m_active (an object can wait hidden until a script shows it); script commands that
// make objects give them one. director_objects registers a list of objects, and when it is destroyed
// destroys those that still exist. Started while no director exists, both do nothing.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class director_object : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "director_object";
    static void describe(engine::Fields& f);

    bool m_active = true;

    void start() override;
    void on_destroy() override;

  private:
    bool m_registered = false;
};

class director_objects : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "director_objects";
    static void describe(engine::Fields& f);

    std::vector<engine::Ref<engine::SceneObject>> m_objects;

    void start() override;
    void on_destroy() override;
};
