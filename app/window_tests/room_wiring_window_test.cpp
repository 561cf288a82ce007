// The room's pieces as the wiring joins them, in the window: the diamond counter follows a video's
// payout and a top-up at once, the camera button brings the photo bar and a photo is saved, and a
// speech bubble shows over her. Runs on a virtual display of its own and skips where Xvfb cannot start.

#include <chrono>
#include <filesystem>
#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "editors/PhotoManager.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"
#include "shop/recharge_orders.h"

namespace {

constexpr const char* kCounter = "ui_root/room_screen/gui/TopRight/dia/num";

// Fixture for the room's tests. SetUp fixes the clock, language, advert outcome and player, but
// leaves the scene closed, so a test can still change the player before it calls open_room().
class RoomWiringWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run with no game window behind it.
        if (IsSkipped()) return;
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 30, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        // The video ends by itself as watched to the end after 0.4 seconds, so the payout test
        // needs no click on it.
        standins::current_settings().ads = standins::ad_outcome::completed;
        standins::current_settings().ad_seconds = 0.4f;
        // Photos go under the test's own writable folder; the photo test checks that the saved
        // file's parent is this path.
        game_data::_instance().m_photo_folder = (writable() / "photos").string();
        returning_player();
    }
    void open_room() {
        open_scene("roomyj");
        frames(150);  // the room screen shows a second after the day starts
    }
    // Reads the label's text, not the player's balance, so a counter that missed a change is
    // caught. The room must be open, as the result of find is not checked.
    std::string counter() { return find(kCounter)->get_component<engine::UILabel>()->text(); }
    // False both for an object that does not exist and for one hidden by itself or by a parent.
    static bool shown(const char* path) {
        const engine::SceneObject* object = engine::find_object(path);
        return object && object->active_in_hierarchy();
    }
};

TEST_F(RoomWiringWindowTest, TheDiamondCounterFollowsAVideosPayoutAndATopUpAtOnce) {
    open_room();
    ASSERT_EQ(counter(), "500");
    cmessage_center::post("FacebookAds");  // the daily video for diamonds
    frames(5);
    ASSERT_TRUE(standins::host_screen_showing());
    // The frame limit turns a video that never closes into failed checks below instead of a hang.
    // The payout is 60: 500 before, 560 after.
    for (int i = 0; i < 600 && standins::host_screen_showing(); ++i) frames(1);
    frames(3);
    EXPECT_EQ(game_player::_instance().get_dia(), 560);
    EXPECT_EQ(counter(), "560") << "the counter shows the payout as soon as it is paid";

    recharge_orders& book = recharge_orders::_instance();
    // The order is opened and credited in the book directly, with no cashier on screen, so only
    // the counter's response to the credit is tested.
    const std::string order = book.open(80001, "alipay");
    ASSERT_FALSE(order.empty());
    ASSERT_TRUE(book.post_credit(order));
    frames(2);
    // The pack's size is not fixed here: the balance must pass 560, and the counter must equal
    // whatever it became.
    const int balance = game_player::_instance().get_dia();
    EXPECT_GT(balance, 560);
    EXPECT_EQ(counter(), std::to_string(balance)) << "and the top-up as soon as it is credited";
    expect_text(engine::capture_screen(), kCounter);
}

TEST_F(RoomWiringWindowTest, TheCameraButtonOpensThePhotoBarAndAPhotoIsSaved) {
    open_room();
    play("click ui_root/room_screen/BottomLeft/bt_hideAndShow\n", 60);
    ASSERT_TRUE(shown("ui_root/photo/bar")) << "the room's camera button brings the photo bar";
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_photo_bar_reference.png");
    play("click ui_root/photo/bar/bt_cam\n", 10);
    ASSERT_TRUE(shown("ui_root/photo/preview"));
    play("click ui_root/photo/preview/bt_seve\n", 1);
    PhotoManager* photo_mode = PhotoManager::_instance.get();
    ASSERT_NE(photo_mode, nullptr);
    // Saving is waited for in real time, not in a set number of frames; the limit ends the loop if
    // no path ever arrives.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Both conditions matter: an empty path keeps the loop running even when saving() is false.
    while ((photo_mode->saving() || photo_mode->path_save.empty()) &&
           std::chrono::steady_clock::now() < give_up)
        frames(1);
    ASSERT_FALSE(photo_mode->path_save.empty());
    EXPECT_TRUE(std::filesystem::exists(photo_mode->path_save));
    EXPECT_EQ(std::filesystem::path(photo_mode->path_save).parent_path(), writable() / "photos");
}

TEST_F(RoomWiringWindowTest, ASpeechBubbleShowsOverHerWhenOneArrives) {
    open_room();
    ASSERT_FALSE(shown("ui_root/speak_show"));
    auto bubble = std::make_shared<s_message>("show_speak_text");
    bubble->m_string = {"0", "小雅", "周末一起去逛街吗？"};
    cmessage_center::post(bubble);
    frames(20);
    ASSERT_TRUE(shown("ui_root/speak_show"));
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_bubble_reference.png");
}

TEST_F(RoomWiringWindowTest, TheFirstTimeHerLevelReachesThreeTheRoomAsksOnceForARating) {
    // Set before the room opens, because the prompt is expected by the end of open_room() with
    // nothing else done to bring it.
    game_player::_instance().SetGoodFeelingValue(300);  // level 3
    open_room();
    constexpr const char* kPrompt = "ui_root/room_screen/AppRating(Clone)";
    ASSERT_TRUE(shown(kPrompt));
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/room_screen/AppRating(Clone)/back/Label");
    EXPECT_EQ(
        find("ui_root/room_screen/AppRating(Clone)/back/Label")->get_component<engine::UILabel>()->text(),
        "喜欢和她在一起的日子吗？去商店给我们一个好评吧！");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_rating_reference.png");
    play("click ui_root/room_screen/AppRating(Clone)/no\n", 10);
    // The prompt must be gone from the scene, not just hidden, which shown() could not tell apart.
    EXPECT_EQ(engine::find_object(kPrompt), nullptr) << "\"not now\" closes it";
}

}  // namespace
