#pragma once
// PhysicalBone: the root of a physical-bone chain, the second bone-physics system for hair. When it
// starts (or Initialize runs) its node and every node below it that has children become simulated
// bones (PhysicalBoneBase.h), up to MAX_BONE_COUNT; the PhysicalBoneManager it is registered with steps
// it at its fixed solver rate and, between steps, tweens the visible pose from the previous solution
// toward the current one. Per-bone overrides are BoneAttribute records, looked up by node name.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "springs/PhysicalBoneBase.h"

namespace Farhold {

class PhysicalBoneCollider;

enum AxisEnum { x = 0, xReverse = 1, y = 2, yReverse = 3, z = 4, zReverse = 5 };
[[nodiscard]] engine::Vec3 axis_vector(int axis);

class PhysicalBone : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PhysicalBone";
    static void describe(engine::Fields& f);

    static constexpr int MAX_BONE_COUNT = 500;

    std::vector<std::unique_ptr<PhysicalBoneBase>> softBones =
        std::vector<std::unique_ptr<PhysicalBoneBase>>(MAX_BONE_COUNT);
    std::vector<engine::Ref<engine::Transform>> boneTransform =
        std::vector<engine::Ref<engine::Transform>>(MAX_BONE_COUNT);
    std::vector<std::shared_ptr<BoneAttribute>> boneAttribute =
        std::vector<std::shared_ptr<BoneAttribute>>(MAX_BONE_COUNT);
    std::vector<engine::Vec3> prevBonePos = std::vector<engine::Vec3>(MAX_BONE_COUNT, engine::Vec3(0.0f));
    int boneCount = 0;
    engine::Vec3 globalVelocityScale{1.0f};
    float gravity = 9.8f;
    float mass = 1;
    bool smoothTweening = true;
    bool highStiffnessTweenFix = false;
    float energyDecay = 0.99f;
    float stiffness = 10;
    float airFriction = 5;
    float radius = 0.1f;
    float radiusScale = 1;
    bool rotationLimit = false;
    float maxRotationAngle = 180;
    engine::Vec3 rotationAxis{0.0f};
    engine::Vec3 boneAxisValue{0, 1, 0};
    int boneAxis = y;
    int prevBoneAxis = y;
    bool selfCollision = false;
    bool useGlobalColliders = true;
    bool colliderFriction = true;
    int maxDeep = 0;
    std::vector<engine::Ref<PhysicalBoneCollider>> localColliders;

    void start() override;

    // Sets the chain up once; a chain without bones (or with too many) tries again at the next call.
    void Initialize();
    int setupBone(engine::Transform& node, int depth);
    void DoUpdate(engine::Vec3 force, const std::vector<PhysicalBoneCollider*>& colliders, float steps,
                  engine::Vec3 managerPosition, float dt);
    void DoSimpleUpdate(engine::Vec3 managerPosition, float fraction);

    bool setBoneAttribute(const std::string& nodeName, std::shared_ptr<BoneAttribute> attribute);
    [[nodiscard]] std::shared_ptr<BoneAttribute> getBoneAttribute(const std::string& nodeName) const;
    void addLocalCollider(PhysicalBoneCollider* collider);
    void removeLocalCollider(PhysicalBoneCollider* collider);

  private:
    // Bone i's hinge axis (world, unit), angle limit and velocity scale from its attribute or the chain.
    void bone_settings(int i, engine::Vec3& hinge, float& limit, engine::Vec3& vs) const;
    [[nodiscard]] engine::Vec3 tween_fix() const;
    [[nodiscard]] bool simulated(int i) const;

    std::vector<PhysicalBoneCollider*> m_local;  // this step's usable local colliders
};

}  // namespace Farhold
