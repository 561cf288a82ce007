// The reward bubbles in the window: three pending super rewards float over the room screen with the ad
// bubble beside them, a payment's diamonds and affection fly to their counters with the affection tip,
// and a tap uses a bubble up and opens the ball game's offer. Runs on a virtual display of its own and skips
// where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_root.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"

namespace {

class RewardsWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 30, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    }
    static int shown(const char* root) {
        int n = 0;
        for (const auto& child : engine::find_object(root)->children()) n += child->active_self() ? 1 : 0;
        return n;
    }
};

TEST_F(RewardsWindowTest, PendingSuperRewardsFloatOverTheRoomScreenAndATapOpensTheBallGame) {
    returning_player();
    engine::prefs().set_int(day_keys::super_rewards, 3);
    open_scene("roomyj");
    frames(100);                                  // the room screen shows a second after the day starts
    RandomReward_gui::_instance->AddAdsReward();  // a video for diamonds is ready
    frames(40);
    constexpr const char* supers = "ui_root/reward_corner/reward_layer/bubbles/GoodSuperRoot";
    ASSERT_EQ(shown(supers), 3);
    ASSERT_EQ(shown("ui_root/reward_corner/reward_layer/bubbles/AdsRoot"), 1);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/rewards_bubbles_reference.png");

    // A payment from the collection button: the icons leave it and fly to the counters.
    RandomRewardManager* effects = RandomRewardManager::_instance.get();
    ASSERT_NE(effects, nullptr);
    engine::SceneObject* button = engine::find_object("ui_root/room_screen/gui/Left/bt_Reward");
    effects->InstantiateReward(*button, 250, 2500);
    effects->FeelGetTips(*button, 2500);
    frames(30);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/rewards_flight_reference.png");
    frames(200);  // they have gone

    // A tap uses one bubble up and opens the ball game's video offer.
    engine::SceneObject* bubble = engine::find_object(supers)->children().front().get();
    click_at_ui(engine::to_ui_space(*bubble, engine::Vec3(0.0f)));
    frames(5);
    EXPECT_EQ(shown(supers), 2);
    EXPECT_EQ(engine::prefs().get_int(day_keys::super_rewards), 2);
    EXPECT_TRUE(engine::find_object("ui_root/super_reward/plan")->active_in_hierarchy());
}

}  // namespace
