#pragma once
// QuaternionCurve: rotation keys of a clip, interpolated as the track says: held until the next key
// (step), by the shortest-path slerp (linear), or by cubic Hermite over the four components with
// tangents per second, normalised (cubic, as glTF defines it). Before the first key and after the last
// it holds the end value.

#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class Interpolation { step, linear, cubic };

struct QuaternionKey {
    float time = 0;
    Quat value = quat_identity;
    // Cubic only: derivatives of the components per second, arriving at and leaving the key.
    Vec4 in_tangent{0.0f};
    Vec4 out_tangent{0.0f};
};

class QuaternionCurve {
  public:
    QuaternionCurve() = default;
    // Keys in any order; they are kept sorted by time. Values are normalised.
    QuaternionCurve(std::vector<QuaternionKey> keys, Interpolation interpolation);

    // Identity with no keys.
    [[nodiscard]] Quat evaluate(float t) const;
    // The same, searching from `cursor` and leaving it at the segment found (see AnimationCurve).
    [[nodiscard]] Quat evaluate(float t, std::size_t& cursor) const;
    [[nodiscard]] const std::vector<QuaternionKey>& keys() const { return m_keys; }
    [[nodiscard]] Interpolation interpolation() const { return m_interpolation; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }

  private:
    // What sampling between key i and i + 1 needs, worked out once and kept together (a player
    // samples dozens of curves a frame, so each sample should touch one cache line): both keys, the
    // far one on the near one's hemisphere (the short way), and the angle between them.
    struct Segment {
        Vec4 from, to;
        float start, inverse_duration;  // inverse_duration 0: both keys at one time
        float angle;
        float inverse_sin;  // 0: nearly the same rotation, blended linearly
    };

    std::vector<QuaternionKey> m_keys;
    std::vector<float> m_times;  // the keys' times on their own, for the search
    std::vector<Segment> m_segments;
    Interpolation m_interpolation = Interpolation::linear;
};

}  // namespace engine
