/*
 * Turns the shared turn between two directions into Euler angles, and holds a rotation's angles
 * near a base rotation, one axis at a time.
 */
#include "springs/bone_math.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace bones {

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
        // Taken the short way round, so limits work across 0: base 350 and angle 60 differ by
        // -290, which becomes 70, is clamped to 30 and gives 380, stored as 20.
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
