/*
 * Holds the settings registration and joint cache shared by two chain drivers, and decides when
 * each driver advances the simulation. The plain one steps in fixed_update() and measures where
 * each step falls within the frame; the second collects frame time and takes whole steps in
 * after_animation(). Both call restore_solution() before stepping, remember_root() once the
 * frame's steps are done, and show_between_steps() with the part of a step that has passed since
 * the last one.
 */
#include "springs/SmoothJoint.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"

void SmoothJointBase::describe(engine::Fields& f) {
    using C = SmoothJointBase;
    f.add("ChildAutoSetOn", &C::ChildAutoSetOn);
    f.add("RootObj", &C::RootObj);
    f.add("JointObj", &C::JointObj);
    f.add("Centroid", &C::Centroid);
    f.add("ColliderAutoSetOn", &C::ColliderAutoSetOn);
    f.add("ColliderRootObj", &C::ColliderRootObj);
    f.add("JointCollisionOn", &C::JointCollisionOn);
    f.add("AvoidTypu", &C::AvoidTypu);
    f.add("RadiusAllOn", &C::RadiusAllOn);
    f.add("CollisionRadiusAll", &C::CollisionRadiusAll);
    f.add("CollisionRadius", &C::CollisionRadius);
    f.add("SpeedCRange", &C::SpeedCRange);
    f.add("AddRadius", &C::AddRadius);
    f.add("GroupAutoSetOn", &C::GroupAutoSetOn);
    f.add("SearchSJO", &C::SearchSJO);
    f.add("NexToSJ_0", &C::NexToSJ_0);
    f.add("NexToSJ_1", &C::NexToSJ_1);
    f.add("NexToSJData", &C::NexToSJData);
    f.add("GroupOn", &C::GroupOn);
    f.add("AddGroup", &C::AddGroup);
    f.add("OffsetGroup", &C::OffsetGroup);
    f.add("FixedTargetOn", &C::FixedTargetOn);
    f.add("FixedTarget", &C::FixedTarget);
    f.add("FixedJointNo", &C::FixedJointNo);
    f.add("IKRangeOn", &C::IKRangeOn);
    f.add("IKRange", &C::IKRange);
    f.add("AddIKSpring", &C::AddIKSpring);
    f.add("IKRangeDecline", &C::IKRangeDecline);
    f.add("FixRoot", &C::FixRoot);
    f.add("DelayCorrection", &C::DelayCorrection);
    f.add("MovingResistance", &C::MovingResistance);
    f.add("AddRectify", &C::AddRectify);
    f.add("CollisionFriction", &C::CollisionFriction);
    f.add("TwistRestoreX", &C::TwistRestoreX);
    f.add("TwistRestoreY", &C::TwistRestoreY);
    f.add("TwistRestoreZ", &C::TwistRestoreZ);
    f.add("TwistRestoreSpeed", &C::TwistRestoreSpeed);
    f.add("FixX", &C::FixX);
    f.add("FixY", &C::FixY);
    f.add("FixZ", &C::FixZ);
    f.add("MaxRange", &C::MaxRange);
    f.add("MiniRange", &C::MiniRange);
    f.add("WindOn", &C::WindOn);
    f.add("Wind", &C::Wind);
    f.add("WindPendulum", &C::WindPendulum);
    f.add("WindSpeed", &C::WindSpeed);
    f.add("GravityOn", &C::GravityOn);
    f.add("Gravity", &C::Gravity);
    f.add("AddGravity", &C::AddGravity);
    f.add("InertiaOn", &C::InertiaOn);
    f.add("AddInertia", &C::AddInertia);
    f.add("InertiaSpeed", &C::InertiaSpeed);
    f.add("InertiaFriction", &C::InertiaFriction);
    f.add("CentrifugalForceOn", &C::CentrifugalForceOn);
    f.add("CentrifugalForce", &C::CentrifugalForce);
    f.add("SpringOn", &C::SpringOn);
    f.add("AddSpring", &C::AddSpring);
    f.add("SpringHardness", &C::SpringHardness);
    f.add("SpringFriction", &C::SpringFriction);
    f.add("PressureOn", &C::PressureOn);
    f.add("AddPressure", &C::AddPressure);
    f.add("AddPressureGravity", &C::AddPressureGravity);
    f.add("AddImpact", &C::AddImpact);
    f.add("MoveAndScaleOn", &C::MoveAndScaleOn);
    f.add("MoveRange", &C::MoveRange);
    f.add("ScaleRange", &C::ScaleRange);
    f.add("CollList", &C::CollList);
}

