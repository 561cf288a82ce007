// The super-reward ball game on the fake clock: what the player is paid by how she taps, the
// countdown and the end, and the video offer paying once per watched video.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/IRewardedVideo.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/files/resources.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "life/GoodSuperRandom.h"
#include "life/test_day.h"

namespace {

// A provider on "AdsControl" whose video the test ends by hand.
struct video_stand_in : engine::Behaviour, IRewardedVideo {
    // When false, the availability text is empty, which click takes as no video to show.
    bool ready = true;
    int played = 0;
    std::function<void()> complete, fail;
    std::string isAdvertAvailable() override { return ready ? "StandIn" : ""; }
    // Keeps both callbacks instead of calling them, so a test chooses when the video ends and can
    // report a result twice or in an odd order.
    void PlayRewardedVideoAd(std::function<void()> done, std::function<void()> failed) override {
        ++played;
        complete = std::move(done);
        fail = std::move(failed);
    }
};

// Builds the smallest object tree the game needs, under the names the code looks for: "BG/Time"
// below the overlay for the countdown and "AddGood" for the tap target. The references are set by
// hand, and the day room's calls are read from the journal in calls.
class BallGame : public test_day::DayTest {
  protected:
    BallGame() {
        returning_player(4);
        engine::SceneObject& root = make_object("super_reward");
        game = &root.add_component<GoodSuperRandom>();
        plan = &make_object("plan", &root);
        panel = &make_object("game", &root);
        ball = &make_object("ball", panel);
        engine::SceneObject& reaction = make_object("GoodSuper", ball);
        reaction_clip = &with_controller(reaction, "anim/super_reward/touch");
        tap_target = &make_object("AddGood", &reaction);
        ready = &make_object("ready", panel);
        engine::SceneObject& bg = make_object("BG", ready);
        engine::SceneObject& time = make_object("Time", &bg);
        countdown = &time.add_component<engine::UILabel>();
        countdown_clip = &with_controller(time, "anim/super_reward/count");
        time_label = &make_object("time", panel).add_component<engine::UILabel>();
        num_label = &make_object("num", panel).add_component<engine::UILabel>();
        effect = &make_object("effect", &root);
        // Hidden from the start, so an active panel or offer in a test was opened by the game; the
        // effect is only a template for copies.
        for (engine::SceneObject* o : {plan, panel, effect}) o->set_active(false);
        game->m_plan = engine::Ref<engine::SceneObject>(plan);
        game->m_SuperReward = engine::Ref<engine::SceneObject>(panel);
        game->m_goodBig = engine::Ref<engine::SceneObject>(ball);
        game->GoodSuper = engine::Ref<engine::SceneObject>(&reaction);
        game->readyTime = engine::Ref<engine::SceneObject>(ready);
        game->m_TimeLabel = engine::Ref<engine::UILabel>(time_label);
        game->m_NumLabel = engine::Ref<engine::UILabel>(num_label);
        game->m_good = engine::Ref<engine::SceneObject>(effect);
        // Lets the new components start first, then drops what that wrote, so a test's journal
        // begins with its own calls.
        step();
        calls.clear();
    }

    // The game's own controllers, so a test sees the triggers it fires take their transitions.
    static engine::Animator& with_controller(engine::SceneObject& object, const char* path) {
        engine::Animator& animator = object.add_component<engine::Animator>();
        animator.set_controller(engine::Resources::load<engine::AnimatorController>(path));
        return animator;
    }
    int affection() { return player().GetGoodFeelingValue(); }
    // Starts a game and waits out its countdown.
    void play() {
        game->StartInit();
        // The countdown's 3 * 1 s and the 0.8 s of the start word, with a little over so that the
        // last wait has surely ended.
        advance_seconds(3.8 + 0.02);
        ASSERT_TRUE(game->isUpdateTime);
    }
    video_stand_in& provider() { return make_object("AdsControl").add_component<video_stand_in>(); }
    int effects_shown() {
        int n = 0;
        // Counts only the copies, which carry "(Clone)" after the template's name; the template
        // itself is also a child of this object and must not count.
        for (const auto& child : game->object().children()) n += child && child->name() == "effect(Clone)";
        return n;
    }

