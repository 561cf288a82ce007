/*
 * Shoots a row of joints out along MoveVec and brings them back, lending them to a smooth-joint
 * chain meanwhile. Init records the rest pose and the chain's settings, and update needs both.
 * vecData is how far the pull is out: MoveObjSet changes it and places the joints, and SJDataSet
 * fades the chain's resistance and gravity in by sjvpd or cuts them off.
 */
#include "springs/MoveLPosSet.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothJoint.h"
#include "springs/SmoothJointCatch.h"
#include "springs/bone_math.h"
#include "springs/joint_list.h"

using engine::Vec3;

namespace {
// Below this the pull snaps to rest.
constexpr float kRest = 0.0003f;
}  // namespace

void MoveLPosSetBase::describe(engine::Fields& f) {
    using C = MoveLPosSetBase;
    f.add("ChildAutoSetOn", &C::ChildAutoSetOn);
    f.add("RootObj", &C::RootObj);
    f.add("JointObj", &C::JointObj);
    f.add("SmoothJointObj", &C::SmoothJointObj);
    f.add("SJCatchObj", &C::SJCatchObj);
    f.add("StartMPS", &C::StartMPS);
    f.add("MovePower", &C::MovePower);
    f.add("MoveVec", &C::MoveVec);
    f.add("ShotMoveSpeed", &C::ShotMoveSpeed);
    f.add("ReturnMoveSpeed", &C::ReturnMoveSpeed);
    f.add("EndRange", &C::EndRange);
}

void MoveLPosSetBase::describe_methods(engine::Methods& m) {
    m.add("ChildAutoSet", &MoveLPosSetBase::ChildAutoSet);
}

void MoveLPosSetBase::awake() {
    // The editor's validation, for scenes that ask for the joint list.
    if (ChildAutoSetOn) ChildAutoSet();
    Init();
}

void MoveLPosSetBase::start() {
    sysTime = engine::time().fixed_delta();
}

void MoveLPosSetBase::Init() {
    if (JointObj.empty()) return;
    sysTime = engine::time().fixed_delta();
    setSJ = hitIK = false;
    sjvpd = 0;
    fpsTime = 1;
    vecData = 0;
    if (SmoothJointBase* chain = SmoothJointObj.get()) {
        // The chain's own values are saved before it is silenced. Running Init again at rest would
        // save the zero resistance written here and lose the real one.
        movRes = chain->MovingResistance;
        gravity = chain->Gravity;
        chain->MovingResistance = 0;
        chain->GravityOn = false;
    }
    basePos.assign(JointObj.size(), Vec3(0.0f));
    baseRot.assign(JointObj.size(), engine::quat_identity);
    for (std::size_t k = 0; k < JointObj.size(); ++k) {
        if (const engine::SceneObject* j = JointObj[k].get()) {
            basePos[k] = j->transform().local_position();
            baseRot[k] = j->transform().local_rotation();
        }
    }
    // Used with MovePower: with 4 joints this is 0.25, so joints 0 to 3 take 0, 0.25, 0.5 and 0.75
    // of the offset.
    powd = 1.0f / float(JointObj.size());
}

void MoveLPosSetBase::ChildAutoSet() {
    if (!ChildAutoSetOn) return;
    ChildAutoSetOn = false;
    if (!RootObj) {
        engine::log("Please set it up: RootObj");
        return;
    }
    bones::list_joints(*RootObj, JointObj);
}

void MoveLPosSetBase::update() {
    // A joint list resized after Init no longer matches the saved rest pose, so nothing moves.
    if (JointObj.empty() || basePos.size() != JointObj.size()) return;
    const float dt = engine::time().delta();
    // The frame's length in fixed steps, which makes the move speeds amounts per fixed step: a
    // 0.01 s frame with a 0.02 s step gives 0.5.
    fpsTime = dt == 0 || sysTime == 0 ? 1.0f : dt / sysTime;
    SmoothJointBase* chain = SmoothJointObj.get();
    if (chain && !chain->RangeHitIK().empty()) hitIK = chain->RangeHitIK().back();
    if (!StartMPS) {
        MoveObjSet(false);
    } else {
        MoveObjSet(true);
        // MoveObjSet may have just set setSJ, so the chain takes over in the same frame the shot
        // ends.
        if (chain && setSJ) SJDataSet(true);
    }
}

