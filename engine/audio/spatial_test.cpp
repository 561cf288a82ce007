/*
 * Checks the gain and pan of spatial_mix against values worked out by hand, including partial
 * blends, equal minimum and maximum distances, and a source at the ear.
 */
#include "engine/audio/spatial.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpatialMix, GainFallsLinearlyBetweenMinAndMaxDistance) {
    struct Case {
        float distance, blend, min, max, gain;
    };
    const Case cases[] = {
        {0.5f, 1, 1, 10, 1}, {1, 1, 1, 10, 1},           {5.5f, 1, 1, 10, 0.5f}, {10, 1, 1, 10, 0},
        {50, 1, 1, 10, 0},   {5.5f, 0.5f, 1, 10, 0.75f}, {50, 0, 1, 10, 1},      {3, 1, 2, 2, 0},
    };
    for (const Case& c : cases) {
        const SpatialMix mix =
            spatial_mix(Vec3(0, 0, c.distance), Vec3(0), vec3_right, {c.blend, c.min, c.max});
        EXPECT_NEAR(mix.gain, c.gain, 1e-5) << "distance " << c.distance << " blend " << c.blend;
        EXPECT_NEAR(mix.pan, 0, 1e-5) << "straight ahead";
    }
    EXPECT_NEAR(spatial_mix(Vec3(-2, 0, 0), Vec3(0), vec3_right, {1, 1, 10}).pan, -1, 1e-5);
    // The source is 45 degrees to the right, so its side is 2 / sqrt(8), about 0.707, and the half
    // blend brings the pan to about 0.354.
    EXPECT_NEAR(spatial_mix(Vec3(2, 0, 2), Vec3(0), vec3_right, {0.5f, 1, 10}).pan, 0.5f * std::sqrt(0.5f),
                1e-5);
    EXPECT_EQ(spatial_mix(Vec3(0), Vec3(0), vec3_right, {1, 1, 10}).pan, 0.0f);
}

}  // namespace
}  // namespace engine
