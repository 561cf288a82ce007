#include "engine/audio/time_stretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = 44100;

std::vector<float> tone(double hz, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] =
            0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return s;
}

// Upward zero crossings a second over [from, to) seconds: the frequency of a plain tone.
double frequency(const std::vector<float>& s, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings / (to - from);
}

// The last second that holds sound.
double sounding_until(const std::vector<float>& s) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > 0.01f) last = i;
    return static_cast<double>(last) / kRate;
}

TEST(TimeStretch, KeepsTheLengthAndTakesTheLastSettingOfEachValue) {
    const std::vector<float> in = tone(440, 2.0);
    struct Case {
        const char* what;
        TimeStretchSettings s;
        double hz;            // the tone heard in the middle
        double sounds_until;  // seconds (the whole clip when the tempo does not speed it up)
    };
    const Case cases[] = {
        {"neutral", {kRate, 1, 1, 0, 0, 0, 1, 1, 0}, 440, 2.0},
        // The plain pitch set after the semitones replaces them.
        {"pitch up, semitones ignored", {kRate, 1, 1, 0, -12, 0, 2, 1, 0}, 880, 2.0},
        // A tempo change of +100% plays twice as fast: the second half is silence.
        {"tempo change doubles", {kRate, 1, 0.25f, 100, 0, 0, 1, 1, 0}, 440, 1.0},
        // Slower and higher: the end is cut off, the tone an octave up.
        {"slower and higher", {kRate, 1, 1, -50, 0, 0, 2, 1, 0}, 880, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> out = time_stretch(in, c.s);
        ASSERT_EQ(out.size(), in.size());
        EXPECT_NEAR(frequency(out, 0.3, 0.8), c.hz, c.hz * 0.05);
        EXPECT_NEAR(sounding_until(out), c.sounds_until, 0.15);
    }
}

TEST(TimeStretch, NonsenseSettingsNeitherStallNorPoison) {
    const std::vector<float> in = tone(440, 0.5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (TimeStretchSettings s :
         {TimeStretchSettings{kRate, 1, -10, -300, 0, 0, -10, -5, -500},
          TimeStretchSettings{kRate, 7, nan, nan, nan, nan, nan, nan, nan}, TimeStretchSettings{0, 1}}) {
        const std::vector<float> out = time_stretch(in, s);
        ASSERT_EQ(out.size(), in.size());
        for (float v : out) ASSERT_TRUE(std::isfinite(v));
    }
    EXPECT_TRUE(time_stretch({}, {}).empty());
}

}  // namespace
}  // namespace engine
