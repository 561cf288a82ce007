#pragma once
// The software mixer behind every audio source: playing voices are resampled (linear
// interpolation), scaled, panned and summed into stereo float frames.
//
// The desktop sound device calls render() from its own thread and the headless null output calls
// advance(); both run the same stepping, so positions and ends agree. Every member locks, so the main
// thread can start, change and stop voices while the device renders.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct VoiceSettings {
    float volume = 1;        // linear gain, negative reads as 0
    float pitch = 1;         // playback speed (2 = an octave up, in half the time); <= 0 holds the voice
    bool loop = false;       // wraps at the clip's end instead of ending
    bool mute = false;       // silent, but keeps its place in time
    bool paused = false;     // silent and holding its place
    float pan = 0;           // stereo balance, -1 left .. 1 right
    float spatial_gain = 1;  // distance attenuation the source computes from its spatial blend
};

// 0 is never a voice.
using VoiceId = std::uint64_t;

class Mixer {
  public:
    static constexpr int default_output_rate = 48000;

    explicit Mixer(int output_rate = default_output_rate);

    [[nodiscard]] int output_rate() const noexcept { return m_output_rate; }

    // Starts a voice at a position in clip frames; 0 without a clip.
    VoiceId play(AudioClipPtr clip, const VoiceSettings& settings, double start_frame = 0);
    // These answer false (or empty) for a voice that ended or was stopped.
    bool set_settings(VoiceId id, const VoiceSettings& settings);
    bool seek(VoiceId id, double clip_frame);
    [[nodiscard]] std::optional<double> position(VoiceId id) const;
    bool stop(VoiceId id);
    void stop_all();
    [[nodiscard]] bool is_playing(VoiceId id) const;
    [[nodiscard]] std::size_t voice_count() const;

    void set_master_volume(float volume);
    [[nodiscard]] float master_volume() const;

    // Overwrites out (interleaved stereo, out.size() / 2 frames) with the mix, clipped to [-1, 1].
    void render(std::span<float> out);
    // Steps every voice by that many output frames without producing sound.
    void advance(std::size_t frames);

    // Voices that reached their clip's end (not looping) since the last call, in the order they
    // ended; stopped voices are not reported.
    [[nodiscard]] std::vector<VoiceId> take_ended();

  private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        VoiceSettings settings;
        double position;  // in clip frames, fractional between two samples
    };

    // out may be null (advance). Called with the lock held.
    void mix(float* out, std::size_t frames);
    // Returns true when the voice reached its end.
    bool mix_voice(Voice& voice, float* out, std::size_t frames) const;
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;

    const int m_output_rate;
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<VoiceId> m_ended;
    VoiceId m_next_id = 1;
    float m_master_volume = 1;
};

}  // namespace engine
