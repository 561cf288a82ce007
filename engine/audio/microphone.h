#pragma once
// Microphone recording into a clip of fixed length. A recording hears the machine's microphone
// through the platform's capture (capture_input.h: SDL's in a window; a headless run has none), or the
// stand-in when one is set: a clip (a WAV file, or recorded samples a test feeds) played into the
// recording in real time, then silence. A stand-in, once set, is what every recording hears. With
// neither, start() says in the log that there is no microphone and gives null; the caller stays usable.
//
// One recording at a time. A device name the machine does not have records from its default
// microphone (said once). A looping recording goes on from its clip's beginning when it reaches the
// end, overwriting it; a plain one stops there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class CaptureInput;

class Microphone {
  public:
    static constexpr const char* stand_in_name = "stand-in";
    static constexpr int max_seconds = 600;

    Microphone() = default;
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // The inputs there are: the stand-in's name while one is set, else the machine's microphones.
    [[nodiscard]] std::vector<std::string> devices() const;
    [[nodiscard]] bool has_device() const { return !devices().empty(); }
    // Whether the machine itself has a microphone, a stand-in aside.
    [[nodiscard]] static bool has_capture_device();

    // Recording into a new silent mono clip of `seconds` x `rate` frames, named after the device.
    AudioClipPtr start(std::string_view device, bool loop, int seconds, int rate);
    void end(std::string_view device);
    [[nodiscard]] bool is_recording(std::string_view device) const;
    // The frame the recording writes next (0 before the first frame heard).
    [[nodiscard]] std::size_t position(std::string_view device) const;

    // What the input hears from now on, from its start; null takes the stand-in away.
    void set_stand_in(AudioClipPtr clip);
    [[nodiscard]] bool has_stand_in() const { return m_stand_in != nullptr; }
    // Loads a WAV or Ogg file as the stand-in; a file that cannot be read is logged and leaves none.
    bool set_stand_in_file(const std::string& path);

    // Moves the recording on: the stand-in by real seconds, the device by what it captured (the frame
    // step calls it).
    void advance(double seconds);

  private:
    // Writes one frame into the recording; false once a plain recording is full (it then stops).
    bool put(float sample);
    void stop_recording();

    AudioClipPtr m_stand_in;
    double m_heard = 0;  // stand-in frames heard so far (at the stand-in's rate)
    AudioClipPtr m_recording;
    std::string m_device;
    bool m_loop = false;
    bool m_capturing = false;  // the recording hears the machine's microphone
    std::vector<float> m_captured;
    std::size_t m_position = 0;
    double m_pending = 0;  // fractions of a recording frame not written yet
    bool m_warned_name = false;
};

// The microphone of this run; its recording moves on with the frame's real time.
[[nodiscard]] Microphone& microphone();

}  // namespace engine
