#pragma once
// ErrandSystemPage: the errand page of the room. It shows the current errand (what she asks, how far
// it has come), its reward, and the claim button, bright once the errand is done. A claim pays through
// ErrandSysteManager::Claim and lists what it paid on the page's receipt; closing the receipt plays
// the errand's story scene when it has one. An errand that asks for items has a hand-over button
// while the player owns some. Its summary line is what the room screen's errand button could show.
//
// A scene singleton (the first stays), opened from the room screen's errand button. Main thread only.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine
struct ErrandData;

class ErrandSystemPage : public engine::Behaviour,
                         public scene_singleton<ErrandSystemPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ErrandSystemPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The claim button's faces: something to claim, or not.
    static constexpr const char* kCanClaim = "qmv_ui_an01";
    static constexpr const char* kCannotClaim = "qmv_ui_an03";

    engine::Ref<engine::SceneObject> page;
    engine::Ref<engine::UILabel> captionLable;
    engine::Ref<engine::SceneObject> completeButton;
    engine::Ref<engine::SceneObject> giveButton;  // hands over the asked items
    engine::Ref<engine::SceneObject> receiveItem, receiveRoot;
    engine::Ref<engine::SceneObject> giveItem, giveRoot, givePage;
    int errandId = 0;  // the errand whose aim text is kept
    engine::Ref<engine::SceneObject> m_callTarget;
    std::string ErrandAims;
    std::string MainUIErrandAims;
    std::string overAnimation;  // the claimed errand's scene, played when the receipt closes

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

    // Shows the page over the caller (hidden and remembered, when given) and returns its root.
    engine::SceneObject* ShowErrandPage(engine::SceneObject* caller);
    // The caption, the claim button and the reward preview from the errand's state.
    void GUIOnEnable();
    // "close", "bt_complete", "bt_give" and "hide_give".
    void OnClick(engine::SceneObject* button);
    void ShowErrandReward();
    // The one-line summary of the current errand.
    std::string GetErrandAims();

  private:
    void close();
    void claim();
    void play_over_animation();
    // "{0}({1}/{2})" with what is done and asked of the current errand; nothing for other types.
    [[nodiscard]] std::string with_progress(const std::string& aim) const;
    [[nodiscard]] std::string aim_text(const ErrandData& errand) const;
    void fill_rewards(const engine::Ref<engine::SceneObject>& root,
                      const engine::Ref<engine::SceneObject>& cell, const ErrandData& errand);
};
