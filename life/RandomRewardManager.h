#pragma once
// RandomRewardManager: the reward effects of the room, a scene singleton (the first stays). It spawns
// the flying diamond and affection icons when rewards are paid (one per 100 diamonds or 1000 affection,
// and one more), the affection tip "+ N", and moves the reward bubbles' layer (its own object) off
// screen while the room screen's interface is away. Spawned icons and tips go by themselves after a few
// seconds. An icon template without a flight of its own flies straight to its counter.
//
// Main thread only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "life/reward_flight.h"

class RandomRewardManager : public engine::Behaviour,
                            public scene_singleton<RandomRewardManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "RandomRewardManager";
    static void describe(engine::Fields& f);

    // Seconds a flying icon and a tip live.
    static constexpr float kIconLife = reward_flight::kIconLife, kTipLife = 3.0f;

    engine::Ref<engine::SceneObject> m_RandomReward;  // shown and hidden as a whole
    engine::Ref<engine::SceneObject> m_diamont_pre;   // flying diamond template
    engine::Ref<engine::SceneObject> m_feel_pre;      // flying affection template
    engine::Ref<engine::SceneObject> m_feel_show;     // the tip template, with its label "num"
    engine::Ref<engine::SceneObject> m_diaTarget;     // where diamonds fly: the diamond counter
    engine::Ref<engine::SceneObject> m_feelTarget;    // where affection flies: the affection bar

    void ShowGameReward();
    void HideGameReward();
    // 0 moves the layer three screen widths aside, anything else back in place.
    void SetRandomGuiPosition(int status);
    void InstantiateReward(engine::SceneObject& root, int diamonds, int affection);
    void InstantiateReward(int count, const engine::Ref<engine::SceneObject>& prefab,
                           engine::SceneObject& root);
    void FeelGetTips(engine::SceneObject& root, int affection);
    void CreateRandomReward(int /*unused*/) {}

    void awake() override { (void)claim_instance(); }
    void on_destroy() override;

  private:
    // The counter a template's icons fly to, if any.
    [[nodiscard]] engine::SceneObject* target_of(const engine::Ref<engine::SceneObject>& prefab) const;
};
