#pragma once
// The small sound toys: SetupMicrophone plays the microphone back live through its object's audio
// source (a looping five-second recording, played once something is heard; nothing without a
// microphone); sound_test loops one clip at a set pitch on a source of its own; sound does nothing
// (scenes carry it as a marker).

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/task.h"

namespace engine {
class AudioSource;
}

class SetupMicrophone : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SetupMicrophone";
    static constexpr int loop_seconds = 5;
    static void describe(engine::Fields&) {}

    void start() override;

  private:
    engine::Task listen();
};

class sound_test : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "sound_test";
    static void describe(engine::Fields& f);

    std::string m_clip;  // a built-in clip
    float m_pitch = 1;
    engine::AudioSource* tempSource = nullptr;

    void start() override;
};

class sound : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "sound";
    static void describe(engine::Fields&) {}
};
