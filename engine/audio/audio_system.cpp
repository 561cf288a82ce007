#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A frame longer than this (a debugger stop, a stalled runner) moves sound on by this much only.
constexpr double kMaxStepSeconds = 10.0;

}  // namespace

AudioSystem::AudioSystem() : m_null_output(m_mixer) {}

AudioSystem& audio() {
    // Never destroyed: a sound device callback may still render while the process exits.
    static auto* system = new AudioSystem();
    return *system;
}

void register_audio_components() {
    ComponentRegistry::add<AudioSource>();
    ComponentRegistry::add<AudioListener>();
}

void AudioSystem::join_run() {
    if (m_joined) return;
    m_joined = true;
    Engine& engine = Engine::current();
    m_last_real_time = engine.time().real_time_since_startup();
    engine.add_hook(FramePhase::Render, [this] { step(); });
    on_run_reset([this] { reset(); });
}

void AudioSystem::reset() {
    m_mixer.stop_all();
    (void)m_mixer.take_ended();
    m_mixer.set_master_volume(1);
    m_null_output.reset();
    // The run's objects are gone by now; whatever is left is not in any scene of the next run.
    m_sources.clear();
    m_listeners.clear();
    m_joined = false;
    m_warned_no_listener = false;
}

void AudioSystem::step() {
    const double now = Engine::current().time().real_time_since_startup();
    const double elapsed = std::isfinite(now - m_last_real_time) ? std::clamp(now - m_last_real_time, 0.0, kMaxStepSeconds) : 0.0;
    m_last_real_time = now;
    if (!m_device_output) m_null_output.advance(elapsed);

    const std::vector<VoiceId> ended = m_mixer.take_ended();
    if (!ended.empty()) {
        for (AudioSource* source : m_sources) source->voices_ended(ended);
    }
    for (AudioSource* source : m_sources) {
        if (source->m_temporary && !source->has_voices()) {
            source->m_temporary = false;
            destroy(&source->object());
        }
    }
    if (!listener() && !m_warned_no_listener) {
        const bool spatial_playing = std::any_of(m_sources.begin(), m_sources.end(), [](const AudioSource* s) {
            return s->spatial_blend() > 0 && s->has_voices();
        });
        if (spatial_playing) {
            m_warned_no_listener = true;
            log_warning("AudioSystem: no audio listener is enabled; spatial sources play as 2D sound");
        }
    }
    for (AudioSource* source : m_sources) source->apply();
}

void AudioSystem::add_source(AudioSource& source) {
    join_run();
    m_sources.push_back(&source);
}

void AudioSystem::remove_source(AudioSource& source) { std::erase(m_sources, &source); }

void AudioSystem::add_listener(AudioListener& listener) {
    join_run();
    std::erase(m_listeners, &listener);
    m_listeners.push_back(&listener);
    if (m_listeners.size() == 2) {
        log_warningf("AudioSystem: {} audio listeners are enabled; \"{}\" is the one heard", m_listeners.size(),
                     listener.name());
    }
}

void AudioSystem::remove_listener(AudioListener& listener) { std::erase(m_listeners, &listener); }

}  // namespace engine
