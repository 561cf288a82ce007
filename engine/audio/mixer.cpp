/*
 * Mixes the voices of one list into stereo frames. Public calls that touch the list take the mutex
 * and then use find() and mix(), which must not lock, as one thread can't take this mutex twice.
 * render() and advance() share mix(), which steps each voice with mix_voice(), drops the ended
 * ones and notes their ids. Those ids pile up until take_ended() is called.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// The lower bound of 1 matters because mix_voice() divides by this rate.
Mixer::Mixer(int output_rate) : m_output_rate(std::clamp(output_rate, 1, AudioClip::max_sample_rate)) {}

VoiceId Mixer::play(AudioClipPtr clip, const VoiceSettings& settings, double start_frame) {
    if (!clip) return 0;
    std::lock_guard lock(m_mutex);
    const VoiceId id = m_next_id++;
    // With 0.0 as the first argument, std::max also turns NaN into 0.
    m_voices.push_back(Voice{id, std::move(clip), settings, std::max(0.0, start_frame)});
    return id;
}

// The pointer is good only until the list next changes, so it must not outlive the caller's lock.
Mixer::Voice* Mixer::find(VoiceId id) {
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [id](const Voice& v) { return v.id == id; });
    return it == m_voices.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    return const_cast<Mixer*>(this)->find(id);
}

bool Mixer::set_settings(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(m_mutex);
    Voice* v = find(id);
    if (v) v->settings = settings;
    return v != nullptr;
}

bool Mixer::seek(VoiceId id, double clip_frame) {
    std::lock_guard lock(m_mutex);
    Voice* v = find(id);
    // There is no upper limit: a place past the end makes the voice end or wrap once it is next
    // stepped.
    if (v) v->position = std::isfinite(clip_frame) ? std::max(0.0, clip_frame) : 0.0;
    return v != nullptr;
}

std::optional<double> Mixer::position(VoiceId id) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = find(id);
    return v ? std::optional(v->position) : std::nullopt;
}

bool Mixer::stop(VoiceId id) {
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_voices, [id](const Voice& v) { return v.id == id; }) > 0;
}

void Mixer::stop_all() {
    std::lock_guard lock(m_mutex);
    m_voices.clear();
}

bool Mixer::is_playing(VoiceId id) const {
    std::lock_guard lock(m_mutex);
    return find(id) != nullptr;
}

std::size_t Mixer::voice_count() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void Mixer::set_master_volume(float volume) {
    std::lock_guard lock(m_mutex);
    m_master_volume = std::max(0.0f, volume);
}

float Mixer::master_volume() const {
    std::lock_guard lock(m_mutex);
    return m_master_volume;
}

void Mixer::render(std::span<float> out) {
    // Voices add to the buffer, so it has to start at zero.
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(m_mutex);
    mix(out.data(), out.size() / 2);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void Mixer::advance(std::size_t frames) {
    std::lock_guard lock(m_mutex);
    mix(nullptr, frames);
}

std::vector<VoiceId> Mixer::take_ended() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_ended, {});
}

void Mixer::mix(float* out, std::size_t frames) {
    // Ended voices leave; the others keep their order (the order voices are mixed in).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_voices.size(); ++i) {
        if (mix_voice(m_voices[i], out, frames)) {
            m_ended.push_back(m_voices[i].id);
            continue;
        }
        if (kept != i) m_voices[kept] = std::move(m_voices[i]);
        ++kept;
    }
    m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(kept), m_voices.end());
}

bool Mixer::mix_voice(Voice& voice, float* out, std::size_t frames) const {
    const AudioClip& clip = *voice.clip;
    const VoiceSettings& s = voice.settings;
    const std::size_t length = clip.frames();
    // A clip without samples has nothing to wrap around: it ends even when looping.
    if (length == 0) return true;
    // A held voice does not end, even if it stands past the clip's end; the negated test also
    // holds a NaN pitch.
    if (s.paused || !(s.pitch > 0)) return false;

    // Clip frames per output frame: pitch 2 with a 24000 clip into 48000 gives 1.
    const double step = static_cast<double>(s.pitch) * clip.sample_rate() / m_output_rate;
    const bool audible = out && !s.mute;
    const float gain =
        audible ? std::max(0.0f, s.volume) * std::max(0.0f, s.spatial_gain) * m_master_volume : 0.0f;
    const float pan = std::clamp(s.pan, -1.0f, 1.0f);
    // Pan only ever lowers one side: 0.5 halves the left and leaves the right at full gain, and 0
    // leaves both at full.
    const float gain_left = gain * std::min(1.0f, 1.0f - pan);
    const float gain_right = gain * std::min(1.0f, 1.0f + pan);
    const bool stereo = clip.channels() == 2;
    const auto channels = static_cast<std::size_t>(clip.channels());
    const float* samples = clip.samples().data();
    const auto len = static_cast<double>(length);

    for (std::size_t f = 0; f < frames; ++f) {
        // Tested before reading, as a start, a seek or the last step may have left the position
        // past the end. fmod copes with a step of several lengths: 9.5 in a clip of 4 becomes 1.5.
        if (voice.position >= len) {
            if (!s.loop) return true;
            voice.position = std::fmod(voice.position, len);
        }
        // A silent voice skips the sampling but still takes the step below; this also keeps a null
        // out from being written to.
        if (gain > 0) {
            const auto i = static_cast<std::size_t>(voice.position);
            const auto t = static_cast<float>(voice.position - static_cast<double>(i));
            // The sample after the last is the first when looping; otherwise the last one holds.
            const std::size_t j = i + 1 < length ? i + 1 : (s.loop ? 0 : i);
            const float* a = samples + i * channels;
            const float* b = samples + j * channels;
            const float left = a[0] + t * (b[0] - a[0]);
            const float right = stereo ? a[1] + t * (b[1] - a[1]) : left;
            out[2 * f] += left * gain_left;
            out[2 * f + 1] += right * gain_right;
        }
        voice.position += step;
    }
    // Reports the end in the call that reaches it: a 48000-frame clip stepped by 48000 frames ends
    // now, not at the next call.
    return !s.loop && voice.position >= len;
}

}  // namespace engine
