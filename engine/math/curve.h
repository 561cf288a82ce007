#pragma once
// AnimationCurve: keys of (time, value, in and out tangents) evaluated by cubic Hermite between keys.
// Before the first key and after the last the curve holds the end value. Tweens and clips use it.

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

class Fields;

// A key; a curve in data is a list of them, {"time", "value", "in_tangent", "out_tangent"}.
struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key. An infinite out tangent holds the
    // key's value until the next key (a stepped curve).
    float in_tangent = 0;
    float out_tangent = 0;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
    static void describe(Fields& f);
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: eases out of v0 and into v1.
    [[nodiscard]] static AnimationCurve ease_in_out(float t0, float v0, float t1, float v1);
    [[nodiscard]] static AnimationCurve constant(float t0, float t1, float value);

    // Where a player sampling the curve last was: the segment found and a copy of its two keys, so that
    // the next sample inside that segment reads nothing of the curve (forward play stays in one for
    // several frames). Filled by evaluate; good for the keys as they were then.
    struct Cursor {
        std::size_t index = 0;
        Keyframe from, to;  // both at time 0 until filled: no time lies between them
    };

    // 0 with no keys; the key's value with one.
    [[nodiscard]] float evaluate(float t) const;
    // The same, from the segment kept in `cursor` when t lies strictly inside it (then t is past the
    // first key and short of the last, and a search would find that segment), else searching from it
    // and keeping the segment found. Inline: a player samples dozens of curves a frame.
    [[nodiscard]] float evaluate(float t, Cursor& cursor) const {
        return cursor.from.time < t && t < cursor.to.time ? hermite(cursor.from, cursor.to, t)
                                                          : search(t, cursor);
    }

    // Inserts keeping time order (after existing keys of the same time); returns its index.
    std::size_t add_key(const Keyframe& key);
    void remove_key(std::size_t index);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return m_keys; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }
    // Time of the last key minus time of the first; 0 when fewer than two.
    [[nodiscard]] float duration() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    // Between two keys, t at or after k0's time and before k1's.
    [[nodiscard]] static float hermite(const Keyframe& k0, const Keyframe& k1, float t) {
        const float dt = k1.time - k0.time;
        if (!(dt > 0.0f)) return k1.value;
        if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) return k0.value;
        const float s = (t - k0.time) / dt;
        const float s2 = s * s;
        const float s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1;
        const float h10 = s3 - 2 * s2 + s;
        const float h01 = -2 * s3 + 3 * s2;
        const float h11 = s3 - s2;
        return h00 * k0.value + h10 * dt * k0.out_tangent + h01 * k1.value + h11 * dt * k1.in_tangent;
    }
    // evaluate outside the kept segment.
    [[nodiscard]] float search(float t, Cursor& cursor) const;

    std::vector<Keyframe> m_keys;
};

}  // namespace engine
