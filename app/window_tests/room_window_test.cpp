// The real game in the window: the room scene with a dialog open, as a person would see it. Runs on
// a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using RoomWindowTest = GameWindowTest;

TEST_F(RoomWindowTest, ADialogShowsWhereItsLayoutPutsItWithItsTexts) {
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 m:\nwait 0.6\n", 50);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* dialog = find("ui_root/select_dialog/gui");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->active_in_hierarchy());
    engine::testing::expect_solid_face(shot, dialog->get_component<engine::UISprite>()->ui_bounds(), 12);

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
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 m:\nwait 0.6\n", 50);
    engine::SceneObject* ok = find("ui_root/select_dialog/gui/single/ok");
    ASSERT_NE(ok, nullptr);
    click_at_ui(engine::to_ui_space(*ok, engine::Vec3(0.0f)));
    frames(40);
    EXPECT_FALSE(find("ui_root/select_dialog")->find("gui")->active_self());
}

}  // namespace
