#pragma once
// BodyController: a character walked with the keyboard ("Horizontal" and "Vertical"), turning toward
// where it walks, with a wind source carried along that Q and E turn. It feeds its animation state
// machine: "Speed" (0..1), "Jump" (held), "Action" (1 and 2 from the number keys, back to 0 once a
// state tagged "spActions" plays).

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Rigidbody;
class SceneObject;
}  // namespace engine

class BodyController : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "BodyController";
    static constexpr const char* action_tag = "spActions";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> windObj;
    engine::Animator* animator = nullptr;
    engine::Vec3 velocity{0.0f};
    engine::Rigidbody* rig = nullptr;
    float MoveSpeed = 5;

    void start() override;
    void update() override;
    // Back to the first scene of the build.
    void ButtonDown();
};
