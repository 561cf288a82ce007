#pragma once
// SmoothJoint: a spring-bone chain. Its joints (scene objects forming a parent-to-child chain, root
// first) are turned every step so that the chain lags behind movement, sways in wind, falls under
// gravity, springs back toward its rest pose, keeps its distance to neighbouring chains, reaches for
// optional targets and slides around the sphere colliders of CollList. Nothing else moves the joints.
//
// The settings are public and stored with the scene or the clothing part; the character model sets
// Centroid and CollList when it puts a part on. Validation (SJDataReset) runs when the chain starts
// (the whole stored tree is awake by then), as the editor ran it after every change of the stored
// values, and whenever it is called by name.
//
// Two editions share everything but their schedule:
//   SmoothJoint    initialises on its first frame, waits one frame, then steps once per fixed step;
//   SmoothJoint_j  initialises when it wakes and steps after animation, as many fixed steps as the
//                  frames have made up.
// Either way a step is one fixed step long and sees the root where it stood at that moment of the
// frame, so the chain moves the same at 30, 60 or 144 frames a second.
// Both run the per-frame pass (root motion and target capture) in update, before animation.
//
// The work is split by concern: SmoothJoint_setup.cpp (Init, validation, automatic set-ups),
// SmoothJoint_step.cpp (the passes and the forces), SmoothJoint_avoid.cpp (collision avoidance and
// joint rotation), SmoothJoint_scale.cpp (move and scale).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "springs/bone_math.h"
#include "springs/bone_rigs.h"

namespace engine {
class SceneObject;
}
class SmoothColliderClass;

