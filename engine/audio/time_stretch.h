#pragma once
// Time-stretch and pitch shift of a whole clip at once (SoundTouch). The settings go to the processor
// in the order below; it keeps one value each for pitch, rate and tempo, so a later setting replaces
// an earlier one (the plain pitch wins over semitones and octaves, the rate change over the rate, the
// tempo change over the tempo). The result is exactly as long as the input: a slower tempo cuts the
// end off, a faster one ends in silence; what the processor still holds at the end is dropped.

#include <span>
#include <vector>

namespace engine {

struct TimeStretchSettings {
    int sample_rate = 44100;
    int channels = 1;
    float tempo = 1;         // factor
    float tempo_change = 0;  // percent
    float semitones = 0;
    float octaves = 0;
    float pitch = 1;        // factor
    float rate = 1;         // factor
    float rate_change = 0;  // percent
};

// Factors at or below zero (a slider pulled past the middle) would stall the processor and extreme ones
// make it churn for minutes: every factor, and every percent change as a factor, is held in this range.
inline constexpr float min_stretch_factor = 0.25f;
inline constexpr float max_stretch_factor = 4.0f;

// Interleaved samples in, interleaved samples of the same count out.
[[nodiscard]] std::vector<float> time_stretch(std::span<const float> samples, const TimeStretchSettings& s);

}  // namespace engine
