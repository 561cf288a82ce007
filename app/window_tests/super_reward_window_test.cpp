// The super-reward ball game in the window, as a player meets it over her room: a tapped super
// bubble's video offer, then the game after its countdown, the ball shrinking under her taps with
// hearts flying off toward the affection bar. Runs on a virtual display of its own and skips where
// Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "life/GoodSuperRandom.h"

namespace {

class SuperRewardWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 30, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    }
    void click(const char* path) { click_at_ui(engine::to_ui_space(*find(path), engine::Vec3(0.0f))); }
};

TEST_F(SuperRewardWindowTest, TheOfferThenTheBallShrinkingUnderTapsWithHeartsFlyingOff) {
    returning_player();
    engine::prefs().set_int(day_keys::super_rewards, 1);  // one super reward earned
    open_scene("roomyj");
    frames(150);  // the room screen is up and she is dressed for her activity
    GoodSuperRandom* game = GoodSuperRandom::_instance.get();
    ASSERT_NE(game, nullptr);

    // The bubble, where the game has ads, opens the video offer.
    click("ui_root/reward_corner/reward_layer/bubbles/GoodSuperRoot/AddSuperGood");
    frames(10);
    const engine::Image offer = engine::capture_screen();
    expect_text(offer, "ui_root/super_reward/plan/text");
    expect_text(offer, "ui_root/super_reward/plan/no/caption");
    engine::testing::expect_close_to_reference(offer, "app/window_tests/super_reward_offer_reference.png");

    click("ui_root/super_reward/plan/no");
    frames(60);
    EXPECT_EQ(find("ui_root/super_reward/game/ready/BG/Time")->get_component<engine::UILabel>()->text(), "2");
    frames(150);
    ASSERT_TRUE(game->isUpdateTime) << "the countdown is over";

    const int before = game_player::_instance().GetGoodFeelingValue();
    for (int tap = 0; tap < 40; ++tap) {
        click("ui_root/super_reward/game/ball/GoodSuper/AddGood");
        frames(1);
    }
    EXPECT_EQ(game_player::_instance().GetGoodFeelingValue() - before,
              GoodSuperRandom::kBall - game->goodReward);
    EXPECT_LE(game->goodReward, GoodSuperRandom::kBall - 40 * 20);
    frames(8);
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/super_reward/game/time/label");
    expect_text(shot, "ui_root/super_reward/game/left/label");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/super_reward_game_reference.png");
}

}  // namespace
