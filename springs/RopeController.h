#pragma once
// RopeController: drags its object along a plane. A press on its rope collider starts the drag; while
// held, the object follows the mouse's movement across the plane collider; the release ends it.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

class RopeController : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "RopeController";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SphereCollider> ropeCollider;
    engine::Ref<engine::Collider> planeCollider;

    [[nodiscard]] bool dragging() const { return cached; }

    void update() override;

  private:
    bool cached = false;
    engine::Vec3 pos{0.0f};
    engine::Vec3 prevPos{0.0f};
};
