#pragma once
// Rotation helpers shared by the spring-bone chains and the look-at rig: the small turn between two
// directions as these components compute it, Euler angle limits around a rest rotation, and the pose
// a node had before a component added its own turn.

#include <cmath>
#include <cstring>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/transform.h"

namespace bones {

using engine::Quat;
using engine::Vec3;

// Two vectors count as equal (and a vector as zero) below this squared distance.
inline constexpr float equal_sqr = 1e-10f;
[[nodiscard]] inline bool same(Vec3 a, Vec3 b) {
    return engine::sqr_magnitude(a - b) < equal_sqr;
}
// Bit for bit, unlike == (which takes -0 for 0): a value written again in the same bits changes nothing.
[[nodiscard]] inline bool same_bits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}
[[nodiscard]] inline bool is_zero(Vec3 v) {
    return engine::sqr_magnitude(v) < equal_sqr;
}
[[nodiscard]] inline bool is_finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// 0 when every component is finite, NaN otherwise (x - x is NaN only for infinities and NaN): a sum
// of these tests many vectors with one comparison and no branch per value.
[[nodiscard]] inline float finite_residue(Vec3 v) {
    const Vec3 d = v - v;
    return d.x + d.y + d.z;
}
[[nodiscard]] inline bool is_finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The turn, in frame's own axes, that brings the direction origin -> current onto origin -> wanted;
// none when either direction is zero. pos_rot_set gives it as Euler angles (degrees, each in [0, 360)).
// Inline, with its points by reference: across a call, three floats passed by value and the turn
// returned each travel in two registers that are put back together through memory, which stalls
// the loads that follow.
[[nodiscard, gnu::always_inline]] inline Quat pos_rot_turn(const Vec3& origin, const Vec3& wanted,
                                                           const Vec3& current,
                                                           const engine::Transform& frame) {
    const Quat to_local = engine::inverse(frame.rotation());
    // No turn when either direction is too short to have one (from_to_rotation's own rule).
    Quat q = engine::from_to_rotation(to_local * (current - origin), to_local * (wanted - origin));
    // Tiny components are dropped, and w is then set to 1 when z is 0 (the test is on z, not w),
    // which shortens turns that have no z part. Stored poses were tuned with this rule, so it stays.
    // Component by component rather than through their addresses, which would keep the turn in memory.
    const auto drop_tiny = [](float c) { return std::fabs(c) < 0.001f ? 0.0f : c; };
    q.x = drop_tiny(q.x);
    q.y = drop_tiny(q.y);
    q.z = drop_tiny(q.z);
    if (q.z == 0.0f) q.w = 1.0f;
    return engine::normalize(q);
}

[[nodiscard]] Vec3 pos_rot_set(Vec3 origin, Vec3 wanted, Vec3 current, const engine::Transform& frame);

// Per Euler axis: whether the angle is held within [min, max] degrees of the base rotation's angle.
struct AngleLimits {
    bool x = false, y = false, z = false;
    Vec3 min{0.0f};
    Vec3 max{0.0f};
};
// q with each limited axis clamped around base; q itself when no axis is limited.
[[nodiscard]] Quat fixing_set(Quat q, Quat base, const AngleLimits& limits);

// The value (rotation, position, scale) a node had before a component last added its own offset to
// it. A node that animation or a restore step posed this frame carries a new value; one that nothing
// touched still holds what the component wrote, and then the offset goes on the pose it was first
// added to instead of piling up frame after frame.
template <class V>
class BasicPoseOffset {
  public:
    [[nodiscard]] V frame_pose(V current) const {
        return m_written && *m_written == current ? m_base : current;
    }
    void wrote(V base, V written) {
        m_base = base;
        m_written = written;
    }

  private:
    V m_base{};
    std::optional<V> m_written;
};
using PoseOffset = BasicPoseOffset<Quat>;

}  // namespace bones
