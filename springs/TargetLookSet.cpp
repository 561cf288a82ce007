/*
 * Turns a centre node toward a look point once a frame, as an offset on top of the pose the frame
 * gave it, and copies the result to the operation nodes. after_animation() finds the look point
 * and restarts the blend if it changed; TargetPosSet() then works out the wanted turn and moves
 * the blended one toward it. The blend lives in OldRA (from), ctrqd (now) and headrotAng (how
 * far), carried from frame to frame. Init() must run before the first turn is written, because it
 * records the rotation the limits are measured from.
 */
#include "springs/TargetLookSet.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kBehindDegrees = 120;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

void TargetLookSetBase::describe(engine::Fields& f) {
    using C = TargetLookSetBase;
    f.add("RootObj", &C::RootObj);
    f.add("CameraObj", &C::CameraObj);
    f.add("CenterObj", &C::CenterObj);
    f.add("CenterObjGol", &C::CenterObjGol);
    f.add("OperationObj", &C::OperationObj);
    f.add("LookTargetObj", &C::LookTargetObj);
    f.add("TargetLook", &C::TargetLook);
    f.add("LookRotSpeed", &C::LookRotSpeed);
    f.add("AddRoll", &C::AddRoll);
    f.add("FreeRoll", &C::FreeRoll);
    f.add("ResetRoll", &C::ResetRoll);
    f.add("RateDecline", &C::RateDecline);
    f.add("OffsetTarget", &C::OffsetTarget);
    f.add("FixX", &C::FixX);
    f.add("FixY", &C::FixY);
    f.add("FixZ", &C::FixZ);
    f.add("MaxRange", &C::MaxRange);
    f.add("MiniRange", &C::MiniRange);
}

void TargetLookSetBase::awake() {
    Init();
}

void TargetLookSetBase::start() {
    sysTime = engine::time().fixed_delta();
    // on_enable() does nothing until this is set, so the first joining happens here and later ones
    // when the component is enabled again.
    m_started = true;
    rig_join(turn);
}

void TargetLookSetBase::on_enable() {
    if (m_started) rig_join(turn);
}

void TargetLookSetBase::on_disable() {
    rig_leave();
}

void TargetLookSetBase::Init() {
    sysTime = engine::time().fixed_delta();
    headrotAng = 0;
    fpsTime = 1;
    oldPvd = Vec3(0.0f);
    outDot = 0;
    // OldRA and ctrqd are turns relative to the frame's pose, so identity means no turn. OldAng is
    // an actual local rotation.
    OldRA = ctrqd = OldAng = engine::quat_identity;
    if (CenterObj) OldAng = CenterObj->transform().local_rotation();
    // Recording the look point now keeps an unmoved target from counting as a change on the first
    // frame.
    oldEyeTgt = LookTargetObj ? look_point() : Vec3(0.0f);
}

// The caller must have checked LookTargetObj. The offset grows with distance and field of view to
// match: at distance 2 and 45 degrees the factor is 2 * tan(45) = 2. Without a root or camera it
// is 1.
Vec3 TargetLookSetBase::look_point() {
    const engine::Transform& target = LookTargetObj->transform();
    float dist = 1;
    if (RootObj && CameraObj) {
        dist = engine::distance(target.position(), RootObj->transform().position()) *
               std::tan(CameraObj->field_of_view * kDegToRad);
    }
    ltpos = target.inverse_transform_direction(OffsetTarget * dist);
    return target.position() + ltpos;
}

void TargetLookSetBase::ReHeadRotationSet() {
    if (OperationObj.empty()) return;
    // Starting from the current turn avoids a jump. When this runs every frame, as with a moving
    // target, headrotAng never builds up and the head closes a small share of the remaining turn
    // each frame.
    OldRA = ctrqd;
    headrotAng = FreeRoll ? 1.0f : 0.0f;
}

