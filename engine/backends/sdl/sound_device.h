#pragma once
// The sound device: SDL plays the engine's mixer (audio().mixer()) at its output rate in stereo
// float, converting for the hardware, and the audio system stops advancing the mixer itself while
// the device is open. Without a device the game runs silent on the null output, after one line
// saying why.

#include <SDL2/SDL_audio.h>

namespace engine {

class SoundDevice {
  public:
    SoundDevice();  // opens the device, or logs why not
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    [[nodiscard]] bool is_open() const { return m_device != 0; }

  private:
    SDL_AudioDeviceID m_device = 0;
};

}  // namespace engine
