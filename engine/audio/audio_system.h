#pragma once
// The audio system: the process's one Mixer, the sources and the listener of the run, and the frame
// step that keeps the mixer in line with the scene.
//
// Every frame (render phase, after late_update, when transforms are final) it
//   1. moves playback on by the frame's real time through the NullAudioOutput, unless a sound
//      device renders the mixer itself (see set_device_output);
//   2. hands the voices that reached their end to their sources (a one-shot object goes then);
//   3. recomputes each source's spatial gain and pan from the listener and pushes its settings.
// Sound plays in real time: the game speed (time scale) does not change it.
//
// The desktop backend takes over by opening the sound device at mixer().output_rate(), stereo float
// (letting SDL convert to what the hardware wants), calling set_device_output(true), and calling
// mixer().render(buffer) from its audio callback. The mixer locks, so the callback thread and the
// main thread can both touch it; ended voices still surface here on the main thread. The mixer lives
// for the process, so the callback never outlives it; the system is the run's (RunOrder::audio), and
// the run's end silences the mixer.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/null_output.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    [[nodiscard]] Mixer& mixer() { return m_mixer; }

    // Sources that have awoken and are not destroyed yet, in the order they awoke.
    [[nodiscard]] std::span<AudioSource* const> sources() const { return m_sources; }
    [[nodiscard]] std::size_t source_count() const { return m_sources.size(); }
    // The listener enabled last; null when none is (sources then play as plain 2D sound).
    [[nodiscard]] AudioListener* listener() const {
        return m_listeners.empty() ? nullptr : m_listeners.back();
    }

    // True while a sound device pulls frames from mixer(); the frame step then stops advancing it.
    void set_device_output(bool device_renders) { m_device_output = device_renders; }
    [[nodiscard]] bool device_output() const { return m_device_output; }

    // The per-frame step (normally called by the frame loop's render hook).
    void step();

  private:
    friend class AudioSource;
    friend class AudioListener;

    void add_source(AudioSource& source);
    void remove_source(AudioSource& source);
    void add_listener(AudioListener& listener);
    void remove_listener(AudioListener& listener);
    static Mixer& process_mixer();

    Mixer& m_mixer;
    NullAudioOutput m_null_output;
    std::vector<AudioSource*> m_sources;
    std::vector<AudioListener*> m_listeners;
    bool m_device_output = false;
    bool m_warned_no_listener = false;
    double m_last_real_time = 0;  // real seconds since start-up at the previous step
};

// The audio system of this run.
[[nodiscard]] AudioSystem& audio();

// Registers AudioSource and AudioListener for scene files.
void register_audio_components();

}  // namespace engine
