/*
 * Records from one microphone at a time. SDL's device thread runs captured(), which appends to
 * m_pending under m_mutex, and take() empties that buffer under the same lock. open() closes any
 * earlier device first, and a newly opened SDL device starts paused, so the buffer and its limit
 * are set before the first callback. If SDL's audio did not start, devices() is empty and open()
 * returns false.
 */
#include "engine/backends/sdl/sound_capture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>

#include "engine/log.h"

namespace engine {

SoundCapture::SoundCapture() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_warningf("microphone: no audio capture ({})", SDL_GetError());
        return;
    }
    m_audio = true;
}

SoundCapture::~SoundCapture() {
    close();
    // SDL counts starts and quits of a subsystem, so only a start that succeeded is paired with a
    // quit.
    if (m_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SoundCapture::devices() {
    if (!m_audio) return {};
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) return {};
    const int count = SDL_GetNumAudioDevices(1);
    if (count < 0) return {std::string()};  // the driver cannot list them, but has a default
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 1);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool SoundCapture::open(const std::string& device, int rate) {
    close();
    if (!m_audio) return false;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = captured;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no deviation from `want`, so captured() can read the bytes as mono
    // floats.
    m_device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (m_device == 0) {
        log_warningf("microphone: the capture device cannot be opened ({})", SDL_GetError());
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_pending.clear();
        m_max_pending = static_cast<std::size_t>(rate) * max_pending_seconds;
    }
    SDL_PauseAudioDevice(m_device, 0);
    logf("microphone: recording from {} at {} Hz", device.empty() ? "the default microphone" : device, rate);
    return true;
}

void SoundCapture::close() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for the callback to finish
    m_device = 0;
}

void SoundCapture::take(std::vector<float>& out) {
    const std::lock_guard lock(m_mutex);
    // Appends, so samples already in `out` stay in front.
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

void SoundCapture::captured(void* self, Uint8* stream, int bytes) {
    auto& capture = *static_cast<SoundCapture*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    const std::size_t count = static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(float);
    const std::lock_guard lock(capture.m_mutex);
    capture.m_pending.insert(capture.m_pending.end(), samples, samples + count);
    // At 8000 Hz the limit is 16000 samples: with 15800 waiting and 1024 arriving, the oldest 824
    // go.
    if (capture.m_pending.size() > capture.m_max_pending) {
        const std::size_t drop = capture.m_pending.size() - capture.m_max_pending;
        capture.m_pending.erase(capture.m_pending.begin(), capture.m_pending.begin() + std::ptrdiff_t(drop));
    }
}

}  // namespace engine
