#pragma once
// MoveLPosSet: shoots a chain of joints out along a direction and lets it come back. While StartMPS is
// on, the joints' local positions are pushed along MoveVec, the pull growing quickly up to EndRange
// (or until the chain's last target holds its joint); when it is off they slide slowly back to their
// recorded pose, their rotations blending back over the last fifth. It gives its spring-bone chain
// gravity and moving resistance only while the pull is out, and clears its catch group once the pull is
// fully back. MoveLPosSet_j is the same under its own name.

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
class SmoothJointCatchBase;

class MoveLPosSetBase : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    bool ChildAutoSetOn = false;  // request: fill JointObj from RootObj at the next validation
    engine::Ref<engine::SceneObject> RootObj;
    std::vector<engine::Ref<engine::SceneObject>> JointObj;
    engine::Ref<SmoothJointBase> SmoothJointObj;
    engine::Ref<SmoothJointCatchBase> SJCatchObj;
    bool StartMPS = false;
    bool MovePower = false;
    engine::Vec3 MoveVec{0.0f};
    float ShotMoveSpeed = 0.2f;
    float ReturnMoveSpeed = 0.005f;
    float EndRange = 1;

    void Init();
    void ChildAutoSet();
    void MoveObjSet(bool sef);
    void SJDataSet(bool sef);
    [[nodiscard]] float pull() const { return vecData; }

    void awake() override;
    void start() override;
    void update() override;

  protected:
    MoveLPosSetBase() = default;

  private:
    [[nodiscard]] engine::Vec3 hit_of(std::size_t k) const;

    std::vector<engine::Vec3> basePos;
    std::vector<engine::Quat> baseRot;
    float sysTime = 0.02f;
    float fpsTime = 1;
    float vecData = 0;
    float powd = 0;
    float movRes = 0;
    float sjvpd = 0;
    float gravity = 0;
    bool setSJ = false;
    bool hitIK = false;
};

class MoveLPosSet final : public MoveLPosSetBase {
  public:
    static constexpr const char* component_type_name = "MoveLPosSet";
};

class MoveLPosSet_j final : public MoveLPosSetBase {
  public:
    static constexpr const char* component_type_name = "MoveLPosSet_j";
};
