#pragma once
// SoundManager: the kit's sounds, played by name ("Swap", "Button", "CoinsPopButton", ...) from the
// built-in clips "sound/match3/<name>", only while the kit's preference "sound_enabled" is 1. One
// sits on the kit's root; play() finds it, so the kit's pieces need no link to it.

#include <map>
#include <string>

#include "core/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Behaviour,
                     public scene_singleton<SoundManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "SoundManager";

    // Plays the named sound on the live manager; nothing without one or with sound switched off.
    static void play(const std::string& name, float pitch = 1.0f);
    // The sounds played since the run started, in order (tests and the runner's dump read it).
    [[nodiscard]] static const std::vector<std::string>& played();

    void awake() override;
    void on_destroy() override;

  private:
    void play_clip(const std::string& name, float pitch);

    std::map<std::string, engine::AudioClipPtr> m_clips;  // loaded on first use
    engine::Ref<engine::AudioSource> m_source;
};
