#pragma once
// GoodSuperRandom: the super-reward ball game, a scene singleton (the first stays). A tapped super
// bubble opens it: on channels with ads an offer first (a watched video pays 7200 affection without
// playing), else straight to the game. A big ball holds 3600 affection; after a 3-2-1 countdown the
// player has 15 s to tap it, each tap moving 20 (or 30, one tap in about seven) from the ball to her
// affection, which is saved. What the ball still holds when the time runs out is lost.
//
// Main thread only. The timer runs in update; every later step is a task on this component.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class GoodSuperRandom : public engine::Behaviour,
                        public scene_singleton<GoodSuperRandom, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "GoodSuperRandom";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kBall = 3600;         // affection the ball holds
    static constexpr float kPlaySeconds = 15;  // seconds of tapping
    static constexpr int kVideoReward = 7200;  // affection a watched video pays instead

    engine::Ref<engine::SceneObject> m_plan;         // the video offer, with "ok" and "no"
    engine::Ref<engine::SceneObject> m_SuperReward;  // the game panel
    engine::Ref<engine::SceneObject> m_goodBig;      // the big ball; its scale shows what is left
    engine::Ref<engine::SceneObject> GoodSuper;      // carries the tap reaction's animator ("IsTouch")
    engine::Ref<engine::SceneObject> readyTime;      // the countdown overlay; "BG/Time" counts
    engine::Ref<engine::UILabel> m_TimeLabel;        // seconds and hundredths left
    engine::Ref<engine::UILabel> m_NumLabel;         // affection left in the ball
    engine::Ref<engine::SceneObject> m_good;         // the small effect each tap spawns

    int goodReward = 0;
    float second = 0;
    bool isUpdateTime = false;

    // Shows the video offer.
    void Init();
    // Hides the offer and starts the countdown, the affection bar raised above the game.
    void StartInit();
    // The offer's buttons: "ok" asks for the video, "no" plays.
    void click(engine::SceneObject* button);
    // A tap on the ball; only the object named "AddGood" counts.
    void select(engine::SceneObject* tapped);
    engine::Task ReadyTime();
    void Timer2();

    // "14:37" for 14.376 s: whole seconds and hundredths.
    [[nodiscard]] static std::string time_text(float seconds);

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }
    void update() override {
        if (isUpdateTime) Timer2();
    }

  private:
    // The video the offer asked for, so that only a watched one pays, and once.
    enum class video { none, requested };
    video m_video = video::none;
    engine::TaskId m_countdown = 0;

    void play_video();
    void spawn_effects();
};
