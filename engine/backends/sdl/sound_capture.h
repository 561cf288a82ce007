#pragma once
// The machine's microphones through SDL's audio capture, as the engine's capture input
// (engine/audio/capture_input.h): one device open at a time, mono float at the asked rate (SDL
// converts from what the hardware gives). SDL's dummy driver makes up a silent input, so it counts as
// no microphone. The device thread appends to a buffer that take() empties on the main thread.

#include <mutex>
#include <vector>

#include <SDL2/SDL_audio.h>

#include "engine/audio/capture_input.h"

namespace engine {

class SoundCapture final : public CaptureInput {
  public:
    // Holds at most this many seconds that nobody took (a stalled game loses the oldest).
    static constexpr int max_pending_seconds = 2;

    SoundCapture();  // starts SDL's audio, or logs why not
    ~SoundCapture() override;
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    [[nodiscard]] std::vector<std::string> devices() override;
    bool open(const std::string& device, int rate) override;
    void close() override;
    void take(std::vector<float>& out) override;

  private:
    static void captured(void* self, Uint8* stream, int bytes);

    bool m_audio = false;
    SDL_AudioDeviceID m_device = 0;
    std::size_t m_max_pending = 0;
    std::mutex m_mutex;
    std::vector<float> m_pending;
};

}  // namespace engine
