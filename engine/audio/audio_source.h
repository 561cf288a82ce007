#pragma once
// AudioSource: plays a clip from its object, as plain 2D sound or placed in the world (spatial
// blend), through the audio system's mixer. Sources are added at run time or come from scene files
// (fields below); the audio system knows every live one and recomputes its spatial mix each frame.
//
// A source plays while its component is active and enabled: play() on a disabled or inactive
// source does nothing (with a warning), disabling stops it, and enabling plays the clip from the
// start when play_on_awake is set. A source stops by itself at its clip's end unless looping.
// play_one_shot layers further clips over the main one; they share the source's settings and stop
// with stop(), but time(), set_time() and the spectrum follow the main clip only.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/frequency_bins.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spatial.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {

class AudioSource final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "AudioSource";

    AudioSource() = default;
    ~AudioSource() override;

    // clip (a built-in resource path), volume, pitch, loop, mute, play_on_awake, spatial_blend,
    // min_distance, max_distance.
    static void describe(Fields& f);
    // "Play", "Stop", "Pause", "UnPause".
    static void describe_methods(Methods& m);

    [[nodiscard]] const AudioClipPtr& clip() const { return m_clip; }
    // Stops what the main clip was playing (one-shots go on). A clip set here has no resource path,
    // so a copy made by instantiate starts without it.
    void set_clip(AudioClipPtr clip);
    // The resource path the clip came from; empty for clips set in code.
    [[nodiscard]] const std::string& clip_path() const { return m_clip_path; }
    // Loads the clip from the built-in resources; a missing clip is logged and leaves none.
    void set_clip_path(std::string path);

    [[nodiscard]] float volume() const { return m_volume; }
    void set_volume(float volume);  // clamped to 0..1
    [[nodiscard]] float pitch() const { return m_pitch; }
    void set_pitch(float pitch);  // clamped to -3..3; at 0 or below the sound holds still
    [[nodiscard]] bool loop() const { return m_loop; }
    void set_loop(bool loop);
    [[nodiscard]] bool mute() const { return m_mute; }
    void set_mute(bool mute);
    [[nodiscard]] bool play_on_awake() const { return m_play_on_awake; }
    void set_play_on_awake(bool play) { m_play_on_awake = play; }
    [[nodiscard]] float spatial_blend() const { return m_spatial_blend; }
    void set_spatial_blend(float blend);  // clamped to 0..1
    [[nodiscard]] float min_distance() const { return m_min_distance; }
    void set_min_distance(float distance);  // 0 or more
    [[nodiscard]] float max_distance() const { return m_max_distance; }
    void set_max_distance(float distance);  // 0 or more

    // Plays the clip from time() (0 unless set_time was called since the last stop); a clip that
    // was playing or paused starts over.
    void play();
    // Stops the clip and every one-shot; time() goes back to 0.
    void stop();
    // pause keeps the place of the clip and the one-shots; unpause goes on from there.
    void pause();
    void unpause();
    [[nodiscard]] bool is_paused() const { return m_paused; }
    // Plays another clip once over the main one, at volume() x volume_scale.
    void play_one_shot(AudioClipPtr clip, float volume_scale = 1);

    // True while the clip or a one-shot plays (not while paused).
    [[nodiscard]] bool is_playing() const;
    // Seconds into the main clip; while stopped, where play() will start.
    [[nodiscard]] double time() const;
    void set_time(double seconds);  // clamped to 0..clip length

    // 256 bins of what the main clip plays at its play position (see frequency_bins.h), scaled by the
    // volume. Zero while stopped, paused or muted. channel: 0 or 1, or all mixed to mono.
    void get_spectrum_data(std::span<float, spectrum_bins> out,
                           int channel = SpectrumRequest::all_channels) const;

    // The spatial mix the last frame step (or the last change) gave this source.
    [[nodiscard]] SpatialMix spatial() const { return m_spatial; }

    [[nodiscard]] Ref<AudioSource> ref() { return Ref<AudioSource>(this); }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

  private:
    friend class AudioSystem;
    friend Ref<AudioSource> play_clip_at_point(AudioClipPtr clip, Vec3 position, float volume);

    struct OneShot {
        VoiceId voice;
        float volume_scale;
    };

    // Recomputes the spatial mix and hands the settings to the mixer.
    void apply();
    void update_spatial();
    [[nodiscard]] VoiceSettings settings(float volume_scale, bool loop) const;
    void replace_clip(AudioClipPtr clip);
    // The mixer has finished these voices (called by the frame step).
    void voices_ended(std::span<const VoiceId> ended);
    [[nodiscard]] bool has_voices() const { return m_voice != 0 || !m_one_shots.empty(); }
    void stop_voices();
    // Repairs values that a scene file set directly (not a number, out of range).
    void sanitize();
    [[nodiscard]] bool can_play(const char* what) const;

    static constexpr float default_volume = 1;
    static constexpr float default_pitch = 1;
    static constexpr float default_spatial_blend = 0;
    static constexpr float default_min_distance = 1;
    static constexpr float default_max_distance = 500;

    // Fields.
    std::string m_clip_path;
    float m_volume = default_volume;
    float m_pitch = default_pitch;
    bool m_loop = false;
    bool m_mute = false;
    bool m_play_on_awake = true;
    float m_spatial_blend = default_spatial_blend;
    float m_min_distance = default_min_distance;
    float m_max_distance = default_max_distance;

    AudioClipPtr m_clip;
    VoiceId m_voice = 0;      // the main clip's voice; 0 when stopped
    double m_start_time = 0;  // seconds: where play() starts
    bool m_paused = false;
    bool m_registered = false;
    bool m_temporary = false;  // a play_clip_at_point object: goes when its sound ends
    std::vector<OneShot> m_one_shots;
    SpatialMix m_spatial;
};

// Plays a clip once at a world position, fully spatial, on a new object "One shot audio" in the
// active scene that destroys itself when the clip has played. Empty without a clip.
Ref<AudioSource> play_clip_at_point(AudioClipPtr clip, Vec3 position, float volume = 1);

}  // namespace engine
