#include "engine/anim/quaternion_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec4 components(Quat q) { return {q.x, q.y, q.z, q.w}; }

Quat from_components(Vec4 v) {
    const float length = glm::length(v);
    if (!(length > 1e-8f)) return quat_identity;
    v /= length;
    return Quat(v.w, v.x, v.y, v.z);
}

Quat shortest_slerp(Quat a, Quat b, float s) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::slerp(a, b, s));
}

}  // namespace

QuaternionCurve::QuaternionCurve(std::vector<QuaternionKey> keys, Interpolation interpolation)
    : m_keys(std::move(keys)), m_interpolation(interpolation) {
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const QuaternionKey& a, const QuaternionKey& b) { return a.time < b.time; });
    for (QuaternionKey& k : m_keys) k.value = from_components(components(k.value));
}

Quat QuaternionCurve::evaluate(float t) const {
    if (m_keys.empty()) return quat_identity;
    if (!(t > m_keys.front().time)) return m_keys.front().value;  // NaN too
    if (t >= m_keys.back().time) return m_keys.back().value;
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float x, const QuaternionKey& k) { return x < k.time; });
    const QuaternionKey& k0 = *(next - 1);
    const QuaternionKey& k1 = *next;
    const float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    const float s = (t - k0.time) / dt;
    switch (m_interpolation) {
        case Interpolation::step: return k0.value;
        case Interpolation::linear: return shortest_slerp(k0.value, k1.value, s);
        case Interpolation::cubic: break;
    }
    const float s2 = s * s, s3 = s2 * s;
    const Vec4 v = (2 * s3 - 3 * s2 + 1) * components(k0.value) + (s3 - 2 * s2 + s) * dt * k0.out_tangent +
                   (-2 * s3 + 3 * s2) * components(k1.value) + (s3 - s2) * dt * k1.in_tangent;
    return from_components(v);
}

}  // namespace engine
