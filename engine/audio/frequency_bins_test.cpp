/*
 * Checks the transform and the spectra read from clips, mostly against generated sines whose
 * frequency fixes the bin that must peak. One test compares the fast transform with the plain sum
 * it stands for; the others go through clip_spectrum with different start frames, channels and
 * looping. The last one follows the peaks of a recorded voice line, read from a path relative to
 * the working directory.
 */
#include "engine/audio/frequency_bins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/audio/fft.h"

namespace engine {
namespace {

// One second of sine, since the frame count equals the rate; the channels of a frame lie side by
// side and carry the same value.
AudioClipPtr tone(double hz, int rate, float amplitude = 1.0f, int channels = 1) {
    auto clip = AudioClip::create("tone", static_cast<std::size_t>(rate), channels, rate);
    for (std::size_t f = 0; f < clip->frames(); ++f)
        for (int c = 0; c < channels; ++c)
            clip->samples()[f * channels + c] =
                amplitude *
                static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / rate));
    return clip;
}

std::size_t peak_bin(const std::array<float, spectrum_bins>& s) {
    return static_cast<std::size_t>(std::max_element(s.begin(), s.end()) - s.begin());
}

TEST(Fft, MatchesTheDirectTransform) {
    std::vector<std::complex<float>> data(64);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = {std::sin(0.3f * i) + 0.1f * static_cast<float>(i % 7), 0.0f};
    // The transform overwrites data, so the direct sum needs its own copy.
    const auto input = data;
    ASSERT_TRUE(fft_in_place(data));
    for (std::size_t k = 0; k < data.size(); ++k) {
        std::complex<double> sum;
        for (std::size_t n = 0; n < input.size(); ++n)
            sum += std::complex<double>(input[n]) *
                   std::polar(1.0, -2 * std::numbers::pi * k * n / input.size());
        EXPECT_NEAR(data[k].real(), sum.real(), 1e-3);
        EXPECT_NEAR(data[k].imag(), sum.imag(), 1e-3);
    }
    // Twelve is not a power of two: the call must refuse it and leave the values untouched.
    std::vector<std::complex<float>> odd(12, {1, 0});
    EXPECT_FALSE(fft_in_place(odd));
    EXPECT_EQ(odd[3], std::complex<float>(1, 0));
}

TEST(Spectrum, ToneOf440HzPeaksInItsBin) {
    for (int rate : {44100, 48000, 22050}) {
        SCOPED_TRACE(rate);
        auto clip = tone(440, rate);
        const auto s = clip_spectrum(*clip, {.start_frame = 1000});
        // Rounds to the nearest bin: 440 * 512 / 44100 is 5.1 and gives 5, 48000 gives 4.7 and so
        // 5, 22050 gives 10.2 and so 10.
        const std::size_t expected = static_cast<std::size_t>(std::lround(440.0 * 512 / rate));
        EXPECT_EQ(peak_bin(s), expected);
        EXPECT_EQ(spectrum_bin_of(440, rate), expected);
    }
}

TEST(Spectrum, ScalingReadsHalfTheAmplitudeOnABinCentre) {
    // 48000 / 512 * 20 Hz lies exactly on bin 20, so nothing leaks into the neighbours.
    const double hz = 48000.0 / 512 * 20;
    auto clip = tone(hz, 48000, 0.6f, 2);
    const auto mixed = clip_spectrum(*clip, {});
    EXPECT_NEAR(mixed[20], 0.3f, 1e-4);
    EXPECT_NEAR(mixed[19], 0.0f, 1e-4);
    EXPECT_NEAR(clip_spectrum(*clip, {.channel = 1})[20], 0.3f, 1e-4);
    EXPECT_EQ(clip_spectrum(*clip, {.channel = 2})[20], 0.0f);  // no such channel
}

TEST(Spectrum, PastTheEndReadsSilenceUnlessLooping) {
    auto clip = tone(1000, 8000);
    const std::size_t end = clip->frames();
    const auto silent = clip_spectrum(*clip, {.start_frame = end});
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
    // Looping, frame 8100 of this 8000-frame clip must stand for frame 100, where the tone peaks
    // in bin 1000 * 512 / 8000 = 64.
    const auto wrapped = clip_spectrum(*clip, {.start_frame = end + 100, .loop = true});
    EXPECT_EQ(peak_bin(wrapped), spectrum_bin_of(1000, 8000));
    auto empty = AudioClip::create("empty", 0, 1, 8000);
    EXPECT_EQ(clip_spectrum(*empty, {.loop = true})[0], 0.0f);
}

// The face reads spectrum peaks (bins 1 to 254) against 0.01, 0.05, 0.1 and 0.15: a spoken line
// normalised to -3 dB must pass the wide-open mark of 0.1 and its pauses must fall below 0.01.
TEST(Spectrum, SpokenVoiceReachesTheLipMotionLevels) {
    std::ifstream in("data/resources/sound/tarot/welcome.ogg", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto voice = decode_audio_clip(bytes, "welcome");
    ASSERT_TRUE(voice);
    // Starting at 0 and 1 makes a clip too short for one window fail the checks instead of passing
    // unmeasured.
    float loudest = 0, quietest = 1;
    // Stops while a full window still fits, so silence past the end can't pass for a pause in the
    // speech.
    for (std::size_t at = 0; at + spectrum_window < voice->frames(); at += 441) {
        const auto s = clip_spectrum(*voice, {.start_frame = at, .channel = 0});
        const float peak = *std::max_element(s.begin() + 1, s.end() - 1);
        loudest = std::max(loudest, peak);
        quietest = std::min(quietest, peak);
    }
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LT(loudest, 0.5f);
    EXPECT_LT(quietest, 0.01f);
}

}  // namespace
}  // namespace engine
