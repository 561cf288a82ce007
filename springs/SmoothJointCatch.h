#pragma once
// SmoothJointCatch: a catch group. The end points of spring-bone chains that hold a joint to a target
// object stick to the body where that joint touches one of its sphere colliders: the target moves to
// the contact point (or a random point on the sphere), kept out of the sphere, eased by Friction, and
// hangs under the sphere's group object so that it travels with the body part. When the contact has
// ended and the catch is cleared (RangeOutOn, or CatchAllClear from the chain pull), the target goes
// back to the pose it had when the group started.
//
// SmoothJointCatch_j is the same under its own name; both work on either chain edition.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class SmoothJointBase;

class SmoothJointCatchBase : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    bool SJAutoSetOn = false;  // request: register the chains of SmoothJointObj at the next validation
    std::vector<engine::Ref<engine::SceneObject>> SmoothJointObj;
    bool SmoothCatchOn = true;
    bool AvoidanceOn = true;
    bool RangeOutOn = false;
    bool WorldPos = false;
    float Friction = 0.99f;
    bool AddRandom = false;
    engine::Vec3 AddRand{1.0f};
    std::vector<engine::Ref<SmoothJointBase>> SJList;

    // Registers the chains with targets found on SmoothJointObj, then records the base pose.
    void Init();
    void BasePosSet();
    // The catch step.
    void confirmation();
    [[nodiscard]] static engine::Vec3 HitTest(engine::Vec3 pos0, engine::Vec3 pos1, float Radius0,
                                              float Radius1);
    void BaseReturnSet(SmoothJointBase& sjc, int i, int ai);
    void CatchAllClear();
    [[nodiscard]] const std::vector<std::vector<bool>>& CatchSet() const { return Catch; }
    void CatchSet(std::vector<std::vector<bool>> value) { Catch = std::move(value); }

    void awake() override;
    void update() override;

  protected:
    SmoothJointCatchBase() = default;

  private:
    // Validation, as the scene editor ran it after every change.
    void validate();
    void clamp_friction();
    void catch_target(SmoothJointBase& chain, std::size_t c, std::size_t a, engine::Vec3 H);

    std::vector<std::vector<bool>> Catch;
    std::vector<std::vector<engine::Vec3>> basePos;
    std::vector<std::vector<engine::Vec3>> baseScale;
    std::vector<std::vector<engine::Quat>> baseRot;
    std::vector<std::vector<engine::Vec3>> oldPos;
    std::vector<std::vector<bool>> rndF;
    std::vector<std::vector<bool>> hitF;
    // The drawn random point, from the sphere's centre: a catch that goes on keeps it as the sphere moves.
    std::vector<std::vector<engine::Vec3>> rndOffset;
};

class SmoothJointCatch final : public SmoothJointCatchBase {
  public:
    static constexpr const char* component_type_name = "SmoothJointCatch";
};

class SmoothJointCatch_j final : public SmoothJointCatchBase {
  public:
    static constexpr const char* component_type_name = "SmoothJointCatch_j";
};
