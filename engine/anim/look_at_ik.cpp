/*
 * Registers with the animation system while enabled and, when solved, turns the head and then the
 * eyes toward one world point. Both go through limited_turn, whose result is applied on top of the
 * bone's current world rotation. The head goes first because eyes parented under it move with it,
 * so they must read their rotation and position afterwards.
 */
#include "engine/anim/look_at_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/scene/transform.h"

namespace engine {

void LookAtIK::describe(Fields& f) {
    f.add("target", &LookAtIK::target);
    f.add("target_position", &LookAtIK::target_position);
    f.add("head", &LookAtIK::head);
    f.add("eyes", &LookAtIK::eyes);
    f.add("weight", &LookAtIK::weight);
    f.add("head_weight", &LookAtIK::head_weight);
    f.add("eyes_weight", &LookAtIK::eyes_weight);
    f.add("head_limit", &LookAtIK::head_limit);
    f.add("eyes_limit", &LookAtIK::eyes_limit);
    f.add("head_forward", &LookAtIK::head_forward);
    f.add("eyes_forward", &LookAtIK::eyes_forward);
}

void LookAtIK::on_enable() {
    animation().add(*this);
}

void LookAtIK::on_disable() {
    if (AnimationSystem* system = animation_if_running()) system->remove(*this);
}

Vec3 LookAtIK::look_point() const {
    const Transform* t = target.get();
    return t ? t->position() : target_position;
}

Quat limited_turn(Vec3 from, Vec3 to, float limit_degrees, float share) {
    from = normalize(from);
    to = normalize(to);
    share = clamp01(share);
    if (from == Vec3(0.0f) || to == Vec3(0.0f) || share <= 0.0f) return quat_identity;
    const float angle = std::acos(std::clamp(dot(from, to), -1.0f, 1.0f)) * rad2deg;
    Vec3 axis = cross(from, to);
    // The cross product of unit vectors vanishes both when they agree and when they are opposite,
    // so the angle has to tell the two apart.
    if (glm::length(axis) < 1e-6f) {
        if (angle < 90.0f) return quat_identity;  // already facing it
        // Straight behind: turn about any axis square to the facing.
        axis = cross(from, std::abs(from.y) < 0.9f ? vec3_up : vec3_right);
    }
    // The limit cuts the angle before the share scales it: 120 degrees off, with a limit of 70 and
    // a share of 0.5, turns 35 degrees, not 60.
    const float turn = std::min(angle, std::max(0.0f, limit_degrees)) * share;
    return glm::angleAxis(turn * deg2rad, normalize(axis));
}

void LookAtIK::solve() {
    const float w = clamp01(weight);
    if (w <= 0.0f) return;
    const Vec3 point = look_point();
    const auto turn = [&](Transform& bone, Vec3 local_forward, float limit, float share) {
        const Quat world = bone.rotation();
        const Quat delta = limited_turn(rotate(world, local_forward), point - bone.position(), limit, share);
        bone.set_rotation(glm::normalize(delta * world));
    };
    if (Transform* h = head.get(); h && head_weight > 0.0f)
        turn(*h, head_forward, head_limit, w * head_weight);
    if (eyes_weight <= 0.0f) return;
    for (const auto& eye : eyes) {
        if (Transform* e = eye.get()) turn(*e, eyes_forward, eyes_limit, w * eyes_weight);
    }
}

}  // namespace engine
