#pragma once
// RandomReward_gui: the room's reward layer, a scene singleton (the first stays). It holds the idle
// collection (m_collectScript) and forwards every call to it under the same names, and keeps the mood
// for the earnings factor. The reward bubbles and super rewards it will carry are not in it yet.
//
// Main thread only.

#include "core/scene_singleton.h"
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

    engine::Ref<CollectScript> m_collectScript;
    int m_MoodMagnification = 5;

    void SetMoodMagnification(int mood) { m_MoodMagnification = mood; }
    [[nodiscard]] float GetMoodMagnification() const { return CollectScript::GetMoodMagnification(m_MoodMagnification); }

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
    void on_destroy() override { (void)release_instance(); }
};
