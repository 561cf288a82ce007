#pragma once
// PhysicalBoneBase: one simulated bone of a physical-bone chain (PhysicalBone.h): a node whose tip,
// the mean of its children, is integrated with gravity, a spring toward the node's rest direction,
// air friction, collisions, contact friction and an angle limit, and which is turned toward its tip.
//
// Tips and pivots live in chain space: world - (1 - vs) * manager position, where vs is the bone's
// velocity scale, so a bone with vs = 1 lags behind the manager's movement and one with vs = 0 moves
// with it.

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Farhold {

class PhysicalBoneCollider;

// Per-bone overrides.
struct BoneAttribute {
    bool freezed = false;  // not simulated
    bool useIndividualAttribute = false;
    bool useIndividualVelocityScale = false;
    engine::Vec3 velocityScale{1.0f};
    float mass = 1;
    float stiffness = 20;
    float airFriction = 5;
    bool useIndividualRadius = false;
    float radius = 0.1f;
    bool rotationLimit = false;
    engine::Vec3 rotationAxis{0.0f};
    float maxRotationAngle = 180;

    static void describe(engine::Fields& f);
};

class PhysicalBoneBase {
  public:
    // What the chain hands every bone for one step.
    struct Step {
        float gravity = 9.8f;
        float energyDecay = 0.99f;
        float mass = 1;
        float stiffness = 10;
        float airFriction = 5;
        float radius = 0.1f;
        float radiusScale = 1;
        engine::Vec3 hingeAxis{0.0f};  // world, unit; zero: free
        float angleLimit = 360;        // degrees
        engine::Vec3 boneAxis{0, 1, 0};
        engine::Vec3 force{0.0f};
        engine::Vec3 velocityScale{1.0f};
        bool selfCollision = false;
        const std::vector<std::unique_ptr<PhysicalBoneBase>>* softBones = nullptr;
        bool colliderFriction = true;
        const std::vector<PhysicalBoneCollider*>* globalColliders = nullptr;  // null: none
        const std::vector<PhysicalBoneCollider*>* localColliders = nullptr;
        int steps = 1;
        engine::Vec3 managerPosition{0.0f};
        float dt = 1.0f / 60;
    };
    // The per-bone settings of a tween frame.
    struct Tween {
        engine::Vec3 hingeAxis{0.0f};
        float angleLimit = 360;
        engine::Vec3 boneAxis{0, 1, 0};
        engine::Vec3 velocityScale{1.0f};
        engine::Vec3 managerPosition{0.0f};
        engine::Vec3 fix{0.0f};
    };

    PhysicalBoneBase(engine::Transform& node, std::shared_ptr<BoneAttribute> attribute, engine::Vec3 tip,
                     int depth, int id);

    // n sub-steps of dt: integrate, collide, then turn the node toward the tip.
    void DoUpdate(const Step& s);
    // Right after a step: the visible pose starts from the previous solution.
    void preSmoothUpdate(const Tween& w);
    // Frames without a step: toward the current solution by t (0..1), or straight at it.
    void smoothUpdate(const Tween& w, float t);
    void simpleUpdate(const Tween& w);

    // Collisions (PhysicalBoneBase_collide.cpp); positions in world.
    engine::Vec3 DoCollision(engine::Vec3 p, engine::Vec3 q, engine::Vec3 pivot, float r,
                             const PhysicalBoneCollider* c, bool record = true);
    engine::Vec3 DoSphereCollision(engine::Vec3 p, engine::Vec3 pivot, float r, const PhysicalBoneCollider& c,
                                   bool record = true);
    engine::Vec3 DoSphereCollision(engine::Vec3 p, engine::Vec3 pivot, float r, const PhysicalBoneCollider& c,
                                   engine::Vec3 centre, bool record = true);
    engine::Vec3 DoCapsuleCollision(engine::Vec3 p, engine::Vec3 pivot, float r,
                                    const PhysicalBoneCollider& c, bool record = true);
    engine::Vec3 DoBoxCollision(engine::Vec3 p, float r, const PhysicalBoneCollider& c, bool record = true);
    engine::Vec3 DoTerrainCollision(engine::Vec3 p, engine::Vec3 pivot, float r, engine::Vec3 motion,
                                    const PhysicalBoneCollider& c, bool record = true);
    engine::Vec3 DoSelfSphereCollision(engine::Vec3 p, engine::Vec3 pivot, float r, engine::Vec3 other,
                                       float otherRadius) const;
    [[nodiscard]] static engine::Vec3 getColliderNormal(engine::Vec3 p, const PhysicalBoneCollider* c);
    [[nodiscard]] static engine::Vec3 getColliderFriction(engine::Vec3 p, float mass,
                                                          engine::Vec3 acceleration, float speed,
                                                          const PhysicalBoneCollider* c);

    engine::Ref<engine::SceneObject> gameObject;
    engine::Ref<engine::Transform> transform;  // empty once the node is gone: the bone rests
    float bLength;
    engine::Vec3 prevPosition;
    engine::Vec3 tmpBPos, prevBPos, prevBPos2, bonePos, oriPos, oriVec, pBPos;
    float energeValue = 1;
    float prevEnergeDecay = -1;
    int deep;
    int id;
    engine::Quat oriRotation;
    engine::Vec3 oriPosition;
    const PhysicalBoneCollider* contactCollider = nullptr;
    std::shared_ptr<BoneAttribute> attribute;
    int contactColliderCount = 0;

  private:
    [[nodiscard]] engine::Vec3 keep_length(engine::Vec3 tip, engine::Vec3 pivot) const {
        return pivot + engine::normalize(tip - pivot) * bLength;
    }
    void record_contact(const PhysicalBoneCollider& c, bool record);
    // Turns the node so that its bone axis points along `to` (world), limited to `limit` degrees.
    void turn_toward(engine::Vec3 boneAxis, engine::Vec3 to, float limit);
};

}  // namespace Farhold
