#pragma once
// AnimationCurve: keys of (time, value, in and out tangents) evaluated by cubic Hermite between keys.
// Before the first key and after the last the curve holds the end value. Tweens and clips use it.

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

    // 0 with no keys; the key's value with one.
    [[nodiscard]] float evaluate(float t) const;
    // The same, starting the search for t's segment at `cursor` and leaving it at the segment found:
    // a player that samples forward in small steps finds it at once.
    [[nodiscard]] float evaluate(float t, std::size_t& cursor) const;

    // Inserts keeping time order (after existing keys of the same time); returns its index.
    std::size_t add_key(const Keyframe& key);
    void remove_key(std::size_t index);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return m_keys; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }
    // Time of the last key minus time of the first; 0 when fewer than two.
    [[nodiscard]] float duration() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
