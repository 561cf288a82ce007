// The heroine's day in the window: a returning player in the room at midnight sees the banner of the
// new game day, and half a minute later finds her asleep on her bed. Runs on a virtual display of its
// own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "heroine/unit.h"
#include "life/day_keys.h"

namespace {

using DayWindowTest = GameWindowTest;

TEST_F(DayWindowTest, ANewGameDayShowsItsBannerAtMidnight) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 23, 59, 55));
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    returning_player();
    engine::PrefStore& store = engine::prefs();
    store.set_int(day_keys::game_time, 86395);
    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    store.set_int(day_keys::days, 6);
    open_scene("roomyj");
    frames(2);
    engine::SceneObject* banner = find("ui_root")->find("next_day");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->active_self()) << "hidden until a new day";

    // The first tick past midnight comes at 00:00:15.5; the banner shows half a second after its
    // message and fades in over half a second.
    advance_seconds(22.5, 0.25f);
    frames(10);
    ASSERT_TRUE(banner->active_self());
    EXPECT_EQ(store.get_int(day_keys::days), 7);
    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_solid_face(
        shot, banner->find("bg")->get_component<engine::UISprite>()->ui_bounds(), 12);
    const auto* text = banner->find("text")->get_component<engine::UILabel>();
    EXPECT_EQ(text->text(), "新的一天");
    engine::testing::expect_text_pixels(shot, *text);
    engine::testing::expect_close_to_reference(shot, "app/window_tests/day_banner_reference.png");

    advance_seconds(2.5, 0.25f);
    EXPECT_FALSE(banner->active_self()) << "gone 2.5 s after the new day";
}

// Half a minute into the night she sleeps on her bed: lying along it on the mattress, her head on
// the pillow at the back wall; the player looks through the bed's camera to see her closer.
TEST_F(DayWindowTest, HalfAMinuteIntoTheNightSheSleepsOnHerBed) {
    clock().set_local(engine::DateTime::make(2026, 3, 15, 0, 0, 30));
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    returning_player();
    engine::PrefStore& store = engine::prefs();
    store.set_int(day_keys::game_time, 30);
    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    open_scene("roomyj");
    frames(2);
    advance_seconds(8, 0.25f);
    frames(2);
    const std::string cameras = "ui_root/room_screen/gui/BottomRight/bt_SwitchCamera";
    click_at_ui(engine::to_ui_space(*find(cameras), engine::Vec3(0.0f)));
    frames(10);
    click_at_ui(engine::to_ui_space(*find(cameras + "/fold/bed_camera"), engine::Vec3(0.0f)));
    advance_seconds(4, 0.25f);
    frames(10);

    const unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    engine::SceneObject* mattress = find("roomyj/bed/mattress");
    ASSERT_NE(mattress, nullptr);
    const engine::Bounds bed = mattress->get_component<engine::Renderer>()->bounds();
    for (const char* bone : {"Bip01 Head", "Bip01 Pelvis"}) {
        SCOPED_TRACE(bone);
        const engine::SceneObject* found = girl->object().find_descendant(bone);
        ASSERT_NE(found, nullptr);
        const engine::Vec3 at = found->transform().position();
        EXPECT_GT(at.x, bed.min.x);
        EXPECT_LT(at.x, bed.max.x);
        EXPECT_GT(at.z, bed.min.z);
        EXPECT_LT(at.z, bed.max.z);
        EXPECT_NEAR(at.y, bed.max.y + 0.1f, 0.1f) << "on the mattress, not sunk in it or above it";
    }
    const engine::Vec3 head = girl->object().find_descendant("Bip01 Head")->transform().position();
    EXPECT_LT(head.z, bed.min.z + 0.5f) << "her head at the pillow end";

    const engine::Image shot = engine::capture_screen();
    engine::testing::expect_close_to_reference(shot, "app/window_tests/day_asleep_reference.png");
}

// Her shopping made the player a rose: the day begins with her handing it over, its page showing
// the rose as she bows, and once the player takes it her day goes on.
TEST_F(DayWindowTest, TheDayBeginsWithWhatSheMadeHandedOverOnItsPage) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    returning_player();
    engine::prefs().set_int(day_keys::produce, 230001);
    open_scene("roomyj");
    advance_seconds(6.5, 0.1f);
    frames(20);
    engine::SceneObject* page = find("ui_root/gift_share(Clone)");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(game_player::_instance().get_item_num_json("230001"), 1);
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/gift_share(Clone)/title");
    expect_text(shot, "ui_root/gift_share(Clone)/card/Sprite/Label");
    EXPECT_EQ(find("ui_root/gift_share(Clone)/card/Sprite/Label")->get_component<engine::UILabel>()->text(),
              "玫瑰花");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/day_gift_reference.png");

    const int game_time = engine::prefs().get_int(day_keys::game_time);
    play("click \"ui_root/gift_share(Clone)/ok\"\nwait 1\n", 20);
    EXPECT_EQ(engine::find_object("ui_root/gift_share(Clone)"), nullptr);
    advance_seconds(25, 0.25f);
    EXPECT_GT(engine::prefs().get_int(day_keys::game_time), game_time) << "her day goes on";
    EXPECT_EQ(game_player::_instance().get_item_num_json("230001"), 1);
}

}  // namespace
