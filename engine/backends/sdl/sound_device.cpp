/*
 * SDL's device thread pulls stereo float samples from the engine's mixer through render(). The
 * constructor opens the default output and tells the audio system before playback starts; the
 * destructor stops the callback before telling it the device is gone. After a failure m_device
 * stays 0.
 */
#include "engine/backends/sdl/sound_device.h"

#include <span>

#include <SDL2/SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/log.h"

namespace engine {

namespace {

void render(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        std::span<float>(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)));
}

}  // namespace

SoundDevice::SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_warningf("sound: no sound device ({}); the game runs silent", SDL_GetError());
        return;
    }
    // The mixer is never destroyed, so the device thread can hold it for as long as it runs.
    Mixer& mixer = audio().mixer();
    SDL_AudioSpec want{};
    want.freq = mixer.output_rate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = render;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        log_warningf("sound: no sound device ({}); the game runs silent", SDL_GetError());
        // The destructor returns early when m_device is 0, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Comes before the unpause, so the audio system has stopped advancing the mixer when the
    // device thread begins.
    audio().set_device_output(true);
    SDL_PauseAudioDevice(m_device, 0);
    logf("sound: {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "device",
         want.freq);
}

SoundDevice::~SoundDevice() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for the callback to finish
    audio().set_device_output(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
