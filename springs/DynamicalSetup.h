#pragma once
// DynamicalSetup: puts a physical-bone test together on its first frame: a manager on its own object,
// a chain on the object tagged "HairTest" (its plait "hairPlait_L" frozen), a sphere collider of radius
// 0.5 on the object tagged "Sphere" as a global collider, and a wind zone on the object tagged "Wind".

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "springs/PhysicalBoneBase.h"

namespace engine {
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace Farhold {

class PhysicalBone;
class PhysicalBoneCollider;
class PhysicalBoneManager;

class DynamicalSetup : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DynamicalSetup";
    static void describe(engine::Fields& f);

    engine::Ref<PhysicalBoneManager> manager;
    engine::Ref<PhysicalBone> hairRoot;
    std::shared_ptr<BoneAttribute> attribute;
    engine::Ref<engine::SceneObject> sphere;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<engine::SceneObject> wind;
    engine::Ref<PhysicalBoneCollider> spherePhyCollider;

    void update() override;
};

}  // namespace Farhold
