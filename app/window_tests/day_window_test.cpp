// The heroine's day in the window: a returning player in the room at midnight sees the banner of the
// new game day. Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/timer.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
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

}  // namespace
