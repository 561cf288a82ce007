#pragma once
// QuaternionCurve: rotation keys of a clip, interpolated as the track says: held until the next key
// (step), by the shortest-path slerp (linear), or by cubic Hermite over the four components with
// tangents per second, normalised (cubic, as glTF defines it). Before the first key and after the last
// it holds the end value.

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class Interpolation { step, linear, cubic };

// A linear track's sample between two keys short of its two sines, so that a caller sampling many
// tracks can take the sines of four at a time (finish_slerps).
struct PendingSlerp {
    Vec4 from, to;  // components x, y, z, w
    float from_angle, to_angle;
    float inverse_sin;
    Quat* out;  // where the rotation goes
};

// Writes the rotation of each slerp, unnormalised as a slerp between unit keys comes out; the sines
// are worked four lanes at a time, bit for bit as one at a time.
void finish_slerps(std::span<const PendingSlerp> slerps);

struct QuaternionKey {
    float time = 0;
    Quat value = quat_identity;
    // Cubic only: derivatives of the components per second, arriving at and leaving the key.
    Vec4 in_tangent{0.0f};
    Vec4 out_tangent{0.0f};
};

class QuaternionCurve {
    // What sampling between key i and i + 1 needs, worked out once and kept together (a player
    // samples dozens of curves a frame, so each sample should touch one cache line): both keys, the
    // far one on the near one's hemisphere (the short way), and the angle between them.
    struct alignas(64) Segment {
        Vec4 from{0.0f}, to{0.0f};
        float start = 0, end = 0, inverse_duration = 0;  // inverse_duration 0: both keys at one time
        float angle = 0;
        float inverse_sin = 0;  // 0: nearly the same rotation, blended linearly
    };

  public:
    // Where a player sampling the curve last was: the segment found and a copy of it, so that the next
    // sample inside that segment reads nothing of the curve (see AnimationCurve::Cursor).
    struct Cursor {
        Segment segment;  // from 0 to 0 until filled: no time lies inside it
        std::size_t index = 0;
    };

    QuaternionCurve() = default;
    // Keys in any order; they are kept sorted by time. Values are normalised.
    QuaternionCurve(std::vector<QuaternionKey> keys, Interpolation interpolation);

    // Identity with no keys.
    [[nodiscard]] Quat evaluate(float t) const;
    // The same sample: true with the rotation in `value`, or false with the slerp that will write it.
    // From the segment kept in `cursor` when t lies strictly inside it, else searching from it and
    // keeping the segment found. Inline for the common case, a slerp inside the kept segment.
    [[nodiscard]] bool sample(float t, Cursor& cursor, Quat& value, PendingSlerp& slerp) const {
        const Segment& g = cursor.segment;
        if (!(g.start < t && t < g.end) || m_interpolation != Interpolation::linear || g.inverse_sin == 0.0f)
            return sample_elsewhere(t, cursor, value, slerp);
        pend_slerp(g, t, value, slerp);
        return false;
    }
    [[nodiscard]] const std::vector<QuaternionKey>& keys() const { return m_keys; }
    [[nodiscard]] Interpolation interpolation() const { return m_interpolation; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }

  private:
    // The slerp at t inside the segment, to write `value`.
    static void pend_slerp(const Segment& g, float t, Quat& value, PendingSlerp& slerp) {
        const float s = (t - g.start) * g.inverse_duration;
        slerp = {g.from, g.to, (1.0f - s) * g.angle, s * g.angle, g.inverse_sin, &value};
    }
    // sample in every other case.
    [[nodiscard]] bool sample_elsewhere(float t, Cursor& cursor, Quat& value, PendingSlerp& slerp) const;

    std::vector<QuaternionKey> m_keys;
    std::vector<float> m_times;  // the keys' times on their own, for the search
    std::vector<Segment> m_segments;
    Interpolation m_interpolation = Interpolation::linear;
};

}  // namespace engine