class SmoothJointBase : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Initial set-up
    bool ChildAutoSetOn = false;  // request: fill JointObj from RootObj at the next validation
    engine::Ref<engine::SceneObject> RootObj;
    std::vector<engine::Ref<engine::SceneObject>> JointObj;
    engine::Ref<engine::SceneObject> Centroid;  // centre of the centrifugal force
    // Collider set-up
    bool ColliderAutoSetOn = false;  // request: gather CollList from ColliderRootObj
    std::vector<engine::Ref<engine::SceneObject>> ColliderRootObj;
    // Collider setting
    bool JointCollisionOn = true;
    int AvoidTypu = 0;         // 0 keeps the segment length, 1 moves the segment end freely
    bool RadiusAllOn = false;  // request: every CollisionRadius entry becomes CollisionRadiusAll
    float CollisionRadiusAll = 0.005f;
    std::vector<float> CollisionRadius;
    float SpeedCRange = 0.05f;
    float AddRadius = 1;
    // Group set-up
    bool GroupAutoSetOn = false;  // request: look the neighbour chains up
    std::vector<engine::Ref<engine::SceneObject>> SearchSJO;
    engine::Ref<engine::SceneObject> NexToSJ_0;
    engine::Ref<engine::SceneObject> NexToSJ_1;
    std::vector<engine::Ref<SmoothJointBase>> NexToSJData = std::vector<engine::Ref<SmoothJointBase>>(2);
    // Group setting
    bool GroupOn = false;
    float AddGroup = 0.4f;
    float OffsetGroup = 1;
    // IK set-up
    bool FixedTargetOn = false;
    std::vector<engine::Ref<engine::Transform>> FixedTarget;
    std::vector<int> FixedJointNo;
    // IK setting
    std::vector<engine::BoolItem> IKRangeOn;
    float IKRange = 0.1f;
    float AddIKSpring = 0.1f;
    bool IKRangeDecline = true;
    // Operation set-up
    bool FixRoot = true;
    bool DelayCorrection = true;
    // Effect setting
    float MovingResistance = 1;
    float AddRectify = 0;
    float CollisionFriction = 0;
    bool TwistRestoreX = false;
    bool TwistRestoreY = false;
    bool TwistRestoreZ = false;
    float TwistRestoreSpeed = 300;
    bool FixX = false;
    bool FixY = false;
    bool FixZ = false;
    engine::Vec3 MaxRange{0.0f};
    engine::Vec3 MiniRange{0.0f};
    // Wind
    bool WindOn = false;
    engine::Vec3 Wind{0.0f};
    engine::Vec3 WindPendulum{0.1f};
    float WindSpeed = 0;
    // Gravity
    bool GravityOn = true;
    float Gravity = -0.01635f;
    float AddGravity = 1;
    bool InertiaOn = true;
    float AddInertia = 1;
    float InertiaSpeed = 0.1f;
    float InertiaFriction = 0.91f;
    // Centrifugal force
    bool CentrifugalForceOn = true;
    float CentrifugalForce = 1;
    // Spring
    bool SpringOn = true;
    engine::Vec3 AddSpring{0.0f};
    float SpringHardness = 0.1f;
    float SpringFriction = 0.95f;
    // Pressure
    bool PressureOn = false;
    float AddPressure = 0;
    float AddPressureGravity = 1;
    float AddImpact = 0;
    // Move and scale
    bool MoveAndScaleOn = false;
    engine::Vec3 MoveRange{0.0f};
    engine::Vec3 ScaleRange{0.0f};
    // Data confirmation
    std::vector<engine::Ref<SmoothColliderClass>> CollList;

    // Validates the settings and runs the requested automatic set-ups.
    void SJDataReset();
    void ChildAutoSet();
    void CollRadiusSet();
    void GroupSJSet();

    // For the catch groups and the pull motion: each joint's contact point (zero: none), the sphere
    // a held joint touched last, and per target whether its joint was in capture range.
    [[nodiscard]] const std::vector<engine::Vec3>& HitPosition() const { return HItFD; }
    [[nodiscard]] const engine::Ref<SmoothColliderClass>& HitSCC() const { return HitGObject; }
    [[nodiscard]] const std::vector<engine::BoolItem>& RangeHitIK() const { return IKRF; }

  protected:
    SmoothJointBase() = default;

    void Init();
    // Root motion and target capture, each frame before animation.
    void frame_pass();
    // One step of the whole chain of step_time seconds, once ready() has looked its joints up.
    void chain_step(float step_time);
    // A step taken `fraction` of the way through the frame: the root stands where it stood then, on
    // the line from where the last frame left it, so the chain sees the frame's move in even shares
    // whatever the frame rate. remember_root marks where a frame leaves it.
    void step_at(float fraction, float step_time);
    void remember_root();
    // Between steps the joints show the last two steps' turns blended by how far the frame has come
    // toward the next step (`ahead`, 0..1 of a step): one step behind, but smooth at any frame rate.
    // take_solution keeps a step's turns; restore_solution puts them back before the chain works on
    // its joints again, on every joint that still shows the blend (what animation wrote is kept).
    void take_solution();
    void show_between_steps(float ahead);
    void restore_solution();

    // State, reset by Init.
    std::vector<engine::Quat> OldAng;    // rest local rotations
    std::vector<float> TargeLength;      // segment lengths, refreshed every step
    std::vector<float> IKtgl;            // per target: last distance to its joint
    std::vector<engine::BoolItem> IKRF;  // per target: its joint was in capture range
    std::vector<engine::Vec3> COPos;     // joint positions at the end of the last step
    std::vector<engine::Vec3> VIKPos;    // IK positions; made only with targets at Init
    std::vector<engine::Vec3> OldPos;    // rest local positions; made only with MoveRange
    std::vector<engine::Vec3> OldScale;  // rest local scales; made only with ScaleRange
    std::vector<engine::Vec3> IneVPos;   // inertia velocities
    std::vector<engine::Vec3> EOffP;     // group offsets; made only with GroupOn
    std::vector<engine::Vec3> HItFD;     // contact points
    engine::Ref<SmoothColliderClass> HitGObject;
    engine::Vec3 rand{0.0f};  // wind speed factors
    engine::Vec3 rana{0.0f};  // wind phases
    engine::Vec3 gravityVec{0.0f};
    engine::Vec3 sptOldPos{0.0f};               // root position at Init
    engine::Vec3 moveData{0.0f};                // root displacement since Init
    engine::Vec3 SVPos{0.0f}, STPos{0.0f};      // root-motion spring
    engine::Vec3 STIKPos{0.0f}, SVIKPos{0.0f};  // released-target spring
    engine::Vec3 moveIKonPos{0.0f};
    engine::Vec3 STHPos{0.0f}, SVHPos{0.0f};  // contact impact spring
    engine::Vec3 SVData{0.0f};
    engine::Vec3 MASVs{0.0f};    // direction of the contact pressure
    engine::Vec3 HSVData{0.0f};  // move offset from the impact spring
    std::vector<int> fixJointNoList;
    int Oroot = 1;  // lowest joint index that may turn
    int hsjn = -1;  // the joint pressing into a sphere
    bool SpeedF = false;
    bool IKSstart = false;
    float addfd = 1;
    float sysTime = 0.02f;
    float fpsTime = 1;
    float endfd = 0;
    float MASfs = 0;
    float collAverage = 0;

  private:
    [[nodiscard]] int N() const { return int(JointObj.size()); }
    // Joint i's transform and world position, from the joints looked up at the start of the pass.
    [[nodiscard]] engine::Transform& T(int i) const { return *m_t[std::size_t(i)]; }
    [[nodiscard]] engine::Vec3 P(int i) const { return T(i).position(); }
    // Looks the joints up for this pass; false when one is missing.
    bool cache_joints();
    [[nodiscard]] float L(int i) const {
        return i >= 0 && std::size_t(i) < TargeLength.size() ? TargeLength[std::size_t(i)] : 0.0f;
    }
    [[nodiscard]] float R(int i) const {
        return i >= 0 && std::size_t(i) < CollisionRadius.size() ? CollisionRadius[std::size_t(i)] : 0.0f;
    }
    // Whether the chain can step: every joint set and the state made for them (one warning if not).
    [[nodiscard]] bool ready();
    [[nodiscard]] bones::AngleLimits limits() const;

    // Set-up (SmoothJoint_setup.cpp)
    void ColliderAutoSet();
    void range_checks();

    // Step and forces (SmoothJoint_step.cpp)
    engine::Vec3 IKAveragePosSet(bool wlf);
    void VectorIKSet();
    engine::Vec3 held_position(int t, int j, engine::Vec3 out_of_range);
    void EDataSet(int i);
    engine::Vec3 DelayedSet(engine::Vec3 mvd, engine::Vec3 ovd) const;
    // The wind and the springs, each only in a step that takes it (m_wind, m_spring).
    engine::Vec3 WindSet(int i, engine::Vec3 pos);
    engine::Vec3 CentrifugalSet(int i, engine::Vec3 pos);
    float Centrifugal(int i, engine::Vec3 td, engine::Vec3 md) const;
    engine::Vec3 SpringSet(int i, engine::Vec3 pos);
    engine::Vec3 springVecSet(engine::Vec3 opv, engine::Vec3 tpv, engine::Vec3& vad) const;
    engine::Vec3 DeclineSet(engine::Vec3 opv, float gtl, float range) const;
    engine::Vec3 GravitySet(int i, engine::Vec3 pos);
    engine::Vec3 GroupSet(int i, engine::Vec3 pos, bool initf);
    void TwistRestoreSet(int i, float step_time);
    // Takes the centroid's place for the step when it cannot move during it.
    void hold_centroid();
    // Sets joint i's local rotation; a non-finite one marks the step broken instead. Inline: a turn
    // handed across a call is taken apart into two registers and put together again through memory.
    void turn_joint(int i, engine::Quat q) {
        if (bones::is_finite(q))
            T(i).set_local_rotation(q);
        else
            m_broken = true;
    }
    // Puts a chain whose step went non-finite back at rest.
    void recover_if_broken();

    // Collision avoidance and joint rotation (SmoothJoint_avoid.cpp)
    void LineEvasiveAction(int i, engine::Vec3 ddv);
    // Segment i being tested, with what the spheres share worked out once: its length and how far
    // from its start a joint of it reaches (the rough test).
    struct Segment {
        engine::Vec3 from{0.0f}, along{0.0f};
        float length = 0;
        float reach = 0;
        // reach < |centre - from| - radius, compared squared: most spheres are far.
        [[nodiscard]] bool out_of_reach(engine::Vec3 centre, float radius) const {
            const float limit = reach + radius;
            return limit < 0 || engine::sqr_magnitude(centre - from) > limit * limit;
        }
    };
    [[nodiscard]] Segment segment(int i, engine::Vec3 from, engine::Vec3 to) const;
    // A sphere of CollList as it stands for this step.
    struct Sphere {
        SmoothColliderClass* record;
        engine::Vec3 centre;
        float radius;
    };
    // Collects the spheres for this step, leaving out those too far from the chain for any joint to
    // reach during the step.
    void gather_spheres();
    // Upper bounds of the chain's length and of its longest segment from the joints' local places
    // alone, m_turn_stretch and m_from_root; false when the joints do not each hang from the one before.
    bool length_bounds(float& length, float& longest);
    // Orders m_spheres by how near they come to the root, for the first near sphere of a joint.
    void sort_spheres_by_distance(engine::Vec3 root);
    // The spheres that come within `reach` of joint i, into m_near in list order.
    void near_spheres(int i, float reach);
    // Keeps segments i - 1 and i out of the spheres; Ni comes back as joint i displaced by ddv when a
    // sphere came near enough to need it. True when the previous segment was avoided.
    bool collision_pass(int i, engine::Vec3 ddv, engine::Vec3& Ni, engine::Vec3& Nc);
    // How far from joint i either of its two segments can reach during its collision pass.
    [[nodiscard]] float near_reach(int i) const;
    void pressure_bookkeeping(int i, SmoothColliderClass& rec, engine::Vec3 S, float Rs, engine::Vec3 hitNext,
                              engine::Vec3 coposNext);
    // Contact of segment i with the sphere at pos3 (zero: none), once the segment's rough test has let
    // the sphere through; writes the contact point into copos.
    engine::Vec3 LinePosHItTestSet(const Segment& seg, engine::Vec3 pos3, float Radius, int i,
                                   engine::Vec3& copos);
    // The two avoidance rules for segment i whose end is wanted at jPos, touching the sphere centred
    // at S at copos with depth hitd0.
    engine::Vec3 LineavoidSetTypu0(int i, float hitd0, engine::Vec3 jPos, engine::Vec3 S,
                                   engine::Vec3 copos) const;
    engine::Vec3 LineavoidSetTypu1(int i, float hitd0, engine::Vec3 jPos, engine::Vec3 S,
                                   engine::Vec3 copos) const;
    void RotMoveSet(int i, engine::Vec3 pos);
    // Inline, as turn_joint.
    engine::Quat fixingSet(engine::Quat qd, int i) const {
        return FixX || FixY || FixZ ? bones::fixing_set(qd, OldAng[std::size_t(i)], limits()) : qd;
    }
    // Takes the turn as a rotation rather than its Euler angles: the same turn without the round trip.
    engine::Quat RootDiminution(engine::Quat turn, int i) const;
    engine::Vec3 ChildPosCalculation(int i, engine::Vec3 pos);

    // Move and scale (SmoothJoint_scale.cpp)
    void MoveAndScaleSet(int i);

    std::vector<engine::Transform*> m_t;  // the joints' transforms for this pass (null where missing)
    std::vector<Sphere> m_spheres;        // CollList's spheres for this step
    // Each joint's greatest distance from the root however the step turns the chain (empty: unknown),
    // and the spheres' indices by their nearest approach to the root (|centre - root| - radius): a
    // sphere further than a joint can come plus its reach is not near that joint.
    std::vector<float> m_from_root;
    struct SphereDistance {
        float nearest;
        std::uint32_t index;
    };
    std::vector<SphereDistance> m_by_distance;
    std::vector<std::uint32_t> m_near;  // a joint's near spheres
    float m_root_size = 0;              // the root's largest coordinate, for the rounding of world places
    // This step's bound on how much longer a turn can make a segment (uneven scales above it):
    // infinite when unknown, which sends every sphere to the full test.
    float m_turn_stretch = std::numeric_limits<float>::infinity();
    // The centroid's place for this step, when nothing the step moves carries it.
    engine::Vec3 m_centroid{0.0f};
    bool m_centroid_still = false;
    std::vector<engine::Quat> m_solved;         // the joints' local turns after the last step
    std::vector<engine::Quat> m_solved_before;  // ... and after the step before it
    std::vector<engine::Quat> m_shown;          // what show_between_steps wrote
    bool m_showing = false;
    engine::Vec3 m_root_before{0.0f};  // the root's world position when the last frame ended
    bool m_root_known = false;
    // Whether this step takes wind and the springs: settings that stay put during a step, read once.
    bool m_wind = false;
    bool m_spring = false;
    bool m_broken = false;          // this step computed a non-finite rotation
    bool m_warned_broken = false;   // one warning per run of broken steps
    bool m_warned_unready = false;  // one warning per chain that cannot step
};

class SmoothJoint final : public SmoothJointBase {
  public:
    static constexpr const char* component_type_name = "SmoothJoint";

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;

  private:
    int m_start = 0;          // 0: initialise at the next frame; 1: wait a frame; 2: running
    double m_frame_time = 0;  // scaled time when the root was last remembered
    double m_step_time = 0;   // fixed-clock time of the last step
};

class SmoothJoint_j final : public SmoothJointBase, public BoneRig {
  public:
    static constexpr const char* component_type_name = "SmoothJoint_j";

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
    void after_animation() override;

  private:
    bool m_started = false;
    float m_unstepped = 0;  // frame time not yet stepped
};
