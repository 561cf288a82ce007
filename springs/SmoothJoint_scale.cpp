// SmoothJoint move and scale: joints squash where they sag, stretch while they lag behind a movement,
// flatten where they press against a sphere and recoil after an impact; children shift along their
// parents. Every value is worked out afresh from the rest scales and positions taken at Init.

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "springs/SmoothJoint.h"

using engine::Vec3;

namespace {
Vec3 abs3(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
Vec3 numbers_only(Vec3 v) {
    for (int a = 0; a < 3; ++a) {
        if (std::isnan(v[a])) v[a] = 0;
    }
    return v;
}
}  // namespace

void SmoothJointBase::MoveAndScaleSet(int i) {
    const int n = N();
    if (JointObj.empty() || i >= n || !JointObj[std::size_t(i)] || !MoveAndScaleOn) return;
    engine::Transform& t = T(i);
    const auto k = std::size_t(i);

    // Gravity squash, in the joint's axes: thick joints squash more, thin ones less.
    Vec3 press(0.0f);
    if (i != 0) {
        float thickness = 1;
        if (R(i) != 0 && collAverage != 0) {
            const float q = R(i) / collAverage;
            thickness = q > 1 ? q * 1.1f : q * 0.9f;
        }
        const Vec3 G(0, Gravity, 0);
        const Vec3 v = (G * 0.9f + G * thickness * 0.1f * addfd * float(i)) * AddPressureGravity;
        press = t.inverse_transform_direction(v);
    }

    if (k < OldScale.size() && !bones::is_zero(ScaleRange)) {
        t.set_local_scale(OldScale[k]);
        const bool child_scaled = i + 1 < n && k + 1 < OldScale.size();
        if (child_scaled) T(i + 1).set_local_scale(OldScale[k + 1]);

        // The pressing joint flattens along the pressure's axis and widens a little across it.
        Vec3 pr(0.0f);
        if (i == hsjn && PressureOn && !bones::is_zero(MASVs)) {
            const Vec3 l = abs3(t.inverse_transform_direction(MASVs));
            const float m = std::max({l.x, l.y, l.z});
            Vec3 s = l;
            for (int a = 0; a < 3; ++a) {
                if (m != l[a]) continue;
                const float e = s[a] * 0.05f * AddPressure;
                s[(a + 1) % 3] += e;
                s[(a + 2) % 3] += e;
                s[a] = -s[a] * AddPressure;
            }
            pr = s * MASfs;
        }
        const Vec3 lag = SVData + STIKPos + STHPos * AddImpact;
        Vec3 sl =
            t.inverse_transform_direction(Vec3(std::fabs(lag.x), lag.y, std::fabs(lag.z))) * addfd * float(i);
        // -2 for a segment hanging straight down, 0 for a horizontal one.
        const float sag =
            i + 1 < n ? -2 * engine::dot(engine::normalize(P(i + 1) - P(i)), Vec3(0, -1, 0)) : 0.0f;
        const Vec3 across = t.inverse_transform_direction(Vec3(1, 0, 1));
        const Vec3 o = press * across * sag;
        const Vec3 u = -abs3(press + abs3(o));
        if (i == hsjn) sl = pr + sl;
        const Vec3 A = numbers_only((sl + u) * ScaleRange);
        t.set_local_scale(OldScale[k] + A);
        if (i == hsjn && child_scaled)
            T(i + 1).set_local_scale(OldScale[k + 1] - A);  // the child takes the opposite
    }

    if (k + 1 < OldPos.size() && !bones::is_zero(MoveRange)) {
        const Vec3 m = t.inverse_transform_direction(SVData + STIKPos * AddIKSpring) + press;
        const Vec3 M = numbers_only(m * MoveRange + t.inverse_transform_direction(HSVData));
        T(i + 1).set_local_position(OldPos[k + 1] + M);
    }
}
