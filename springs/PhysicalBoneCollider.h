#pragma once
// PhysicalBoneCollider: the shape of one of the engine's colliders (sphere, capsule, box or terrain)
// on the same object, mirrored into world values for the physical-bone hair (PhysicalBone.h). Its
// users refresh it before their bones collide: the manager its global colliders every frame, a chain
// its own colliders every step. The surface friction comes from the engine collider's material.

#include "engine/math/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class SphereCollider;
class CapsuleCollider;
class BoxCollider;
class TerrainCollider;
}  // namespace engine

namespace Farhold {

enum ColliderTypes { Sphere = 0, Capsule = 1, Box = 2, Terrain = 3 };

class PhysicalBoneCollider : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PhysicalBoneCollider";
    static void describe(engine::Fields& f);

    engine::Ref<engine::Collider> collider;
    engine::PhysicsMaterial material;  // of `collider`: static and dynamic friction
    int colliderType = Sphere;
    float radius = 0.1f;
    engine::Vec3 Offset{0.0f};
    float length = 1;
    // Takes part in collisions (the component's enabled flag aside): off for an unsupported kind.
    bool isEnabled = true;
    engine::Vec3 position{0.0f};
    engine::Vec3 size{0.0f};
    engine::Vec3 halfSize{0.0f};
    engine::Quat rotation = engine::quat_identity;
    engine::Vec3 scale{0.0f};
    float PERadius = 0;

    engine::Ref<engine::SphereCollider> sphCollider;
    engine::Ref<engine::CapsuleCollider> capCollider;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::TerrainCollider> terCollider;

    void start() override;
    // Mirrors the engine collider's shape where it stands now.
    void DoUpdate();
    // Whether bones collide with it at all.
    [[nodiscard]] bool usable() const;

    [[nodiscard]] engine::Vec3 transform(engine::Vec3 p) const;
    [[nodiscard]] engine::Vec3 transformInverse(engine::Vec3 p) const;
    [[nodiscard]] engine::Quat GetCylinderAxisRotation() const { return rotation; }
    // The capsule's two cap centres.
    void capsule_ends(engine::Vec3& e0, engine::Vec3& e1) const;
    // The terrain's surface normal under a world point (up without terrain data).
    [[nodiscard]] engine::Vec3 terrain_normal(engine::Vec3 p) const;

  private:
    void take_collider();
    bool m_taken = false;
};

}  // namespace Farhold
