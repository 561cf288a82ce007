// The room screen's own pages in the window, opened from their buttons as a player opens them: the
// calendar of the game's month, her status, the settings with the display mode, the AR view's light
// editor where the device can place her, the head-mounted view's gaze filling on its button, the
// login screen from the settings' account button in a game started through the loader, the room
// with the furniture she was given, and a photo of the room with its frame. Runs on a virtual display of its
// own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "editors/PhotoManager.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/standins/standin_settings.h"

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
    void click(const char* path) {
        engine::SceneObject* button = find(path);
        ASSERT_NE(button, nullptr) << path;
        click_at_ui(engine::to_ui_space(*button, engine::Vec3(0.0f)));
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

// Where the device can place her: the floor found, she is placed, and the light editor shows the
// light's values over the AR view, the back light lit.
TEST_F(RoomPagesWindowTest, TheARViewsLightEditorShowsTheLightsValues) {
    standins::current_settings().ar_supported = true;
    engine::device().set_platform(engine::Platform::IPhonePlayer);
    open_from_room("ui_root/room_screen/gui/Left/bt_setting");
    click("ui_root/settings/display/mode/AR");
    frames(20);
    ASSERT_TRUE(shown("settings/display/ar_restart/found/init_pos"));
    click("ui_root/settings/display/ar_restart/found/init_pos");
    frames(10);
    click("ui_root/settings/display/ar_set/open_ar_light");
    frames(30);
    ASSERT_TRUE(shown("settings/display/light_editor"));
    const engine::Image shot = engine::capture_screen();
    for (const char* path :
         {"ui_root/settings/display/light_editor/title", "ui_root/settings/display/light_editor/edit/r/name",
          "ui_root/settings/display/light_editor/edit/y/name",
          "ui_root/settings/display/light_editor/side/back/Label"}) {
        expect_text(shot, path);
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_ar_light_reference.png");
    engine::device().set_platform(engine::Platform::Android);
    standins::current_settings().ar_supported = false;
}

// The head-mounted view: the room turned until the gaze rests on the leave button, its ring filling.
TEST_F(RoomPagesWindowTest, TheHeadMountedViewsGazeFillsItsRingOnTheLeaveButton) {
    open_from_room("ui_root/room_screen/gui/Left/bt_setting");
    click("ui_root/settings/display/mode/VR");
    frames(10);
    ASSERT_TRUE(shown("vr_screen/hint"));
    // Dragged 400 units to the left, the room turns until the button is in the middle of the view.
    play(
        "press 360 -150\npoint 280 -150\npoint 200 -150\npoint 120 -150\npoint 40 -150\npoint -40 -150\n"
        "release\nwait 1\n",
        60);
    engine::SceneObject* ring = find("ui_root/vr_screen/ring");
    ASSERT_NE(ring, nullptr) << "the gaze rests on the button";
    EXPECT_GT(ring->get_component<engine::UISprite>()->fill_amount(), 0.2f);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_vr_reference.png");
}

// A game started through the loader: the settings' account button shows the loader's login screen
// over the room, and playing on as a guest brings the settings back.
TEST_F(RoomPagesWindowTest, TheAccountButtonShowsTheLoginScreenOverTheRoom) {
    engine::prefs().set_string("user_account", "tester01");
    open_scene("AndroidStart");
    play(
        "wait 1\nclick if GameLoad/advert_panel/close_advert\nwait for GameLoad/login/screen/login_gui 30\n"
        "wait 0.3\n"
        "click GameLoad/login/screen/login_gui/guest\nwait for ui_root/room_screen/gui/Left/bt_setting 60\n"
        "wait 8\nclick if \"ui_root/gift_share(Clone)/ok\"\nwait 6\n"
        "click if \"ui_root/room_screen/OfflineReward(Clone)/no\"\nwait 1\n"
        "click ui_root/room_screen/gui/Left/bt_setting\nwait 0.5\nclick ui_root/settings/panel/load_data\n"
        "wait for GameLoad/login/screen/login_gui 2\nwait 0.3\n",
        1500);
    ASSERT_NE(find("GameLoad/login/screen/login_gui"), nullptr);
    EXPECT_FALSE(shown("settings/panel"));
    const engine::Image shot = engine::capture_screen();
    for (const char* part : {"title", "account", "guest/Label"})
        expect_text(shot, (std::string("GameLoad/login/screen/login_gui/") + part).c_str());
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_login_reference.png");
    click("GameLoad/login/screen/login_gui/guest");
    frames(5);
    EXPECT_TRUE(shown("settings/panel"));
}

TEST_F(RoomPagesWindowTest, ARoomPhotoHasItsFrameLaidOverTheRoom) {
    open_from_room("ui_root/room_screen/BottomLeft/bt_hideAndShow");
    frames(50);
    ASSERT_TRUE(shown("photo/bar"));
    const engine::Image screen = engine::capture_screen();
    click("ui_root/photo/bar/bt_cam");
    frames(10);
    ASSERT_TRUE(shown("photo/preview"));
    const PhotoManager* photo_mode = PhotoManager::_instance.get();
    ASSERT_TRUE(photo_mode && photo_mode->m_texture);
    const engine::Image& photo = photo_mode->m_texture->image();
    const int w = photo.width(), h = photo.height();
    // The frame's cream border along the photo's edges; inside it the room as the screen showed it.
    const engine::Rgba8 cream{255, 244, 240, 255};
    for (const auto& [x, y] : {std::pair{2, 2}, {w / 2, 2}, {w - 3, h / 2}, {w / 2, h - 3}})
        EXPECT_TRUE(engine::testing::near(photo.get_pixel(x, y), cream, 12)) << x << ", " << y;
    EXPECT_TRUE(engine::testing::near(photo.get_pixel(w / 2, h / 3),
                                      screen.get_pixel(screen.width() / 2, screen.height() / 3), 40));
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/room_photo_framed_reference.png");
}

}  // namespace
