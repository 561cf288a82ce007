#pragma once
// Where a source sits relative to the ear: distance attenuation (linear between the source's minimum
// and maximum distance) and stereo balance from the listener's right vector, both scaled by the
// source's spatial blend (0 = plain 2D sound, 1 = fully placed in the world).

#include "engine/math/math.h"

namespace engine {

struct SpatialMix {
    float gain = 1;  // VoiceSettings::spatial_gain
    float pan = 0;   // VoiceSettings::pan
};

struct SpatialSettings {
    float blend = 0;
    float min_distance = 1;
    float max_distance = 500;
};

// 1 up to min_distance, 0 from max_distance on, a straight line between. A maximum at or below the
// minimum cuts off at the minimum.
[[nodiscard]] float linear_rolloff(float distance, float min_distance, float max_distance);

// ear_right need not be normalised; a source at the ear itself is centred.
[[nodiscard]] SpatialMix spatial_mix(Vec3 source, Vec3 ear, Vec3 ear_right, const SpatialSettings& settings);

}  // namespace engine
