/*
 * Keeps a curve's keys sorted by time and finds the segment that holds a given time. The
 * constructor and add_key keep the order, which search depends on. A sample inside the cursor's
 * kept segment is answered without search; search refills the cursor just when t lies between the
 * end keys.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/fields.h"

namespace engine {

namespace {
// Compares times alone, so keys at one time keep the order they were given in.
bool earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

void Keyframe::describe(Fields& f) {
    f.add("time", &Keyframe::time);
    f.add("value", &Keyframe::value);
    f.add("in_tangent", &Keyframe::in_tangent);
    f.add("out_tangent", &Keyframe::out_tangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(), earlier);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Two equal times have no slope; 0 avoids dividing by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::ease_in_out(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::evaluate(float t) const {
    Cursor cursor;
    return evaluate(t, cursor);
}

float AnimationCurve::search(float t, Cursor& cursor) const {
    if (m_keys.empty()) return 0.0f;
    // NaN fails both comparisons below and would go on to the segment search.
    if (std::isnan(t)) return m_keys.front().value;
    if (t <= m_keys.front().time) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    // The segment starts at the last key at or before t.
    const auto within = [&](std::size_t i) {
        return i + 1 < m_keys.size() && m_keys[i].time <= t && t < m_keys[i + 1].time;
    };
    std::size_t& i = cursor.index;
    if (!within(i)) {
        // Forward play steps into the next segment, so that one is tried before the binary search.
        if (within(i + 1)) {
            ++i;
        } else {
            const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{t}, earlier);
            // t lies strictly between the end keys, so next is neither the first key nor the end:
            // for times 0, 1, 2 and t = 1.5 it is the key at 2, and i is 1.
            i = std::size_t(next - m_keys.begin()) - 1;
        }
    }
    cursor.from = m_keys[i];
    cursor.to = m_keys[i + 1];
    return hermite(cursor.from, cursor.to, t);
}

std::size_t AnimationCurve::add_key(const Keyframe& key) {
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key, earlier);
    const auto inserted = m_keys.insert(at, key);
    return std::size_t(inserted - m_keys.begin());
}

void AnimationCurve::remove_key(std::size_t index) {
    if (index < m_keys.size()) m_keys.erase(m_keys.begin() + std::ptrdiff_t(index));
}

float AnimationCurve::duration() const {
    return m_keys.size() < 2 ? 0.0f : m_keys.back().time - m_keys.front().time;
}

}  // namespace engine
