/*
 * Cuts a window of samples from a clip at the play position, runs the FFT over it in place and
 * turns the first half of the result into scaled magnitudes.
 */
#include "engine/audio/frequency_bins.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/audio/fft.h"

namespace engine {
namespace {

float channel_sample(const AudioClip& clip, int channel, std::size_t frame) noexcept {
    // Tested first because all_channels is -1 and would otherwise count as a missing channel.
    if (channel == SpectrumRequest::all_channels) return clip.mono_sample(frame);
    if (channel < 0 || channel >= clip.channels()) return 0.0f;
    return clip.sample(frame, channel);
}

}  // namespace

void clip_spectrum(const AudioClip& clip, const SpectrumRequest& request,
                   std::span<float, spectrum_bins> out) noexcept {
    std::array<std::complex<float>, spectrum_window> data;
    const std::size_t frames = clip.frames();
    // The check for frames keeps an empty clip away from the modulo. A looping clip of 100 frames
    // started at 250 begins at frame 50 and returns to 0 after 50 samples.
    const bool wraps = request.loop && frames > 0;
    std::size_t frame = wraps ? request.start_frame % frames : request.start_frame;
    for (std::size_t i = 0; i < spectrum_window; ++i) {
        if (frame >= frames) {
            if (!wraps) {
                data[i] = 0.0f;
                continue;
            }
            frame = 0;
        }
        data[i] = channel_sample(clip, request.channel, frame++);
    }
    fft_in_place(data);
    for (std::size_t k = 0; k < spectrum_bins; ++k) {
        const float re = data[k].real(), im = data[k].imag();
        out[k] = std::sqrt(re * re + im * im) / static_cast<float>(spectrum_window);
    }
}

std::array<float, spectrum_bins> clip_spectrum(const AudioClip& clip, const SpectrumRequest& request) {
    std::array<float, spectrum_bins> out;
    clip_spectrum(clip, request, out);
    return out;
}

std::size_t spectrum_bin_of(double frequency, int sample_rate) noexcept {
    // The negated test also turns NaN away. Limiting before the cast keeps high values in range:
    // at 48000 Hz, 30000 Hz gives 320 and returns 255.
    if (sample_rate <= 0 || !(frequency > 0)) return 0;
    const double bin = std::round(frequency * static_cast<double>(spectrum_window) / sample_rate);
    return static_cast<std::size_t>(std::min(bin, static_cast<double>(spectrum_bins - 1)));
}

}  // namespace engine
