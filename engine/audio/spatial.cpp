/*
 * Turns a source's position into a gain and a pan: the rolloff gives the gain of a fully placed
 * source, the direction gives its side, and the blend then moves both away from plain 2D sound.
 * Unusable input falls back to gain 1 and pan 0.
 */
#include "engine/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace engine {

float linear_rolloff(float distance, float min_distance, float max_distance) {
    if (!(distance > min_distance)) return 1;
    if (!(max_distance > min_distance) || distance >= max_distance) return 0;
    return (max_distance - distance) / (max_distance - min_distance);
}

SpatialMix spatial_mix(Vec3 source, Vec3 ear, Vec3 ear_right, const SpatialSettings& settings) {
    const float blend = std::isfinite(settings.blend) ? clamp01(settings.blend) : 0.0f;
    if (blend <= 0) return {};
    const Vec3 offset = source - ear;
    const float d = magnitude(offset);
    const float placed_gain = linear_rolloff(d, settings.min_distance, settings.max_distance);
    float side = 0;
    const float right_length = magnitude(ear_right);
    // The quotient is the cosine between the offset and the right vector; near-zero lengths skip
    // the division and leave the sound centred.
    if (d > 1e-6f && right_length > 1e-6f)
        side = std::clamp(dot(offset, ear_right) / (d * right_length), -1.0f, 1.0f);
    if (!std::isfinite(side) || !std::isfinite(placed_gain)) return {};
    return {lerp(1.0f, placed_gain, blend), side * blend};
}

}  // namespace engine
