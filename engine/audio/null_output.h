#pragma once
// The headless sound device: no sound, but the mixer's voices move on with time, so sources play,
// loop and end exactly as they would through a real device.

#include "engine/audio/mixer.h"

namespace engine {

class NullAudioOutput {
  public:
    explicit NullAudioOutput(Mixer& mixer) : m_mixer(mixer) {}

    // Advances by whole output frames; the fraction of a frame left over is carried to the next call.
    void advance(double seconds);

  private:
    Mixer& m_mixer;
    double m_pending_frames = 0;  // part of a frame not yet stepped
};

}  // namespace engine
