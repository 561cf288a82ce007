#pragma once
// Microphone recording into a clip of fixed length. This machine's capture has no device of its own
// yet, so a recording hears the stand-in: a clip (a WAV file, or recorded samples a test feeds) played
// into the recording in real time, then silence. Without a stand-in there is no microphone: start()
// says so in the log and gives null, and the caller stays usable.
//
// One recording at a time; every device name reaches the one input (a name that is not the input's is
// logged once). A looping recording goes on from its clip's beginning when it reaches the end,
// overwriting it; a plain one stops there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Microphone {
  public:
    static constexpr const char* stand_in_name = "stand-in";
    static constexpr int max_seconds = 600;

    // The inputs there are: the stand-in's name while one is set, else none.
    [[nodiscard]] std::vector<std::string> devices() const;
    [[nodiscard]] bool has_device() const { return m_stand_in != nullptr; }

    // Recording into a new silent mono clip of `seconds` x `rate` frames, named after the device.
    AudioClipPtr start(std::string_view device, bool loop, int seconds, int rate);
    void end(std::string_view device);
    [[nodiscard]] bool is_recording(std::string_view device) const;
    // The frame the recording writes next (0 before the first frame heard).
    [[nodiscard]] std::size_t position(std::string_view device) const;

    // What the input hears from now on, from its start; null takes the input away.
    void set_stand_in(AudioClipPtr clip);
    // Loads a WAV or Ogg file as the stand-in; a file that cannot be read is logged and leaves none.
    bool set_stand_in_file(const std::string& path);

    // Moves the recording on by real seconds (the frame step calls it).
    void advance(double seconds);

  private:
    AudioClipPtr m_stand_in;
    double m_heard = 0;  // stand-in frames heard so far (at the stand-in's rate)
    AudioClipPtr m_recording;
    std::string m_device;
    bool m_loop = false;
    std::size_t m_position = 0;
    double m_pending = 0;  // fractions of a recording frame not written yet
    bool m_warned_name = false;
};

// The microphone of this run; its recording moves on with the frame's real time.
[[nodiscard]] Microphone& microphone();

}  // namespace engine
