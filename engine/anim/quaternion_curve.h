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
    [[nodiscard]] const std::vector<QuaternionKey>& keys() const { return m_keys; }
    [[nodiscard]] Interpolation interpolation() const { return m_interpolation; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }

private:
    std::vector<QuaternionKey> m_keys;
    Interpolation m_interpolation = Interpolation::linear;
};

}  // namespace engine
