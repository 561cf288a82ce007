#pragma once
// BearControl: a soft toy dragged across a plane with the mouse and let go. A press on the toy lifts
// it out of gravity and each physics step puts it where the pointer's ray meets the drag plane (never
// below -0.04); let go, it falls again and keeps the displacement of its last dragged step on top of
// gravity until it touches something.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

class BearControl : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "BearControl";
    static constexpr float reach = 100;      // how far the pointer's ray looks
    static constexpr float lowest = -0.04f;  // the dragged toy's lowest height
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::CapsuleCollider> bearCollider;
    engine::Ref<engine::Collider> planeCollider;
    engine::Ref<engine::Collider> terrianCollider;  // kept for the scene; the drag does not use it
    engine::Vec3 prevPos{0.0f};
    engine::Vec3 v{0.0f};
    bool cached = false;
    float g = -5;  // kept for the scene; gravity is the physics world's

    void start() override;
    void update() override;
    void fixed_update() override;
    // Touching anything stops the carried displacement.
    void touched(engine::SceneObject* other);
    // Back to the first scene of the build.
    void ButtonDown();

  private:
    [[nodiscard]] engine::Rigidbody* body() const;
    bool m_thrown = false;  // let go and not yet landed
};
