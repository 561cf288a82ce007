/*
 * Builds clips from raw samples and from encoded bytes. decode_audio_clip looks at the leading
 * signature and hands the bytes to the WAV or Ogg decoder; the asset loader ends in that same
 * call, so the file ending does not choose the format. The constructor fixes the clip's shape, and
 * the sample indexing relies on it.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace engine {

// Clamping to at least one channel keeps the modulo below from dividing by zero. Five samples in
// stereo become four.
AudioClip::AudioClip(std::string name, int channels, int sample_rate, std::vector<float> samples)
    : m_name(std::move(name)),
      m_channels(std::clamp(channels, 1, max_channels)),
      m_sample_rate(std::clamp(sample_rate, 1, max_sample_rate)),
      m_samples(std::move(samples)) {
    // A sample vector that does not hold whole frames loses its partial last frame.
    m_samples.resize(m_samples.size() - m_samples.size() % static_cast<std::size_t>(m_channels));
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::size_t frames, int channels,
                                             int sample_rate) {
    // Clamped here as well because the buffer is sized before the constructor runs: 10 frames of 7
    // channels make 20 samples.
    const int ch = std::clamp(channels, 1, max_channels);
    return std::make_shared<AudioClip>(std::move(name), ch, sample_rate,
                                       std::vector<float>(frames * static_cast<std::size_t>(ch), 0.0f));
}

// The frame must be below frames(); nothing checks it.
float AudioClip::mono_sample(std::size_t frame) const noexcept {
    if (m_channels == 1) return m_samples[frame];
    const float* f = &m_samples[frame * static_cast<std::size_t>(m_channels)];
    float sum = 0;
    for (int c = 0; c < m_channels; ++c) sum += f[c];
    return sum / static_cast<float>(m_channels);
}

const AssetLoader<AudioClip>& AudioClip::asset_loader() {
    static const AssetLoader<AudioClip> loader{
        "audio clip", {".ogg", ".wav"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return decode_audio_clip(bytes, std::string(source.name));
        }};
    return loader;
}

AudioClipPtr decode_audio_clip(std::span<const std::uint8_t> bytes, std::string name) {
    // The length test comes first, so short or empty input simply fails to match.
    auto starts_with = [&](std::size_t at, const char* tag) {
        return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
    };
    if (starts_with(0, "RIFF") && starts_with(8, "WAVE")) return decode_wav(bytes, std::move(name));
    if (starts_with(0, "OggS")) return decode_ogg_vorbis(bytes, std::move(name));
    log_errorf("audio clip \"{}\": neither a WAV nor an Ogg Vorbis file", name);
    return nullptr;
}

}  // namespace engine
