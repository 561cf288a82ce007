#include "engine/anim/quaternion_curve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

namespace {

Vec4 components(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// v normalised (the identity when it has no length) into `out` in one store: a rotation written in
// parts and read whole soon after would wait for its parts (as would a Vec4 passed in two halves).
void store_normalized(const Vec4& v, Quat& out) {
    const float length = glm::length(v);
    const Vec4 unit = length > 1e-8f ? v / length : components(quat_identity);
    std::memcpy(&out, &unit, sizeof unit);  // a Quat holds x y z w, as the components are
}

// sin x for x in [0, pi/2] (the angles of a slerp between keys on one hemisphere), by its series to
// x^11: within 2e-8, against a few hundred times that for a library call per key pair. F is a float
// or four of them (each lane rounding as a float does, so both give the same bits).
template <class F>
F sin_to_quarter_turn(F x) {
    const F x2 = x * x;
    return x * (1.0f +
                x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 +
                                                           x2 * (1.0f / 362880 + x2 * (-1.0f / 39916800))))));
}

// from * from_weight + to * to_weight, written as one store (a part-written rotation read whole
// soon after would wait for its parts).
void finish(const PendingSlerp& g, float from_weight, float to_weight) {
    const Vec4 v = g.from * from_weight + g.to * to_weight;
    std::memcpy(g.out, &v, sizeof v);  // a Quat holds x y z w, as the components are
}

}  // namespace

QuaternionCurve::QuaternionCurve(std::vector<QuaternionKey> keys, Interpolation interpolation)
    : m_keys(std::move(keys)), m_interpolation(interpolation) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const QuaternionKey& a, const QuaternionKey& b) { return a.time < b.time; });
    for (QuaternionKey& k : m_keys) store_normalized(components(k.value), k.value);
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
        m_segments.push_back({a, b, m_keys[i].time, m_keys[i + 1].time,
                              duration > 0.0f ? 1.0f / duration : 0.0f, angle,
                              cosine > 0.9999f ? 0.0f : 1.0f / std::sin(angle)});
    }
}

Quat QuaternionCurve::evaluate(float t) const {
    Cursor cursor;
    Quat value;
    PendingSlerp slerp;
    if (!sample(t, cursor, value, slerp)) finish_slerps({&slerp, 1});
    return value;
}

bool QuaternionCurve::sample_elsewhere(float t, Cursor& cursor, Quat& value, PendingSlerp& slerp) const {
    // Strictly inside the kept segment, t is past the first key and short of the last, so the search
    // below would find that same segment.
    if (!(cursor.segment.start < t && t < cursor.segment.end)) {
        std::size_t& i = cursor.index;
        const auto inside = [&](std::size_t j) {
            return j < m_segments.size() && m_segments[j].start < t && t < m_segments[j].end;
        };
        // Forward play moves on into the next segment; strictly inside it, t is inside the curve, so
        // neither end need be read.
        if (inside(i + 1)) {
            ++i;
        } else {
            // Between the first key and the last there are segments, and each holds its own times.
            if (m_segments.empty() || !(t > m_segments.front().start) ||
                !(t < m_segments.back().end)) {  // NaN too
                value = m_keys.empty()        ? quat_identity
                        : t > m_times.front() ? m_keys.back().value
                                              : m_keys.front().value;
                return true;
            }
            if (!(i < m_segments.size() && m_segments[i].start <= t && t < m_segments[i].end))
                i = std::size_t(std::upper_bound(m_times.begin(), m_times.end(), t) - m_times.begin()) - 1;
        }
        cursor.segment = m_segments[i];
    }
    const std::size_t i = cursor.index;
    const Segment& g = cursor.segment;
    if (g.inverse_duration == 0.0f) {
        value = m_keys[i + 1].value;
        return true;
    }
    const float s = (t - g.start) * g.inverse_duration;
    switch (m_interpolation) {
        case Interpolation::step:
            value = m_keys[i].value;
            return true;
        case Interpolation::linear:
            if (g.inverse_sin == 0.0f) {
                store_normalized(g.from + (g.to - g.from) * s, value);
                return true;
            }
            pend_slerp(g, t, value, slerp);
            return false;
        case Interpolation::cubic:
            break;
    }
    const QuaternionKey& k0 = m_keys[i];
    const QuaternionKey& k1 = m_keys[i + 1];
    const float dt = k1.time - k0.time;
    const float s2 = s * s, s3 = s2 * s;
    const Vec4 v = (2 * s3 - 3 * s2 + 1) * components(k0.value) + (s3 - 2 * s2 + s) * dt * k0.out_tangent +
                   (-2 * s3 + 3 * s2) * components(k1.value) + (s3 - s2) * dt * k1.in_tangent;
    store_normalized(v, value);
    return true;
}

void finish_slerps(std::span<const PendingSlerp> slerps) {
#if defined(__SSE__)
    for (std::size_t at = 0; at < slerps.size(); at += 4) {
        const std::size_t n = std::min<std::size_t>(4, slerps.size() - at);
        // Gathered in registers: four small stores read back as one would wait for the stores.
        const auto lanes = [&](float PendingSlerp::*field) {
            const auto lane = [&](std::size_t k) { return k < n ? slerps[at + k].*field : 0.0f; };
            return _mm_setr_ps(lane(0), lane(1), lane(2), lane(3));
        };
        const __m128 inverse = lanes(&PendingSlerp::inverse_sin);
        alignas(16) float from_weight[4], to_weight[4];
        _mm_store_ps(from_weight, sin_to_quarter_turn(lanes(&PendingSlerp::from_angle)) * inverse);
        _mm_store_ps(to_weight, sin_to_quarter_turn(lanes(&PendingSlerp::to_angle)) * inverse);
        for (std::size_t k = 0; k < n; ++k) finish(slerps[at + k], from_weight[k], to_weight[k]);
    }
#else
    for (const PendingSlerp& g : slerps)
        finish(g, sin_to_quarter_turn(g.from_angle) * g.inverse_sin,
               sin_to_quarter_turn(g.to_angle) * g.inverse_sin);
#endif
}

}  // namespace engine
