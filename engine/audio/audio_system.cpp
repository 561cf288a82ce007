/*
 * Ties the sources and listeners of one run to a mixer that outlives it. Components add and remove
 * themselves in two lists of plain pointers, which the system does not own. Once a frame the
 * render hook calls step(), which advances playback, hands out ended voices, retires temporary
 * objects and then pushes each source's settings to the mixer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A frame longer than this (a debugger stop, a stalled runner) moves sound on by this much only.
constexpr double kMaxStepSeconds = 10.0;

}  // namespace

// Never destroyed: a sound device callback may still render while the process exits.
Mixer& AudioSystem::process_mixer() {
    static auto* mixer = new Mixer();
    return *mixer;
}

// Starting from the present time keeps the first step from playing all the time since start-up at
// once.
AudioSystem::AudioSystem()
    : m_mixer(process_mixer()),
      m_null_output(m_mixer),
      m_last_real_time(Engine::current().time().real_time_since_startup()) {}

AudioSystem::~AudioSystem() {
    // The run's sounds end with it; the next run starts at full volume.
    m_mixer.stop_all();
    (void)m_mixer.take_ended();
    // The mixer carries its state into the next run, so the ended voices are drained above and the
    // volume is reset here.
    m_mixer.set_master_volume(1);
}

namespace {
RunLocal<AudioSystem> g_audio(RunOrder::audio, [](AudioSystem& system) {
    Engine::current().add_hook(
        FramePhase::Render, [&system] { system.step(); }, RunOrder::audio);
});
}  // namespace

AudioSystem& audio() {
    return g_audio.get();
}

void register_audio_components() {
    ComponentRegistry::add<AudioSource>();
    ComponentRegistry::add<AudioListener>();
}

void AudioSystem::step() {
    const double now = Engine::current().time().real_time_since_startup();
    // A clock that runs backwards or is not finite counts as 0, and a 60 s stall moves sound on by
    // 10 s. Advancing comes before take_ended() so that voices finishing in this frame are handled
    // in it.
    const double elapsed = std::isfinite(now - m_last_real_time)
                               ? std::clamp(now - m_last_real_time, 0.0, kMaxStepSeconds)
                               : 0.0;
    m_last_real_time = now;
    if (!m_device_output) m_null_output.advance(elapsed);

    const std::vector<VoiceId> ended = m_mixer.take_ended();
    if (!ended.empty()) {
        for (AudioSource* source : m_sources) source->voices_ended(ended);
    }
    for (AudioSource* source : m_sources) {
        if (source->m_temporary && !source->has_voices()) {
            // Cleared first so that later frames do not ask for the destruction again. The object
            // goes at the frame end, so the list does not change under this loop.
            source->m_temporary = false;
            destroy(&source->object());
        }
    }
    if (!listener() && !m_warned_no_listener) {
        const bool spatial_playing =
            std::any_of(m_sources.begin(), m_sources.end(),
                        [](const AudioSource* s) { return s->spatial_blend() > 0 && s->has_voices(); });
        if (spatial_playing) {
            m_warned_no_listener = true;
            log_warning("AudioSystem: no audio listener is enabled; spatial sources play as 2D sound");
        }
    }
    for (AudioSource* source : m_sources) source->apply();
}

void AudioSystem::add_source(AudioSource& source) {
    m_sources.push_back(&source);
}

void AudioSystem::remove_source(AudioSource& source) {
    std::erase(m_sources, &source);
}

void AudioSystem::add_listener(AudioListener& listener) {
    // Erasing first moves a listener that is already listed to the back, the place listener()
    // reads, instead of listing it twice.
    std::erase(m_listeners, &listener);
    m_listeners.push_back(&listener);
    if (m_listeners.size() == 2) {
        log_warningf("AudioSystem: {} audio listeners are enabled; \"{}\" is the one heard",
                     m_listeners.size(), listener.name());
    }
}

void AudioSystem::remove_listener(AudioListener& listener) {
    std::erase(m_listeners, &listener);
}

}  // namespace engine
