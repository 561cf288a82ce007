// The room screen's own pages in the window, opened from their buttons as a player opens them: the
// calendar of the game's month, her status, the settings with the display mode, and the room with the
// furniture she was given. Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace {

class RoomPagesWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        clock().set_local(engine::DateTime::make(2026, 3, 14, 9, 30, 0));
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        returning_player();
    }
    // The room screen up, then the button at `path` pressed through the window.
    void open_from_room(const char* path) {
        open_scene("roomyj");
        frames(150);
        ASSERT_TRUE(find("ui_root/room_screen/gui")->active_self());
        engine::SceneObject* button = find(path);
        ASSERT_NE(button, nullptr) << path;
        click_at_ui(engine::to_ui_space(*button, engine::Vec3(0.0f)));
        frames(10);
    }
    // The object under ui_root at `path` is there and shown (find() sees shown objects only).
    static bool shown(const char* path) {
        engine::SceneObject* root = engine::find_object("ui_root");
        engine::SceneObject* o = root ? root->find(path) : nullptr;
        return o && o->active_in_hierarchy();
    }
};

TEST_F(RoomPagesWindowTest, TheCalendarShowsTheGamesMonthWithTodayMarked) {
    engine::prefs().set_int("DaysOfGameOperation", 12);  // 2020-07-24 + 12: Wednesday 5 August
    open_from_room("ui_root/room_screen/gui/TopRight/bt_calendar");
    ASSERT_TRUE(shown("calendar/page"));
    EXPECT_FALSE(shown("room_screen/gui")) << "the page covers the room screen";
    EXPECT_EQ(find("ui_root/calendar/page/title")->get_component<engine::UILabel>()->text(), "八月  2020");
    // August 2020 begins on a Saturday: six days of July before it, the 5th in the first row's end.
    EXPECT_EQ(find("ui_root/calendar/page/days/0/date")->get_component<engine::UILabel>()->text(), "26");
    EXPECT_TRUE(shown("calendar/page/days/10/taday"));
    EXPECT_FALSE(shown("calendar/page/days/11/taday"));
    const engine::Image shot = engine::capture_screen();
    for (const char* path : {"ui_root/calendar/page/title", "ui_root/calendar/page/tips/Tips1",
                             "ui_root/calendar/page/tips/Tips2", "ui_root/calendar/page/days/10/date"}) {
        expect_text(shot, path);
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_calendar_reference.png");

    click_at_ui(engine::to_ui_space(*find("ui_root/calendar/page/close"), engine::Vec3(0.0f)));
    frames(3);
    EXPECT_FALSE(shown("calendar/page"));
    EXPECT_TRUE(shown("room_screen/gui"));
}

TEST_F(RoomPagesWindowTest, TheStatusPageShowsHerAbilitiesAndHowSheFeels) {
    ordered_map<int>& values = game_player::_instance().GetAttribute();
    for (const auto& [id, value] : {std::pair{"1", 12},
                                    {"2", 9},
                                    {"3", 15},
                                    {"4", 3},
                                    {"19", 64},
                                    {"20", 40},
                                    {"21", 72},
                                    {"22", 20},
                                    {"23", 100},
                                    {"24", 56},
                                    {"25", 80},
                                    {"26", 30}})
        values.set(id, value);
    open_from_room("ui_root/room_screen/gui/BottomRight/bt_status");
    ASSERT_TRUE(shown("attributes/page"));
    const engine::Image shot = engine::capture_screen();
    for (const char* path :
         {"ui_root/attributes/page/title", "ui_root/attributes/page/numbers/1/name",
          "ui_root/attributes/page/numbers/1/value", "ui_root/attributes/page/bars/23/value"}) {
        expect_text(shot, path);
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_status_reference.png");
}

TEST_F(RoomPagesWindowTest, TheSettingsLeadToTheFaceEditorAndTheDisplayModeRefusesARHere) {
    open_from_room("ui_root/room_screen/gui/Left/bt_setting");
    ASSERT_TRUE(shown("settings/panel"));
    engine::SceneObject* ar = find("ui_root/settings/display/mode/AR");
    ASSERT_NE(ar, nullptr);
    click_at_ui(engine::to_ui_space(*ar, engine::Vec3(0.0f)));
    frames(8);
    EXPECT_TRUE(shown("settings/display/mode/DEF/select")) << "the normal view stays chosen";
    const engine::Image shot = engine::capture_screen();
    for (const char* path : {"ui_root/settings/panel/title", "ui_root/settings/panel/editRoles/Label",
                             "ui_root/settings/panel/load_data/Label", "ui_root/prompt/speak_text/Label"}) {
        expect_text(shot, path);
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_settings_reference.png");
}

// The yoga mat bought: it stands rolled up by the foot of her bed. (One piece only, so the picture
// does not change as the shop's furniture grows; every piece's object is checked by RoomDecorations.)
TEST_F(RoomPagesWindowTest, TheFurnitureSheWasGivenStandsInTheRoom) {
    game_player::_instance().set_item_num(300001, 1);
    open_scene("roomyj");
    frames(150);
    EXPECT_TRUE(find("room_objects/300001"));
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_furniture_reference.png");
}

}  // namespace
