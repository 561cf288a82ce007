#pragma once
// TestSoundTouch: the microphone panel of the toy scenes. "Record" records up to ten seconds (a tape
// loop: a longer recording goes on over its beginning), "Play" ends the recording and plays it back
// once through the time-stretch and pitch shift with the sliders' settings, "Reset" puts every setting
// at its neutral value. Without a microphone the panel says so and "Play" plays whatever clip its
// source holds. The plain pitch, the rate change and the tempo change are the settings that win (see
// engine/audio/time_stretch.h).

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/imgui/gui.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

namespace engine {
class AudioSource;
}

class TestSoundTouch : public engine::GuiBehaviour {
  public:
    static constexpr const char* component_type_name = "TestSoundTouch";
    static constexpr const char* device_name = "Test";
    static constexpr int record_seconds = 10;
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::AudioSource* playAudio = nullptr;  // the source on its own object
    float tmpPitch = 0.5f;
    int audioRate = 44100;
    int audioChannel = 1;
    float tmpRate = 0.5f;
    float tmpRateChange = 1;
    float tmpTempoChange = 1;
    float tmpTempo = 1;
    float tmpPiatchOctave = 0;
    float tmpPitchSemiTones = 0;
    // What the microphone hears where the machine has none: a built-in clip (the environment's
    // ROOMLIFE_MICROPHONE_WAV file comes first).
    std::string m_stand_in;

    void start() override;
    void on_gui(engine::Gui& gui) override;

    void record();
    void play();
    void reset();
    // Processes the source's clip and plays the result once.
    void ChangeData2();

  private:
    std::string m_input;  // the microphone, the stand-in or none
    std::string m_status;
};
