// The real game in the window: the room scene with a dialog open, as a person would see it. Runs on
// a virtual display of its own and skips where Xvfb cannot start or the build has no room scene.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/files/file_io.h"
#include "engine/render/renderer.h"
#include "engine/runner/input_script.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using engine::testing::near;
using engine::testing::pixels_unlike;

const std::filesystem::path here = "app/window_tests";

class RoomWindowTest : public engine::testing::WindowTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(engine::scene_folder() / "roomyj.json")) GTEST_SKIP() << "no room scene in this build";
        app::register_game();
        WindowTest::SetUp();
    }
    // Script lines, run a frame at a time as the runner runs them.
    void play(const std::string& lines, int frame_count) {
        const auto file = writable() / "test.script";
        std::ofstream(file) << lines;
        auto script = engine::InputScript::load(file);
        ASSERT_TRUE(script);
        for (int i = 0; i < frame_count; ++i) {
            frames(1);
            script->advance(kFrame);
        }
        EXPECT_EQ(script->failures(), 0);
    }
};

TEST_F(RoomWindowTest, ADialogShowsWhereItsLayoutPutsItWithItsTexts) {
    ASSERT_TRUE(engine::load_scene("roomyj"));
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

    // The stored picture documents the look; later frames must stay close to it.
    const std::filesystem::path reference = here / "room_dialog_reference.png";
    if (std::getenv("ROOMLIFE_UPDATE_SCREENSHOTS")) {
        ASSERT_TRUE(engine::write_file_atomic(reference, engine::encode_png(shot)));
    }
    const auto bytes = engine::read_file_bytes(reference);
    ASSERT_TRUE(bytes);
    const auto expected = engine::decode_png(*bytes);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width(), shot.width());
    std::size_t far = 0;
    for (std::size_t i = 0; i < shot.pixels().size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(shot.pixels()[i + k]) - int(expected->pixels()[i + k])));
        far += d > 48;
    }
    EXPECT_LT(double(far) / double(shot.width() * shot.height()), 0.01);
}

TEST_F(RoomWindowTest, ClickingTheDialogsButtonThroughTheWindowClosesIt) {
    ASSERT_TRUE(engine::load_scene("roomyj"));
    play("wait 0.2\npost show_select_dialog s:提示 s:正文 s:确定 o:skybox_root\nwait 0.6\n", 50);
    engine::SceneObject* ok = find("ui_root/select_dialog/gui/single/ok");
    ASSERT_NE(ok, nullptr);
    click_at_ui(engine::to_ui_space(*ok, engine::Vec3(0.0f)));
    frames(40);
    EXPECT_FALSE(find("ui_root/select_dialog")->find("gui")->active_self());
}

}  // namespace