// A zero vector stands for "no hit", also without a chain or past the end of its list.
Vec3 MoveLPosSetBase::hit_of(std::size_t k) const {
    const SmoothJointBase* chain = SmoothJointObj.get();
    if (!chain || k >= chain->HitPosition().size()) return Vec3(0.0f);
    return chain->HitPosition()[k];
}

void MoveLPosSetBase::MoveObjSet(bool sef) {
    if (sef) {
        if (!hitIK && vecData < EndRange)
            vecData += ShotMoveSpeed * fpsTime;
        else
            setSJ = true;
    } else if (vecData > 0) {
        vecData -= ReturnMoveSpeed * fpsTime;
    }
    // A return step may overshoot below zero, as from 0.01 to -0.01; that counts as arrival too.
    if (vecData != 0 && vecData < kRest) {
        vecData = 0;
        setSJ = false;
        if (SmoothJointObj) SJDataSet(false);
    }
    vecData = std::clamp(vecData, 0.0f, std::max(EndRange, 0.0f));
    const std::size_t n = std::min(JointObj.size(), basePos.size());
    for (std::size_t k = n; k-- > 0;) {
        engine::SceneObject* joint = JointObj[k].get();
        if (!joint) continue;
        engine::Transform& t = joint->transform();
        const bool free = bones::is_zero(hit_of(k));
        // The first joint stays as the anchor, and a joint with a hit is not shifted.
        if (k > 0 && free) {
            Vec3 offset = MoveVec * vecData;
            if (MovePower) offset *= float(k) * powd;
            t.set_local_position(basePos[k] + offset);
        }
        if (!sef && vecData > 0 && EndRange != 0) {
            float ratio = std::fabs(vecData / EndRange);
            if (ratio < 0.001f) ratio = 0;
            ratio = std::clamp(ratio, 0.0f, 1.0f);
            // In the last fifth of the way back the rotation is eased to rest: at a ratio of 0.1
            // the blend is halfway between the rest and current rotations.
            if (ratio < 0.2f && free) {
                if (SmoothJointBase* chain = SmoothJointObj.get()) chain->GravityOn = false;
                t.set_local_rotation(
                    engine::lerp(baseRot[k], t.local_rotation(), std::clamp(ratio * 5, 0.0f, 1.0f)));
            }
        }
        // At rest the saved pose is written back exactly, including the first joint and those with
        // a hit.
        if (vecData < kRest) {
            t.set_local_position(basePos[k]);
            t.set_local_rotation(baseRot[k]);
        }
    }
}

void MoveLPosSetBase::SJDataSet(bool sef) {
    SmoothJointBase* chain = SmoothJointObj.get();
    if (!chain) return;
    float factor = 1;
    if (sef) {
        chain->GravityOn = true;
        // A hit brings the chain to full strength at once, but with 0.3 of its gravity; without
        // one, sjvpd climbs gradually to 1.
        if (hitIK) {
            sjvpd = 1;
            factor = 0.3f;
        } else if (sjvpd < 1) {
            sjvpd = std::clamp(sjvpd + ShotMoveSpeed * fpsTime, 0.0f, 1.0f);
        }
    } else {
        chain->GravityOn = false;
        setSJ = false;
        if (SmoothJointCatchBase* group = SJCatchObj.get()) group->CatchAllClear();
        // Zero here makes the two writes below clear the resistance and gravity as well.
        sjvpd = 0;
    }
    chain->MovingResistance = movRes * sjvpd;
    chain->Gravity = factor * gravity * sjvpd;
}