    GoodSuperRandom* game = nullptr;
    engine::SceneObject *plan = nullptr, *panel = nullptr, *ball = nullptr, *tap_target = nullptr,
                        *ready = nullptr, *effect = nullptr;
    engine::UILabel *countdown = nullptr, *time_label = nullptr, *num_label = nullptr;
    engine::Animator *reaction_clip = nullptr, *countdown_clip = nullptr;
};

TEST_F(BallGame, TheCountdownShowsThreeTwoOneAndGoThenFifteenSecondsRun) {
    game->StartInit();
    EXPECT_TRUE(ready->active_self());
    EXPECT_TRUE(panel->active_self());
    // No frame has passed since StartInit: the countdown fills its labels before its first wait.
    EXPECT_EQ(countdown->text(), "3");
    EXPECT_EQ(time_label->text(), "15:00");
    EXPECT_EQ(num_label->text(), "3600");
    EXPECT_FLOAT_EQ(ball->transform().local_scale().x, 2.0f);
    EXPECT_EQ(calls, (test_day::journal{"HightFeelGUI 6"}));
    // A trigger only moves the animator when it next updates, so a frame must pass before the
    // state is read.
    step();
    EXPECT_EQ(countdown_clip->current_state().name, "play");
    // Just past the one-second wait; the small surplus carries over, so the next steps can be
    // whole seconds.
    advance_seconds(1.01);
    EXPECT_EQ(countdown->text(), "2");
    EXPECT_EQ(countdown_clip->current_state().name, "replay") << "each number lands anew";
    advance_seconds(1);
    EXPECT_EQ(countdown->text(), "1");
    advance_seconds(1);
    EXPECT_EQ(countdown->text(), "开始！");
    EXPECT_FALSE(game->isUpdateTime) << "the timer waits for the countdown";
    advance_seconds(0.8);
    EXPECT_FALSE(ready->active_self());
    EXPECT_TRUE(game->isUpdateTime);

    advance_seconds(5);
    // The timer sums frame steps and began a little before this point, so the value is near 10 but
    // not exact.
    EXPECT_NEAR(game->second, 10, 0.05);
    EXPECT_TRUE(panel->active_self());
    advance_seconds(10.1);
    EXPECT_FALSE(game->isUpdateTime);
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(time_label->text(), "00:00");
    // Raised once at the start and lowered once at the end, with no other call to the room in
    // between.
    EXPECT_EQ(calls, (test_day::journal{"HightFeelGUI 6", "LowerFeelGUI 1"}));
}

// Whatever the taps were worth, the ball's loss is her gain, and no more than the ball held.
TEST_F(BallGame, EachTapMovesTwentyOrThirtyFromTheBallToHerAndWhatIsLeftIsLost) {
    struct tapping_case {
        int taps;
        bool empties;
    };
    // The outcomes hold whatever the random taps are worth: 40 taps take at most 40 * 30 = 1200 of
    // the 3600, while 250 take at least 250 * 20 = 5000 and so must empty the ball.
    for (const tapping_case c : {tapping_case{0, false}, tapping_case{40, false}, tapping_case{250, true}}) {
        SCOPED_TRACE(c.taps);
        // A fixed seed makes the mix of 20s and 30s the same on each run, so a failure can be
        // repeated.
        engine::set_random_seed(7);
        play();
        const int before = affection();
        for (int i = 0; i < c.taps; ++i) {
            const int left = game->goodReward, had = affection();
            const std::string reaction_before = reaction_clip->current_state().name;
            game->select(tap_target);
            const int paid = affection() - had;
            EXPECT_EQ(paid, left - game->goodReward);
            // Skipped from the emptying tap on: that tap may pay less than 20, and the ball is
            // hidden instead of squashed. The taps after it must pay 0, which the check above
            // covers.
            if (game->goodReward > 0) {
                step();
                EXPECT_NE(reaction_clip->current_state().name, reaction_before)
                    << "every tap starts the ball's squash";
                EXPECT_TRUE(paid == 20 || paid == 30) << paid;
                EXPECT_FLOAT_EQ(ball->transform().local_scale().x, float(game->goodReward) / 3600 + 1);
            }
            EXPECT_EQ(num_label->text(), std::to_string(game->goodReward));
        }
        const int gained = affection() - before;
        EXPECT_EQ(gained, 3600 - game->goodReward);
        EXPECT_EQ(game->goodReward == 0, c.empties);
        // Longer than the 15 s of play, so the timer has run out in all three cases, including the
        // one where the ball was emptied early.
        advance_seconds(16);
        EXPECT_FALSE(panel->active_self());
        EXPECT_EQ(affection() - before, gained) << "the end pays nothing more";
        EXPECT_TRUE(ball->active_self()) << "the ball is back for the next game";
    }
}

TEST_F(BallGame, TheTapThatEmptiesTheBallPaysWhatIsLeftAndClosesTheGame) {
    // 15 is less than any tap and 20 equals the small one, so either random value empties the ball
    // and the payment has to be cut to what is left.
    for (const int left : {15, 20}) {
        SCOPED_TRACE(left);
        play();
        calls.clear();
        // Set directly to reach the last tap at once, without hundreds of random ones before it.
        game->goodReward = left;
        const int before = affection();
        game->select(tap_target);
        EXPECT_EQ(affection() - before, left);
        EXPECT_EQ(game->goodReward, 0);
        EXPECT_FALSE(ball->active_self());
        // The bar comes down with the tap itself, before the panel closes; the journal was cleared
        // after play, so the raise is not in it.
        EXPECT_EQ(calls, (test_day::journal{"LowerFeelGUI 1"}));
        EXPECT_EQ(effects_shown(), 2);
        // Just past the 0.6 s after which the panel closes and the ball is turned on again.
        advance_seconds(0.62);
        EXPECT_FALSE(panel->active_self());
        EXPECT_TRUE(ball->active_self());
        // Now 3.62 s after the tap, past both the level refresh at 3 s and the effects' end at 3.5
        // s.
        advance_seconds(3);
        EXPECT_EQ(effects_shown(), 0) << "the effects go after 3.5 s";
        EXPECT_EQ(count("UpdateLevel"), 1) << "the level refreshes 3 s after the tap";
        // Brings the round to 0.62 + 3 + 12 = 15.62 s, so its timer runs out here and not in the
        // next case.
        advance_seconds(12);
    }
}

TEST_F(BallGame, OnlyTheBallCountsAsATap) {
    play();
    const int before = affection();
    // The game's own object has another name, so it is ignored just like null: no payment, no
    // effect, nothing taken from the ball.
    game->select(&game->object());
    game->select(nullptr);
    EXPECT_EQ(affection(), before);
    EXPECT_EQ(game->goodReward, 3600);
    EXPECT_EQ(effects_shown(), 0);
}

TEST_F(BallGame, TheTimerShowsWholeSecondsAndHundredths) {
    struct shown {
        float seconds;
        const char* text;
    };
    // 14.376 must be cut to 37 hundredths, 9.5 must show 50 and not 5, and 0.07 needs its leading
    // zero.
    for (const shown s : {shown{15, "15:00"}, shown{14.376f, "14:37"}, shown{9.5f, "09:50"},
                          shown{0.07f, "00:07"}, shown{0, "00:00"}}) {
        EXPECT_EQ(GoodSuperRandom::time_text(s.seconds), s.text) << s.seconds;
    }
}

TEST_F(BallGame, AWatchedVideoPaysSevenThousandTwoHundredOnceWithoutPlaying) {
    video_stand_in& ads = provider();
    step();
    game->Init();
    EXPECT_TRUE(plan->active_self());
    const int before = affection();
    // click looks only at the name, so a bare object stands for the button.
    engine::SceneObject& ok = make_object("ok");
    game->click(&ok);
    game->click(&ok);  // a second press while the video plays asks for none
    EXPECT_EQ(ads.played, 1);
    EXPECT_FALSE(plan->active_self());
    EXPECT_FALSE(panel->active_self()) << "the video pays instead of a game";
    ads.complete();
    ads.complete();  // a provider that reports twice is paid once
    EXPECT_EQ(affection() - before, 7200);
    EXPECT_EQ(count("UpdateDia"), 1);

    // A skipped video pays nothing.
    game->Init();
    game->click(&ok);
    // The failure closes the request, so the success reported after it finds none open and must
    // not pay.
    ads.fail();
    ads.complete();
    EXPECT_EQ(affection() - before, 7200);
}

TEST_F(BallGame, WithoutAVideoTheOfferStaysAndNoStartsTheGame) {
    provider().ready = false;
    step();
    game->Init();
    engine::SceneObject& ok = make_object("ok");
    game->click(&ok);
    // The offer is hidden only once a video is there, so the player can still press either button.
    EXPECT_TRUE(plan->active_self());
    bool told = false;
    // Looks through all delivered messages, since others may have been sent before the dialog.
    for (const auto& m : delivered()) told |= m->m_type == "prompt_dialog_box";
    EXPECT_TRUE(told) << "the player hears that no video is there";

    engine::SceneObject& no = make_object("no");
    game->click(&no);
    EXPECT_FALSE(plan->active_self());
    EXPECT_TRUE(panel->active_self());
    // The "no" button goes straight into StartInit, so the countdown is already on its first
    // number without a frame passing.
    EXPECT_EQ(countdown->text(), "3");
}

}  // namespace
