#pragma once
// PhysicalBoneManager: steps the physical-bone chains registered with it at solveRate steps a second,
// each frame after animation: a frame that holds whole steps runs them in one call per chain (the
// pivots moving through the frame), with the global force, a random share of randomForce and the
// wind of every enabled PhysicalBoneWindZone; a frame between steps only tweens the chains' pose.
// The pose shown is always one step behind, blended by the time past the last step (also in frames
// that stepped, and from the step before the last when a frame took several), so the hair swings
// the same at any frame rate.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "springs/bone_rigs.h"

namespace Farhold {

class PhysicalBone;
class PhysicalBoneCollider;

class PhysicalBoneManager : public engine::Behaviour, public BoneRig {
  public:
    static constexpr const char* component_type_name = "PhysicalBoneManager";
    static void describe(engine::Fields& f);

    std::vector<engine::Ref<PhysicalBone>> boneRoots;
    engine::Vec3 force{0.0f};
    engine::Vec3 randomForce{0.0f};
    bool receiveWind = true;
    float windZoneScale = 1;
    std::vector<engine::Ref<PhysicalBoneCollider>> globalColliders;
    int solveRate = 60;
    float time = 0;  // not yet stepped
    float dt = 1.0f / 60;

    void addBoneRoot(PhysicalBone* root);
    void removeBoneRoot(PhysicalBone* root);
    void addGlobalCollider(PhysicalBoneCollider* collider);
    void removeGlobalCollider(PhysicalBoneCollider* collider);
    [[nodiscard]] engine::Vec3 getWindZoneForce() const;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void after_animation() override;

  private:
    std::vector<PhysicalBoneCollider*> m_colliders;  // this frame's usable global colliders
    bool m_started = false;
    bool m_warned_rate = false;
};

}  // namespace Farhold
