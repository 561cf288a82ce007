#include "tools/content/figure.h"

#include <algorithm>
#include <cmath>

#include "tools/content/skeleton.h"

namespace content {
namespace {

const vec3 k_pelvis{0, 0.86f, 0};

// An ellipsoid whose long axis runs from a to b, `rx` wide (x) and `rz` deep (z) across it.
float ellipsoid_along(vec3 p, vec3 a, vec3 b, float rx, float rz) {
    const vec3 axis = b - a;
    const float len = glm::length(axis);
    const vec3 y = axis / len;
    vec3 x = glm::cross(y, vec3(0, 0, 1));
    x = glm::length(x) > 1e-4f ? glm::normalize(x) : vec3(1, 0, 0);
    const vec3 z = glm::cross(x, y);
    const vec3 q = p - (a + b) * 0.5f;
    return sd_ellipsoid(vec3(glm::dot(q, x), glm::dot(q, y), glm::dot(q, z)), vec3(0),
                        vec3(rx, len * 0.5f, rz));
}

vec3 side_bone(const char* name, float side) {
    return bone_head(std::string("Bip01 ") + (side > 0 ? "L " : "R ") + name);
}

vec3 along(vec3 a, vec3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float torso_field(vec3 p) {
    float d = sd_ellipsoid(p, {0, 1.175f, -0.012f}, {0.118f, 0.11f, 0.08f});                     // ribcage
    d = smooth_union(d, sd_ellipsoid(p, {0, 1.04f, -0.008f}, {0.092f, 0.085f, 0.066f}), 0.06f);  // waist
    d = smooth_union(d, sd_ellipsoid(p, {0, 0.885f, -0.012f}, {0.142f, 0.1f, 0.094f}), 0.07f);   // hips
    d = smooth_union(d, sd_ellipsoid(p, {0, 0.86f, -0.05f}, {0.12f, 0.08f, 0.07f}), 0.05f);      // seat
    for (float s : {1.0f, -1.0f}) {
        d = smooth_union(d, sd_sphere(p, {s * 0.052f, 1.158f, 0.04f}, 0.046f), 0.035f);  // breasts
        d = smooth_union(
            d, sd_capsule(p, {s * 0.03f, 1.255f, -0.015f}, side_bone("UpperArm", s), 0.042f, 0.041f), 0.04f);
    }
    d = smooth_union(d, sd_capsule(p, {0, 1.22f, -0.018f}, {0, 1.42f, -0.012f}, 0.036f, 0.032f),
                     0.04f);  // neck
    return d;
}

float arm_field(vec3 p, float side, float from, float to) {
    const vec3 sh = side_bone("UpperArm", side), el = side_bone("Forearm", side),
               wr = side_bone("Hand", side);
    auto point = [&](float t) { return t <= 1 ? along(sh, el, t) : along(el, wr, t - 1); };
    auto radius = [&](float t) {
        return t <= 1 ? 0.041f + (0.031f - 0.041f) * t : 0.031f + (0.022f - 0.031f) * (t - 1);
    };
    float d = 1e9f;
    const float mid = std::clamp(1.0f, from, to);
    if (from < 1) d = std::min(d, sd_capsule(p, point(from), point(mid), radius(from), radius(mid)));
    if (to > 1) d = smooth_union(d, sd_capsule(p, point(mid), point(to), radius(mid), radius(to)), 0.015f);
    return d;
}

float leg_field(vec3 p, float side, float from, float to) {
    const vec3 hip = side_bone("Thigh", side), knee = side_bone("Calf", side),
               ankle = side_bone("Foot", side);
    auto point = [&](float t) { return t <= 1 ? along(hip, knee, t) : along(knee, ankle, t - 1); };
    auto radius = [&](float t) {
        return t <= 1 ? 0.074f + (0.046f - 0.074f) * t : 0.046f + (0.028f - 0.046f) * (t - 1);
    };
    float d = 1e9f;
    const float mid = std::clamp(1.0f, from, to);
    if (from < 1) d = std::min(d, sd_capsule(p, point(from), point(mid), radius(from), radius(mid)));
    if (to > 1) {
        d = smooth_union(d, sd_capsule(p, point(mid), point(to), radius(mid), radius(to)), 0.02f);
        // The calf muscle, just below the back of the knee.
        if (from < 1.45f && to > 1.25f)
            d = smooth_union(
                d, sd_ellipsoid(p, along(knee, ankle, 0.3f) + vec3(0, 0, -0.012f), {0.043f, 0.11f, 0.044f}),
                0.03f);
    }
    return d;
}

float foot_field(vec3 p, float side) {
    const vec3 ankle = side_bone("Foot", side), toe = side_bone("Toe0", side);
    float d = sd_ellipsoid(p, {ankle.x, 0.035f, 0.035f}, {0.034f, 0.032f, 0.092f});
    d = smooth_union(d, sd_capsule(p, ankle + vec3(0, 0.01f, 0), {ankle.x, 0.05f, -0.03f}, 0.03f, 0.028f),
                     0.02f);
    d = smooth_union(d, sd_ellipsoid(p, toe + vec3(0, 0.0f, 0.02f), {0.033f, 0.02f, 0.045f}), 0.02f);
    return std::max(d, -(p.y - 0.002f));  // flat sole
}

float body_field(vec3 p) {
    float d = torso_field(p);
    for (float s : {1.0f, -1.0f}) {
        d = smooth_union(d, arm_field(p, s, 0, 2), 0.025f);
        // Hand as one mitten, a thumb beside it.
        const vec3 wrist = side_bone("Hand", s), tip = side_bone("Finger1Nub", s);
        d = smooth_union(d, ellipsoid_along(p, wrist, tip, 0.016f, 0.03f), 0.012f);
        d = smooth_union(
            d, sd_capsule(p, side_bone("Finger0", s), side_bone("Finger0Nub", s), 0.009f, 0.008f), 0.008f);
        d = smooth_union(d, leg_field(p, s, 0, 2), 0.05f);
        d = smooth_union(d, foot_field(p, s), 0.025f);
    }
    return d;
}

float head_field(vec3 p) {
    float d = sd_ellipsoid(p, {0, 1.49f, -0.008f}, {0.098f, 0.112f, 0.108f});                    // cranium
    d = smooth_union(d, sd_ellipsoid(p, {0, 1.435f, 0.022f}, {0.076f, 0.075f, 0.078f}), 0.04f);  // cheeks
    d = smooth_union(d, sd_ellipsoid(p, {0, 1.39f, 0.045f}, {0.032f, 0.03f, 0.035f}), 0.04f);    // chin
    d = smooth_union(d, sd_capsule(p, {0, 1.32f, -0.02f}, {0, 1.43f, -0.015f}, 0.037f, 0.04f),
                     0.03f);  // neck top
    for (float s : {1.0f, -1.0f})
        d = smooth_union(d, sd_ellipsoid(p, {s * 0.094f, 1.455f, -0.01f}, {0.012f, 0.022f, 0.014f}),
                         0.012f);                                                              // ears
    d = smooth_union(d, sd_ellipsoid(p, {0, 1.436f, 0.1f}, {0.008f, 0.012f, 0.01f}), 0.015f);  // nose
    return std::max(d, 1.31f - p.y);
}

namespace {

// Every bone of an arm: "UpperArm", "Forearm" (no capital "Arm" in it), "Hand" and the fingers.
bool is_arm_bone(const std::string& name) {
    return name.find("UpperArm") != std::string::npos || name.find("Forearm") != std::string::npos ||
           name.find("Hand") != std::string::npos || name.find("Finger") != std::string::npos;
}

float bone_side(const std::string& name) {
    return name.rfind("Bip01 L ", 0) == 0 ? 1.0f : -1.0f;
}

// Every bone but the arm bones of the sides `keep_arm` turns down.
template <typename KeepArm>
std::vector<std::string> bones_but_arms(KeepArm keep_arm) {
    std::vector<std::string> out;
    for (const Bone& bone : heroine_bones()) {
        if (is_arm_bone(bone.name) && !keep_arm(bone_side(bone.name))) continue;
        out.push_back(bone.name);
    }
    return out;
}

}  // namespace

std::vector<std::string> body_bones_at(vec3 p) {
    // The body without its arms: the torso and the legs, beside which the hands hang.
    const float torso = std::min({torso_field(p), leg_field(p, 1.0f, 0, 2), leg_field(p, -1.0f, 0, 2)});
    const auto follows_arm = [&](float side) {
        // Below the shoulder a point follows the arm only when clearly nearer it: where the hanging arm
        // nearly meets the hip, the surface between is the flank's. Round the shoulder the arm's root
        // blends in.
        const bool flank = p.y < side_bone("UpperArm", side).y - 0.02f && (p.x >= 0) == (side > 0);
        return torso >= arm_field(p, side, 0, 2) + (flank ? 0.01f : -0.015f);
    };
    if (follows_arm(1.0f) && follows_arm(-1.0f)) return {};
    return bones_but_arms(follows_arm);
}

vec2 band_uv(vec3 p, Band band) {
    const float angle = std::atan2(p.x, p.z - band.axis_z);
    return {0.5f + angle / (2.0f * glm::pi<float>()), (band.top - p.y) / (band.top - band.bottom)};
}

vec2 band_angle_height(vec2 uv, Band band) {
    return {(uv.x - 0.5f) * 2.0f * glm::pi<float>(), band.top - uv.y * (band.top - band.bottom)};
}

Band head_band() {
    return {1.64f, 1.30f, 0.0f};
}

vec3 head_surface_point(float angle, float height, float offset) {
    const vec3 dir(std::sin(angle), 0, std::cos(angle));
    // March out from the axis to the surface, then refine by bisection.
    float lo = 0.0f, hi = 0.2f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (head_field(vec3(0, height, 0) + dir * mid) < 0)
            lo = mid;
        else
            hi = mid;
    }
    const vec3 p = vec3(0, height, 0) + dir * lo;
    return p + sdf_gradient(head_field, p) * offset;
}

}  // namespace content
