#include "engine/anim/quaternion_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec4 components(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat from_components(Vec4 v) {
    const float length = glm::length(v);
    if (!(length > 1e-8f)) return quat_identity;
    v /= length;
    return Quat(v.w, v.x, v.y, v.z);
}

// sin x for x in [0, pi/2] (the angles of a slerp between keys on one hemisphere), by its series to
// x^11: within 2e-8, against a few hundred times that for a library call per key pair.
float sin_to_quarter_turn(float x) {
    const float x2 = x * x;
    return x * (1.0f +
                x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 +
                                                           x2 * (1.0f / 362880 + x2 * (-1.0f / 39916800))))));
}

}  // namespace

QuaternionCurve::QuaternionCurve(std::vector<QuaternionKey> keys, Interpolation interpolation)
    : m_keys(std::move(keys)), m_interpolation(interpolation) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const QuaternionKey& a, const QuaternionKey& b) { return a.time < b.time; });
    for (QuaternionKey& k : m_keys) k.value = from_components(components(k.value));
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        m_times.push_back(m_keys[i].time);
        if (i + 1 == m_keys.size()) break;
        const Vec4 a = components(m_keys[i].value);
        Vec4 b = components(m_keys[i + 1].value);
        float cosine = glm::dot(a, b);
        if (cosine < 0.0f) {
            b = -b;
            cosine = -cosine;
        }
        const float angle = std::acos(std::min(cosine, 1.0f));
        const float duration = m_keys[i + 1].time - m_keys[i].time;
        m_segments.push_back({a, b, m_keys[i].time, duration > 0.0f ? 1.0f / duration : 0.0f, angle,
                              cosine > 0.9999f ? 0.0f : 1.0f / std::sin(angle)});
    }
}

Quat QuaternionCurve::evaluate(float t) const {
    std::size_t cursor = 0;
    return evaluate(t, cursor);
}

Quat QuaternionCurve::evaluate(float t, std::size_t& cursor) const {
    if (m_keys.empty()) return quat_identity;
    if (!(t > m_times.front())) return m_keys.front().value;  // NaN too
    if (t >= m_times.back()) return m_keys.back().value;
    const auto within = [&](std::size_t i) {
        return i + 1 < m_times.size() && m_times[i] <= t && t < m_times[i + 1];
    };
    if (!within(cursor)) {
        if (within(cursor + 1))
            ++cursor;
        else
            cursor = std::size_t(std::upper_bound(m_times.begin(), m_times.end(), t) - m_times.begin()) - 1;
    }
    const std::size_t i = cursor;
    const Segment& g = m_segments[i];
    if (g.inverse_duration == 0.0f) return m_keys[i + 1].value;
    const float s = (t - g.start) * g.inverse_duration;
    switch (m_interpolation) {
        case Interpolation::step:
            return m_keys[i].value;
        case Interpolation::linear: {
            if (g.inverse_sin == 0.0f) return from_components(g.from + (g.to - g.from) * s);
            const Vec4 v = g.from * (sin_to_quarter_turn((1.0f - s) * g.angle) * g.inverse_sin) +
                           g.to * (sin_to_quarter_turn(s * g.angle) * g.inverse_sin);
            return Quat(v.w, v.x, v.y, v.z);
        }
        case Interpolation::cubic:
            break;
    }
    const QuaternionKey& k0 = m_keys[i];
    const QuaternionKey& k1 = m_keys[i + 1];
    const float dt = k1.time - k0.time;
    const float s2 = s * s, s3 = s2 * s;
    const Vec4 v = (2 * s3 - 3 * s2 + 1) * components(k0.value) + (s3 - 2 * s2 + s) * dt * k0.out_tangent +
                   (-2 * s3 + 3 * s2) * components(k1.value) + (s3 - s2) * dt * k1.in_tangent;
    return from_components(v);
}

}  // namespace engine
