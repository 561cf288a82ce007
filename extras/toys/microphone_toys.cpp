/*
 * Sets up looping sound sources from start: one toy feeds a source already on its object from a
 * live recording, the other adds a source and configures it once.
 */
#include "extras/toys/microphone_toys.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

void SetupMicrophone::start() {
    start_task(listen());
}

// A coroutine, so the wait for the first recorded samples spreads over frames instead of blocking
// start.
engine::Task SetupMicrophone::listen() {
    auto* source = object().get_component<engine::AudioSource>();
    engine::Microphone& mic = engine::microphone();
    if (!source || !mic.has_device()) {
        engine::logf("SetupMicrophone: {}", source ? "no microphone; nothing plays" : "no audio source");
        co_return;
    }
    const std::string device = mic.devices().front();
    engine::AudioClipPtr clip = mic.start(device, true, loop_seconds, engine::audio().mixer().output_rate());
    if (!clip) co_return;
    // Attached while still empty; playback waits until the recording position leaves 0.
    source->set_clip(clip);
    while (engine::microphone().position(device) == 0) co_await engine::next_frame();
    source->play();
}

void sound_test::describe(engine::Fields& f) {
    f.add("m_clip", &sound_test::m_clip);
    f.add("m_pitch", &sound_test::m_pitch);
}

void sound_test::start() {
    tempSource = &object().add_component<engine::AudioSource>();
    tempSource->set_loop(true);
    tempSource->set_clip_path(m_clip);
    tempSource->set_volume(1);
    tempSource->play();
    // Read once here, so changing `m_pitch` afterwards does not reach the source.
    tempSource->set_pitch(m_pitch);
}