void TargetLookSetBase::after_animation() {
    if (!LookTargetObj || OperationObj.empty()) return;
    const float dt = engine::time().delta();
    // The frame's length in fixed steps, which scales the blend speed: 0.01 s against a step of
    // 0.02 s gives 0.5.
    fpsTime = dt != 0 && sysTime != 0 ? dt / sysTime : 1.0f;
    m_look = look_point();
    if (!bones::same(m_look, oldEyeTgt)) {
        ReHeadRotationSet();
        oldEyeTgt = m_look;
    }
    TargetPosSet();
}

void TargetLookSetBase::TargetPosSet() {
    if (!CenterObj || !CenterObjGol) return;
    engine::Transform& centre = CenterObj->transform();
    // The turn is worked out from, and put on, the pose this frame gave the centre; a centre no clip
    // poses still holds last frame's turn, which would otherwise be turned again.
    const Quat base = m_centre_pose.frame_pose(centre.local_rotation());
    // The angle and turn below are measured in the centre's space, so last frame's turn has to be
    // off it first.
    centre.set_local_rotation(base);
    const Vec3 o = centre.position();
    const Vec3 goal = CenterObjGol->transform().position();
    const Vec3 L = m_look;
    const float angle =
        engine::angle(centre.inverse_transform_point(L), centre.inverse_transform_point(goal));
    // Stays 0 without a root, and then no crossing is ever detected.
    float side = 0;
    if (RootObj) {
        const engine::Transform& root = RootObj->transform();
        side = engine::dot(root.right(), engine::normalize(L - root.position()));
    }
    const bool behind = angle >= kBehindDegrees;
    bool crossed = false;
    if (behind) {
        // Remembers the side on which the target went behind. It is not updated after a crossing,
        // so the head keeps easing to rest until the target returns to that side or comes to the
        // front.
        if (outDot == 0) outDot = side;
        if (ResetRoll) {
            ReHeadRotationSet();
        } else if ((outDot < 0 && side > 0) || (side < 0 && outDot > 0)) {
            // The target passed from one side of the character to the other while behind.
            ReHeadRotationSet();
            crossed = true;
        }
    }
    // Zero means the rest pose, which is what remains when the target is behind and the turn is
    // not held.
    Vec3 e(0.0f);
    if (!behind) {
        e = bones::pos_rot_set(o, L, goal, centre);
        oldPvd = e;
        outDot = 0;
    } else if (!ResetRoll && !crossed) {
        e = oldPvd;
    }
    if (!TargetLook) {
        ReHeadRotationSet();
        e = Vec3(0.0f);
    }
    // The share is taken of the signed turn, so a small turn one way stays a small turn that way.
    const Vec3 signed_turn(engine::delta_angle(0, e.x), engine::delta_angle(0, e.y),
                           engine::delta_angle(0, e.z));
    // An Euler angle of 350 counts as -10, so an AddRoll of 0.5 gives -5 and not 175.
    const Quat q = engine::quat_from_euler(signed_turn * AddRoll);
    if (headrotAng >= 0 && headrotAng < 1) {
        float rate = 1;
        if (RateDecline)
            rate = 1 - std::fabs(engine::dot(engine::normalize(goal - o), engine::normalize(L - o)));
        headrotAng += fpsTime * (LookRotSpeed * 0.7f + rate * LookRotSpeed * 0.3f);
    }
    headrotAng = FreeRoll ? 1.0f : engine::clamp01(headrotAng);
    ctrqd = engine::lerp(OldRA, q, headrotAng);
    // The limits apply to the result only; ctrqd keeps the unlimited turn for the next blend.
    const Quat r = bones::fixing_set(base * ctrqd, OldAng, {FixX, FixY, FixZ, MiniRange, MaxRange});
    centre.set_local_rotation(r);
    // Records the pose without the turn and the rotation the centre now holds, so that
    // frame_pose() can recognise this turn next frame and not add to it.
    m_centre_pose.wrote(base, centre.local_rotation());
    for (const auto& node : OperationObj) {
        if (node) node->transform().set_local_rotation(r);
    }
}