void SmoothJointBase::describe_methods(engine::Methods& m) {
    m.add("SJDataReset", &SmoothJointBase::SJDataReset);
    m.add("ChildAutoSet", &SmoothJointBase::ChildAutoSet);
    m.add("CollRadiusSet", &SmoothJointBase::CollRadiusSet);
    m.add("GroupSJSet", &SmoothJointBase::GroupSJSet);
}

// Keeps m_t index for index with JointObj, with null for a missing joint, and returns false if
// there is one. The pointers are plain, so the cache must be refreshed when the list or its
// objects change.
bool SmoothJointBase::cache_joints() {
    m_t.resize(JointObj.size());
    bool whole = true;
    for (std::size_t i = 0; i < JointObj.size(); ++i) {
        engine::SceneObject* joint = JointObj[i].get();
        m_t[i] = joint ? &joint->transform() : nullptr;
        whole = whole && joint;
    }
    return whole;
}

bones::AngleLimits SmoothJointBase::limits() const {
    return {FixX, FixY, FixZ, MiniRange, MaxRange};
}

// ---- Plain edition: fixed steps ----

void SmoothJoint::awake() {
    // FixRoot is read once here; the frame and step methods below do not look at it again.
    Oroot = FixRoot ? 1 : 0;
}

void SmoothJoint::start() {
    SJDataReset();
    sysTime = engine::time().fixed_delta();
}

void SmoothJoint::update() {
    // The first update initialises, the second only advances the state, and fixed_update() does
    // nothing until that state reaches 2.
    switch (m_start) {
        case 0:
            Init();
            m_start = 1;
            break;
        case 1:
            m_start = 2;
            break;
        default:
            restore_solution();
            frame_pass();
            break;
    }
    // After this frame's fixed steps: the next frame's steps move the root on from here.
    remember_root();
    m_frame_time = engine::time().time();
    // With steps of 0.02, a last step at 1.00 and a frame at 1.015, the fraction is 0.75.
    if (m_start == 2 && sysTime > 0) show_between_steps(float(m_frame_time - m_step_time) / sysTime);
}

void SmoothJoint::fixed_update() {
    if (m_start != 2) return;
    const engine::Time& time = engine::time();
    restore_solution();
    // The step ends at the fixed clock's time, somewhere in the frame that began at m_frame_time.
    const double frame = double(time.unscaled_delta()) * double(time.time_scale());
    // A frame of 0.05 that began at 2.00 gives 0.4 for a step ending at 2.02. A frame without
    // length, as with a time scale of zero, would divide by zero and counts as complete.
    const float fraction = frame > 0 ? float((time.time() - m_frame_time) / frame) : 1.0f;
    step_at(fraction, time.delta());
    m_step_time = time.time();
}

// ---- Second edition: one step per frame after animation ----

void SmoothJoint_j::awake() {
    Oroot = FixRoot ? 1 : 0;
    Init();
}

void SmoothJoint_j::start() {
    SJDataReset();
    sysTime = engine::time().fixed_delta();
    m_started = true;
    rig_join(swing);
}

void SmoothJoint_j::on_enable() {
    // Enabling before start() must not join the rig, since the data reset and sysTime are not
    // ready; start() joins by itself, and later enables join here.
    if (m_started) rig_join(swing);
}

void SmoothJoint_j::on_disable() {
    rig_leave();
}

void SmoothJoint_j::update() {
    restore_solution();
    frame_pass();
}

void SmoothJoint_j::after_animation() {
    const float dt = engine::time().delta();
    // Both values are divisors below, and a sysTime of zero would keep the loop running forever.
    // Without a fixed step length the whole frame becomes one step; a frame of no length takes
    // none.
    if (sysTime <= 0 || dt <= 0) {
        if (dt > 0) step_at(1, dt);
        remember_root();
        return;
    }
    // The engine's own rounding allowance, so a frame of exactly one step never misses it.
    constexpr float kTolerance = 1e-7f;
    const float before = m_unstepped;
    m_unstepped += dt;
    // With steps of 0.02, 0.01 left over and a frame of 0.04, two steps run, ending at fractions
    // 0.25 and 0.75 of the frame. The remaining 0.01 is shown as half a step.
    for (int k = 1; m_unstepped + kTolerance >= sysTime; ++k) {
        // The tolerance can admit a step slightly early, which would leave a tiny negative
        // remainder.
        m_unstepped = std::max(0.0f, m_unstepped - sysTime);
        step_at((float(k) * sysTime - before) / dt, sysTime);
    }
    remember_root();
    show_between_steps(m_unstepped / sysTime);
}
