#pragma once
// Audio clips: decoded sound held in memory as interleaved float samples in [-1, 1].
// Decoders read WAV (8/16/24/32-bit integer PCM and 32-bit float, mono or stereo) and Ogg Vorbis
// (libvorbisfile) from bytes; a file that cannot be decoded gives null and one logged error.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/files/asset_loader.h"

namespace engine {

class AudioClip {
  public:
    static constexpr int max_channels = 2;
    static constexpr int max_sample_rate = 384000;

    // A silent clip to be filled by the caller (generated tones, microphone capture). Channels are
    // clamped to 1..max_channels and the rate to 1..max_sample_rate.
    static std::shared_ptr<AudioClip> create(std::string name, std::size_t frames, int channels,
                                             int sample_rate);

    [[nodiscard]] const std::string& name() const noexcept { return m_name; }
    [[nodiscard]] int sample_rate() const noexcept { return m_sample_rate; }
    [[nodiscard]] int channels() const noexcept { return m_channels; }
    [[nodiscard]] std::size_t frames() const noexcept {
        return m_samples.size() / static_cast<std::size_t>(m_channels);
    }
    // Seconds.
    [[nodiscard]] double length() const noexcept { return static_cast<double>(frames()) / m_sample_rate; }

    // Interleaved: frame f, channel c is samples()[f * channels() + c].
    [[nodiscard]] std::span<const float> samples() const noexcept { return m_samples; }
    [[nodiscard]] std::span<float> samples() noexcept { return m_samples; }
    [[nodiscard]] float sample(std::size_t frame, int channel) const noexcept {
        return m_samples[frame * static_cast<std::size_t>(m_channels) + static_cast<std::size_t>(channel)];
    }
    // The frame's channels averaged.
    [[nodiscard]] float mono_sample(std::size_t frame) const noexcept;

    // Endings .ogg and .wav, tried in that order; the clip is named after the file.
    static const AssetLoader<AudioClip>& asset_loader();

    AudioClip(std::string name, int channels, int sample_rate, std::vector<float> samples);

  private:
    std::string m_name;
    int m_channels;
    int m_sample_rate;
    std::vector<float> m_samples;
};

namespace detail {
// Decoded samples are clamped to [-1, 1]; NaN and infinities, which would poison every mix they
// reach, become silence.
inline float clean_sample(float v) noexcept {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}
}  // namespace detail

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Picks the decoder by the bytes' signature ("RIFF....WAVE" or "OggS"); the name is kept on the clip
// and used in error lines.
[[nodiscard]] AudioClipPtr decode_audio_clip(std::span<const std::uint8_t> bytes, std::string name);
[[nodiscard]] AudioClipPtr decode_wav(std::span<const std::uint8_t> bytes, std::string name);
[[nodiscard]] AudioClipPtr decode_ogg_vorbis(std::span<const std::uint8_t> bytes, std::string name);

}  // namespace engine
