#pragma once
// AppearPage: the dance show. Using a dance item (type 7) starts the dance's script and swaps the
// page's normal controls for the dance controls; the dance ends when a script says "dance_end" or the
// player breaks it off, and the page then puts the heroine, the camera, the music and the dance
// props back. Its other buttons open the shop's rewarded-video offer and the game's social page.
// A break-off also stops her dance script, so she does not dance on behind the restored controls.
// A scene singleton (the first stays). The room pieces it reaches (the fade, the room camera, the
// shop's offer) are director_neighbours::dance. Main thread only.

#include <string>

#include "core/core_neighbours.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UISlider;
}

class AppearPage : public engine::Behaviour,
                   public core_dance,
                   public scene_singleton<AppearPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "AppearPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr float kSliderAfterDance = 0.85f;

    engine::Ref<engine::SceneObject> m_gui;       // the normal controls
    engine::Ref<engine::SceneObject> m_danceGUI;  // the controls while she dances
    engine::Ref<engine::UISlider> m_hegSlider;    // the camera height, set back after a dance

    // A script reference "file,label": its script is the dance. Without a comma nothing plays, yet the
    // dance controls show until danceEnd.
    void playDance(const std::string& reference);
    // Item use starts a dance item's show here (core_neighbours::dance).
    void play_dance(const std::string& reference) override { playDance(reference); }
    void danceEnd();
    // "bt_ar", "bt_break", "bt_FBAD", "bt_Attention"; every press also posts "Click_Any_Button".
    void click(engine::SceneObject* pressed);

    void awake() override;
    void on_destroy() override;
};
