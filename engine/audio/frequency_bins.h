#pragma once
// The magnitude spectrum of what a source is playing, for lip motion and music toys.
//
// spectrum_window (512) samples of the clip from the play position, rectangular window, one real FFT.
// Bin k covers the frequency k * sample_rate / 512 and holds |X[k]| / 512, so a sine of amplitude A
// centred on bin k reads A / 2 there (a full-scale tone reads 0.5) and silence reads 0. The samples
// are the clip's own (before volume and pitch): the caller scales by the source volume when it needs
// the loudness as heard.

#include <array>
#include <cstddef>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

inline constexpr std::size_t spectrum_bins = 256;
inline constexpr std::size_t spectrum_window = 2 * spectrum_bins;

struct SpectrumRequest {
    static constexpr int all_channels = -1;

    std::size_t start_frame = 0;  // play position in clip frames
    int channel = all_channels;   // one channel, or all mixed to mono; a channel the clip lacks reads silence
    bool loop = false;            // past the clip's end a looping source wraps, another reads silence
};

// Fills out (no allocation: it runs every physics step).
void clip_spectrum(const AudioClip& clip, const SpectrumRequest& request,
                   std::span<float, spectrum_bins> out) noexcept;
[[nodiscard]] std::array<float, spectrum_bins> clip_spectrum(const AudioClip& clip,
                                                             const SpectrumRequest& request);

// The bin a frequency falls in at a sample rate.
[[nodiscard]] std::size_t spectrum_bin_of(double frequency, int sample_rate) noexcept;

}  // namespace engine
