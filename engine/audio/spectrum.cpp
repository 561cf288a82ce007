/*
 * Computes the magnitude spectrum of one window of a clip. Samples are gathered frame by frame
 * from the requested start, transformed in place, and the lower bins are written out as magnitudes
 * divided by the window length. A separate helper maps a frequency to its bin.
 */
#include "engine/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/audio/fft.h"

namespace engine {
namespace {

float window_sample(const AudioClip& clip, const SpectrumRequest& request, std::size_t frame) noexcept {
    const std::size_t frames = clip.frames();
    if (frame >= frames) {
        // Past the end a looping clip wraps round and others read as silence; the empty-clip test
        // also keeps the modulo from dividing by zero.
        if (!request.loop || frames == 0) return 0.0f;
        frame %= frames;
    }
    if (request.channel == SpectrumRequest::all_channels) return clip.mono_sample(frame);
    if (request.channel < 0 || request.channel >= clip.channels()) return 0.0f;
    return clip.sample(frame, request.channel);
}

}  // namespace

void clip_spectrum(const AudioClip& clip, const SpectrumRequest& request, std::span<float, spectrum_bins> out) noexcept {
    std::array<std::complex<float>, spectrum_window> data;
    for (std::size_t i = 0; i < spectrum_window; ++i) data[i] = window_sample(clip, request, request.start_frame + i);
    fft_in_place(data);
    for (std::size_t k = 0; k < spectrum_bins; ++k) out[k] = std::abs(data[k]) / static_cast<float>(spectrum_window);
}

std::array<float, spectrum_bins> clip_spectrum(const AudioClip& clip, const SpectrumRequest& request) {
    std::array<float, spectrum_bins> out;
    clip_spectrum(clip, request, out);
    return out;
}

std::size_t spectrum_bin_of(double frequency, int sample_rate) noexcept {
    if (sample_rate <= 0 || !(frequency > 0)) return 0;
    const double bin = std::round(frequency * static_cast<double>(spectrum_window) / sample_rate);
    // Capped while still a double, because converting a huge value to an integer first would be
    // undefined.
    return static_cast<std::size_t>(std::min(bin, static_cast<double>(spectrum_bins - 1)));
}

}  // namespace engine
