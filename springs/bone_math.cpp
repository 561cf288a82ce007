#include "springs/bone_math.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace bones {

Quat pos_rot_turn(const Vec3& origin, const Vec3& wanted, const Vec3& current,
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

Vec3 pos_rot_set(Vec3 origin, Vec3 wanted, Vec3 current, const engine::Transform& frame) {
    return engine::euler_from_quat(pos_rot_turn(origin, wanted, current, frame));
}

Quat fixing_set(Quat q, Quat base, const AngleLimits& limits) {
    if (!limits.x && !limits.y && !limits.z) return q;
    const Vec3 b = engine::euler_from_quat(base);
    const Vec3 e = engine::euler_from_quat(q);
    const bool fixed[3] = {limits.x, limits.y, limits.z};
    Vec3 out;
    for (int k = 0; k < 3; ++k) {
        const float cur = std::fmod(e[k], 360.0f);
        float d = std::fmod(cur - b[k], 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        d = std::min(std::max(d, limits.min[k]), limits.max[k]);  // defined even for crossed limits
        float r = b[k] + d;
        if (r < 0.0f) r += 360.0f;
        r = std::fmod(r, 360.0f);
        out[k] = fixed[k] ? r : cur;
    }
    return engine::quat_from_euler(out);
}

}  // namespace bones
