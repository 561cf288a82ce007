// The real game in the window: the room scene with a dialog open, as a person would see it. Runs on
// a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

// How far inside the dialog's box its face is sampled: past the kit panel's rounded corners and border.
constexpr float kFaceInset = 60;

using RoomWindowTest = GameWindowTest;

TEST_F(RoomWindowTest, ADialogShowsWhereItsLayoutPutsItWithItsTexts) {
    returning_player();
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 m:\nwait 0.6\n", 50);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* dialog = find("ui_root/select_dialog/gui");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->active_in_hierarchy());
    engine::testing::expect_solid_face(shot, dialog->get_component<engine::UISprite>()->ui_bounds(),
                                       kFaceInset);

    // Not a blank picture: the dialog's texts show inside their own rectangles.
    for (const char* path : {"ui_root/select_dialog/gui/title", "ui_root/select_dialog/gui/des",
                             "ui_root/select_dialog/gui/single/ok/Label"}) {
        SCOPED_TRACE(path);
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr);
        engine::testing::expect_text_pixels(shot, *o->get_component<engine::UILabel>());
    }

    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_dialog_reference.png");
}

TEST_F(RoomWindowTest, ClickingTheDialogsButtonThroughTheWindowClosesIt) {
    returning_player();
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 m:\nwait 0.6\n", 50);
    engine::SceneObject* ok = find("ui_root/select_dialog/gui/single/ok");
    ASSERT_NE(ok, nullptr);
    click_at_ui(engine::to_ui_space(*ok, engine::Vec3(0.0f)));
    frames(40);
    EXPECT_FALSE(find("ui_root/select_dialog")->find("gui")->active_self());
}

// A minor in the room at 22:00: the play-time check's quit dialog, with no close button, stays up
// through a click where that button was and through Escape, pressed in the window; the game quits at
// the check's next step.
TEST_F(RoomWindowTest, AtTenAtNightTheQuitDialogStaysUntilTheGameQuits) {
    clock().set_local(engine::DateTime::make(2026, 3, 11, 21, 59, 50));  // a Wednesday
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    returning_player(false);
    open_scene("roomyj");
    frames(2);
    advance_seconds(33, 0.5f);  // to the check's first step, past 22:00
    frames(30);
    engine::SceneObject* dialog = find("ui_root/select_dialog/gui");
    ASSERT_NE(dialog, nullptr);

    engine::SceneObject* close = dialog->find("close");
    click_at_ui(engine::to_ui_space(*close, engine::Vec3(0.0f)));
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&escape), 1);
    escape.type = SDL_KEYUP;
    ASSERT_EQ(SDL_PushEvent(&escape), 1);
    frames(20);
    const engine::Image shot = engine::capture_screen();

    ASSERT_TRUE(dialog->active_in_hierarchy());
    EXPECT_FALSE(close->active_self());
    engine::testing::expect_solid_face(shot, dialog->get_component<engine::UISprite>()->ui_bounds(),
                                       kFaceInset);
    for (const char* path : {"title", "des", "single/ok/Label"}) {
        SCOPED_TRACE(path);
        engine::testing::expect_text_pixels(shot, *dialog->find(path)->get_component<engine::UILabel>());
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/room_quit_dialog_reference.png");
    EXPECT_FALSE(engine::device().is_quit_requested());

    advance_seconds(32, 0.5f);
    EXPECT_TRUE(engine::device().is_quit_requested());
}

}  // namespace
