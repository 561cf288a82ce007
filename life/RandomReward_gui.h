#pragma once
// RandomReward_gui: the room's reward layer, a scene singleton (the first stays). It lays out a shuffled
// grid of bubble places over the screen and puts on it the super-reward bubbles (at most three, each
// redeemed once for the super-reward game) and the ad bubble (a video for diamonds). It keeps the count
// of pending super bubbles under "SuperRewardNum" across runs, holds the idle collection
// (m_collectScript) and forwards every call to it under the same names, and keeps the mood for the
// earnings factor.
//
// Main thread only.

#include <vector>

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "life/CollectScript.h"

class RandomReward_gui : public engine::Behaviour,
                         public scene_singleton<RandomReward_gui, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "RandomReward_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Super bubbles shown at once.
    static constexpr int kMaxSuperBubbles = 3;
    // The ad bubble's place in the shuffled grid.
    static constexpr int kAdSlot = 20;
    static constexpr const char* kSuperBubbleName = "AddSuperGood";
    static constexpr const char* kAdBubbleName = "AdsDia";

    engine::Ref<engine::SceneObject> m_boothSuperGood;  // super bubble template
    engine::Ref<engine::SceneObject> m_AdsSuperGood;    // ad bubble template
    engine::Ref<engine::SceneObject> GoodSuperRoot;     // parent of the super bubbles
    engine::Ref<engine::SceneObject> AdsRoot;           // parent of the ad bubble
    engine::Ref<CollectScript> m_collectScript;
    std::vector<engine::Vec3> m_pos;  // bubble places, local to the parents, shuffled
    int m_HmaxCount = 0;              // column bound of the grid
    int m_posSelect = 0;              // slot of the last placed super bubble
    int m_MoodMagnification = 5;

    void SetMoodMagnification(int mood) { m_MoodMagnification = mood; }
    [[nodiscard]] float GetMoodMagnification() const {
        return CollectScript::GetMoodMagnification(m_MoodMagnification);
    }

    // --- Bubbles (RandomReward_gui_bubbles.cpp) ---
    // Builds and shuffles the grid once, from the interface's size.
    void RandomGuiPostion();
    [[nodiscard]] static std::vector<engine::Vec3> RandomSort(const std::vector<engine::Vec3>& list);
    // One super bubble at the next grid place; the callers count it in "SuperRewardNum".
    void AddSuperReward();
    // One super bubble at a local place, counted here (a story's "Add_Super_Reward").
    void AddSuperReward(float x, float y, float z);
    // Restores the pending super bubbles, one a physics step; the day manager runs it as its own task.
    [[nodiscard]] engine::Task InitAddSuperReward();
    void OnClick(engine::SceneObject* button);
    // A story redeems one super bubble (its "Click_Super_Reward").
    void OnClickSuperGood();
    void AddAdsReward();
    void ShowAllObj();
    void HideAllObj();
    // Super bubbles on the layer now (a tapped one no longer counts).
    [[nodiscard]] int super_bubbles() const;

    // --- The idle collection's forwards ---
    void AddNowCollectNum();
    [[nodiscard]] int GetNowCollectDiaNum() const;
    [[nodiscard]] int GetNowCollectFellNum() const;
    [[nodiscard]] int GetNowCollectTime() const;
    void ClickCollect();
    void SettleCollect(int multiple);
    void ResetCollect();
    void CountOfflineFlck();
    void CountNum(int seconds);
    // Settles the time away and marks the offline reward as counted.
    void InitGameRewardDia(int seconds);
    void InitGameRewardGood(int /*seconds*/) {}

    void awake() override { (void)claim_instance(); }
    void start() override { RandomGuiPostion(); }
    void on_destroy() override { (void)release_instance(); }

  private:
    // A shown copy of the template under the parent, at the place, named.
    static engine::SceneObject* place_bubble(const engine::Ref<engine::SceneObject>& prefab,
                                             const engine::Ref<engine::SceneObject>& parent, engine::Vec3 at,
                                             const char* name);
    // The super bubble is used up: the cursor steps back and the count goes down.
    void redeem();
};
