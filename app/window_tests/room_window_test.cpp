// The real game in the window: the room scene with a dialog open, as a person would see it. Runs on
// a virtual display of its own and skips where Xvfb cannot start.

#include <filesystem>

#include "app/window_tests/game_window_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using engine::testing::near;
using engine::testing::pixels_unlike;

const std::filesystem::path here = "app/window_tests";

using RoomWindowTest = GameWindowTest;

TEST_F(RoomWindowTest, ADialogShowsWhereItsLayoutPutsItWithItsTexts) {
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 o:skybox_root\nwait 0.6\n", 50);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* dialog = find("ui_root/select_dialog/gui");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->active_in_hierarchy());
    const engine::UIBounds box = dialog->get_component<engine::UISprite>()->ui_bounds();
    // Its face, just inside a corner, is the sprite's colour over what lies below.
    const engine::Rgba8 face = engine::testing::at_ui(shot, box.min + engine::Vec2(12, 12));
    EXPECT_TRUE(near(face, engine::testing::at_ui(shot, {box.max.x - 12, box.min.y + 12}), 2));
    EXPECT_FALSE(near(face, engine::testing::at_ui(shot, box.min - engine::Vec2(12, 12)), 8));  // outside it differs

    // Not a blank picture: the dialog's texts put pixels unlike its face inside their own rectangles.
    for (const char* path : {"ui_root/select_dialog/gui/title", "ui_root/select_dialog/gui/des",
                             "ui_root/select_dialog/gui/single/ok/Label"}) {
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        const auto* label = o->get_component<engine::UILabel>();
        ASSERT_FALSE(label->text().empty()) << path;
        const engine::Rgba8 under = engine::testing::at_ui(shot, label->ui_bounds().min + engine::Vec2(1, 1));
        EXPECT_GT(pixels_unlike(shot, label->ui_bounds(), under, 6), 10) << path;
    }

    engine::testing::expect_close_to_reference(shot, here / "room_dialog_reference.png");
}

TEST_F(RoomWindowTest, ClickingTheDialogsButtonThroughTheWindowClosesIt) {
    open_scene("roomyj");
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 o:skybox_root\nwait 0.6\n", 50);
    engine::SceneObject* ok = find("ui_root/select_dialog/gui/single/ok");
    ASSERT_NE(ok, nullptr);
    click_at_ui(engine::to_ui_space(*ok, engine::Vec3(0.0f)));
    frames(40);
    EXPECT_FALSE(find("ui_root/select_dialog")->find("gui")->active_self());
}

}  // namespace
