/*
 * Plays one main clip and any number of overlapping one-shots as voices of the audio system's
 * mixer. The source keeps only voice ids, with 0 meaning no main voice. Playback setters store a
 * checked value and call apply(), which recomputes the spatial mix and sends fresh settings to the
 * live voices. voices_ended() takes the ids that have finished and drops them here. m_start_time
 * holds the position for the next play() while no main voice exists.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3;

bool contains(std::span<const VoiceId> ids, VoiceId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A finite value clamped into range; anything else keeps `fallback`.
float checked(float value, float lo, float hi, float fallback) {
    return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

}  // namespace

// Registration happens in awake(), so a source destroyed before that has nothing to remove.
AudioSource::~AudioSource() {
    stop_voices();
    if (m_registered) audio().remove_source(*this);
}

void AudioSource::describe(Fields& f) {
    f.add("clip", &AudioSource::m_clip_path);
    f.add("volume", &AudioSource::m_volume);
    f.add("pitch", &AudioSource::m_pitch);
    f.add("loop", &AudioSource::m_loop);
    f.add("mute", &AudioSource::m_mute);
    f.add("play_on_awake", &AudioSource::m_play_on_awake);
    f.add("spatial_blend", &AudioSource::m_spatial_blend);
    f.add("min_distance", &AudioSource::m_min_distance);
    f.add("max_distance", &AudioSource::m_max_distance);
}

void AudioSource::describe_methods(Methods& m) {
    m.add("Play", &AudioSource::play);
    m.add("Stop", &AudioSource::stop);
    m.add("Pause", &AudioSource::pause);
    m.add("UnPause", &AudioSource::unpause);
}

void AudioSource::awake() {
    // Described fields are filled without passing through the setters, so their ranges are
    // enforced here, before the audio system learns of the source.
    sanitize();
    if (!m_clip && !m_clip_path.empty()) m_clip = load_referenced<AudioClip>(object(), m_clip_path);
    m_registered = true;
    audio().add_source(*this);
}

void AudioSource::on_enable() {
    if (m_play_on_awake && m_clip) play();
}

void AudioSource::on_disable() {
    stop();
}

// Non-finite values fall back to the defaults, whereas the setters keep the current value. A pitch
// of 5 becomes 3; a NaN pitch becomes default_pitch.
void AudioSource::sanitize() {
    m_volume = checked(m_volume, 0, 1, default_volume);
    m_pitch = checked(m_pitch, -kMaxPitch, kMaxPitch, default_pitch);
    m_spatial_blend = checked(m_spatial_blend, 0, 1, default_spatial_blend);
    m_min_distance = checked(m_min_distance, 0, INFINITY, default_min_distance);
    m_max_distance = checked(m_max_distance, 0, INFINITY, default_max_distance);
}

// Stops the main voice only; one-shots play on. The start time is reset because it was a position
// in the old clip.
void AudioSource::replace_clip(AudioClipPtr clip) {
    if (m_voice != 0) audio().mixer().stop(m_voice);
    m_voice = 0;
    m_start_time = 0;
    m_clip = std::move(clip);
}

void AudioSource::set_clip(AudioClipPtr clip) {
    replace_clip(std::move(clip));
    m_clip_path.clear();
}

void AudioSource::set_clip_path(std::string path) {
    // Must come before the move below, which empties `path`.
    replace_clip(load_referenced<AudioClip>(object(), path));
    m_clip_path = std::move(path);
}

void AudioSource::set_volume(float volume) {
    m_volume = checked(volume, 0, 1, m_volume);
    apply();
}

void AudioSource::set_pitch(float pitch) {
    m_pitch = checked(pitch, -kMaxPitch, kMaxPitch, m_pitch);
    apply();
}

void AudioSource::set_loop(bool loop) {
    m_loop = loop;
    apply();
}

void AudioSource::set_mute(bool mute) {
    m_mute = mute;
    apply();
}

void AudioSource::set_spatial_blend(float blend) {
    m_spatial_blend = checked(blend, 0, 1, m_spatial_blend);
    apply();
}

void AudioSource::set_min_distance(float distance) {
    m_min_distance = checked(distance, 0, INFINITY, m_min_distance);
    apply();
}

void AudioSource::set_max_distance(float distance) {
    m_max_distance = checked(distance, 0, INFINITY, m_max_distance);
    apply();
}

bool AudioSource::can_play(const char* what) const {
    if (is_active_and_enabled()) return true;
    log_warningf("AudioSource on \"{}\": cannot {} while disabled or inactive", name(), what);
    return false;
}

void AudioSource::play() {
    // The enabled check runs first, so a disabled source warns even when it has no clip.
    if (!can_play("play") || !m_clip) return;
    Mixer& mixer = audio().mixer();
    if (m_voice != 0) mixer.stop(m_voice);
    // Cleared before settings() is called, which copies the flag; otherwise the new voice would
    // start paused. update_spatial() comes first for the same reason: settings() reads m_spatial.
    m_paused = false;
    update_spatial();
    // The mixer takes the start in frames: 0.5 s of a 44100 Hz clip is 22050.
    m_voice = mixer.play(m_clip, settings(1, m_loop), m_start_time * m_clip->sample_rate());
    m_start_time = 0;
    // One-shots held by a pause go on with the clip.
    apply();
}

void AudioSource::stop() {
    stop_voices();
    m_paused = false;
    m_start_time = 0;
}

void AudioSource::stop_voices() {
    Mixer& mixer = audio().mixer();
    if (m_voice != 0) mixer.stop(m_voice);
    for (const OneShot& shot : m_one_shots) mixer.stop(shot.voice);
    m_voice = 0;
    m_one_shots.clear();
}

void AudioSource::pause() {
    // With no voices there is nothing to hold, and a flag left set would make the next one-shot
    // start paused.
    if (m_paused || !has_voices()) return;
    m_paused = true;
    apply();
}

void AudioSource::unpause() {
    if (!m_paused) return;
    m_paused = false;
    apply();
}

void AudioSource::play_one_shot(AudioClipPtr clip, float volume_scale) {
    if (!can_play("play a one-shot") || !clip) return;
    // Negative scales become silence and non-finite ones 1. There is no upper limit: scale 2 at
    // volume 0.5 plays at 1.
    const float scale = std::isfinite(volume_scale) ? std::max(0.0f, volume_scale) : 1.0f;
    update_spatial();
    // On a paused source the new one-shot is held too, until unpause() or play().
    const VoiceId voice = audio().mixer().play(std::move(clip), settings(scale, false));
    // The scale is kept so that apply() can work out this voice's volume again when the source's
    // volume changes.
    m_one_shots.push_back({voice, scale});
}

bool AudioSource::is_playing() const {
    if (m_paused) return false;
    const Mixer& mixer = audio().mixer();
    if (m_voice != 0 && mixer.is_playing(m_voice)) return true;
    return std::any_of(m_one_shots.begin(), m_one_shots.end(),
                       [&](const OneShot& s) { return mixer.is_playing(s.voice); });
}

double AudioSource::time() const {
    if (m_voice == 0) return m_start_time;
    const auto position = audio().mixer().position(m_voice);
    // A voice that ended since the last frame step reads as stopped.
    return position && m_clip ? *position / m_clip->sample_rate() : 0.0;
}

void AudioSource::set_time(double seconds) {
    double t = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    if (m_clip) t = std::min(t, m_clip->length());
    // If the mixer refuses the seek, the voice is given up and the time is kept for the next
    // play().
    if (m_voice != 0 && m_clip && audio().mixer().seek(m_voice, t * m_clip->sample_rate())) return;
    m_voice = 0;
    m_start_time = t;
}

void AudioSource::get_spectrum_data(std::span<float, spectrum_bins> out, int channel) const {
    std::fill(out.begin(), out.end(), 0.0f);
    if (m_voice == 0 || m_paused || m_mute || !m_clip) return;
    const auto position = audio().mixer().position(m_voice);
    if (!position) return;
    // Analyses the clip at the playing frame, not the mixed output: volume is applied below, while
    // pan and distance gain have no effect.
    clip_spectrum(*m_clip, {static_cast<std::size_t>(*position), channel, m_loop}, out);
    for (float& bin : out) bin *= m_volume;
}

VoiceSettings AudioSource::settings(float volume_scale, bool loop) const {
    VoiceSettings s;
    s.volume = m_volume * volume_scale;
    s.pitch = m_pitch;
    s.loop = loop;
    s.mute = m_mute;
    s.paused = m_paused;
    s.pan = m_spatial.pan;
    s.spatial_gain = m_spatial.gain;
    return s;
}

void AudioSource::update_spatial() {
    // Reset first, so that a source with no blend or no listener gets the default mix and not the
    // last one computed.
    m_spatial = {};
    if (m_spatial_blend <= 0) return;
    const AudioListener* listener = audio().listener();
    if (!listener) return;
    const Transform& ear = listener->transform();
    m_spatial = spatial_mix(transform().position(), ear.position(), ear.right(),
                            {m_spatial_blend, m_min_distance, m_max_distance});
}

void AudioSource::apply() {
    update_spatial();
    if (!has_voices()) return;
    Mixer& mixer = audio().mixer();
    if (m_voice != 0) mixer.set_settings(m_voice, settings(1, m_loop));
    for (const OneShot& shot : m_one_shots)
        mixer.set_settings(shot.voice, settings(shot.volume_scale, false));
}

// Ids that are not this source's are ignored, so one list can serve many sources.
void AudioSource::voices_ended(std::span<const VoiceId> ended) {
    if (m_voice != 0 && contains(ended, m_voice)) {
        m_voice = 0;
        m_start_time = 0;
    }
    std::erase_if(m_one_shots, [&](const OneShot& s) { return contains(ended, s.voice); });
    // A pause ends with the last voice, so that later one-shots do not start held.
    if (!has_voices()) m_paused = false;
}

Ref<AudioSource> play_clip_at_point(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) return {};
    SceneObject& holder = create_object("One shot audio");
    // Position, blend and volume are all set before play(), so the voice starts with the right
    // spatial mix.
    holder.transform().set_position(position);
    auto& source = holder.add_component<AudioSource>();
    source.m_temporary = true;
    source.set_clip(std::move(clip));
    source.set_spatial_blend(1);
    source.set_volume(volume);
    source.play();
    return source.ref();
}

}  // namespace engine
