#pragma once
// TargetLookSet: turns a head toward a target after animation. It compares the direction from the
// centre node to the look point with the direction from the centre to a goal node that marks where
// the head faces at rest, turns the centre by the rotation between the two, blending toward it over
// the frames, limits chosen Euler axes around the centre's first rotation and gives every operation
// node the same local rotation. A target 120 degrees or more off the rest direction is behind: the
// head holds its last turn, or goes back to rest with ResetRoll.
//
// TargetLookSet_j is a second edition with the same behaviour.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "springs/bone_math.h"
#include "springs/bone_rigs.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class TargetLookSetBase : public engine::Behaviour, public BoneRig {
  public:
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> RootObj;       // its right axis tells the target's side
    engine::Ref<engine::Camera> CameraObj;          // its field of view scales the target offset
    engine::Ref<engine::SceneObject> CenterObj;     // the node that turns
    engine::Ref<engine::SceneObject> CenterObjGol;  // ahead of the centre: the rest facing direction
    std::vector<engine::Ref<engine::SceneObject>> OperationObj;
    engine::Ref<engine::SceneObject> LookTargetObj;
    bool TargetLook = true;  // false: back to rest
    float LookRotSpeed = 0.01f;
    float AddRoll = 1;        // share of the turn applied
    bool FreeRoll = false;    // no blending
    bool ResetRoll = true;    // behind: back to rest instead of holding
    bool RateDecline = true;  // slower as the target nears the rest direction
    engine::Vec3 OffsetTarget{0.0f};
    bool FixX = false;
    bool FixY = false;
    bool FixZ = false;
    engine::Vec3 MaxRange{0.0f};
    engine::Vec3 MiniRange{0.0f};

    // Starts a new blend from the current turn.
    void ReHeadRotationSet();
    void TargetPosSet();

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void after_animation() override;

  protected:
    TargetLookSetBase() = default;

  private:
    void Init();
    [[nodiscard]] engine::Vec3 look_point();

    engine::Vec3 oldEyeTgt{0.0f};  // the look point of the last change
    engine::Vec3 oldPvd{0.0f};     // the last turn while the target was in front
    float headrotAng = 0;          // blend parameter 0..1
    float sysTime = 0.02f;
    float fpsTime = 1;
    float outDot = 0;                             // the target's side when it went behind; 0: in front
    engine::Quat OldAng = engine::quat_identity;  // base of the limits
    engine::Quat OldRA = engine::quat_identity;   // the turn the blend started from
    engine::Quat ctrqd = engine::quat_identity;   // the blended turn
    engine::Vec3 ltpos{0.0f};                     // the look point's offset from the target
    engine::Vec3 m_look{0.0f};                    // this frame's look point
    bool m_started = false;
    bones::PoseOffset m_centre_pose;  // the centre's pose before the turn
};

class TargetLookSet final : public TargetLookSetBase {
  public:
    static constexpr const char* component_type_name = "TargetLookSet";
};

class TargetLookSet_j final : public TargetLookSetBase {
  public:
    static constexpr const char* component_type_name = "TargetLookSet_j";
};
