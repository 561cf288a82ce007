#pragma once
// BGMManager: background music by time of day. The first one stays for the whole run, across scene
// changes; a later one removes its object. Playing a type already playing does nothing; another type
// plays its own music, looping ("Music/Normal" by day, "Music/Night" at night; none stops it). The
// player's music switch is theirs: playing music never turns it. Main thread only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

enum class BGMType { None, DayTime, Night };

class BGMManager : public engine::Behaviour,
                   public scene_singleton<BGMManager, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "BGMManager";
    static void describe_methods(engine::Methods& m);

    BGMType NowState = BGMType::None;

    void PlayBGMSound(BGMType type, bool loop = true);
    // The music follows the player's music switch again.
    void ToggleMusic();

    void awake() override;
    void on_destroy() override { (void)release_instance(); }
};
