// The real game in the window: the loader's real-name form as a new player sees it (no server, so
// the form comes up at once), with a name typed into its first field.

#include <filesystem>
#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/GameLoad.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using engine::testing::near;
using engine::testing::pixels_unlike;

const std::filesystem::path here = "app/window_tests";

using LoaderWindowTest = GameWindowTest;

TEST_F(LoaderWindowTest, TheRealNameFormShowsItsFieldsAndTheTypedName) {
    open_scene("AndroidStart");
    const std::string form = std::string("GameLoad/") + GameLoad::kForm;
    const std::string name_input = std::string("GameLoad/") + GameLoad::kNameInput;
    play("wait 1\ntype \"" + name_input + "\" 张三\nwait 0.3\n", 70);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* panel = find(form);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->active_in_hierarchy());
    const engine::UIBounds box = panel->get_component<engine::UISprite>()->ui_bounds();
    // The form's face is one colour across it and unlike the shade around it.
    const engine::Rgba8 face = engine::testing::at_ui(shot, box.min + engine::Vec2(8, 8));
    EXPECT_TRUE(near(face, engine::testing::at_ui(shot, {box.max.x - 8, box.min.y + 8}), 2));
    EXPECT_FALSE(near(face, engine::testing::at_ui(shot, box.min - engine::Vec2(8, 8)), 8));

    // Its title, the two field names, the typed name and the button texts put pixels in their rectangles.
    for (const char* part : {"title", "nam_bar/name", "code_bar/name", "nam_bar/key_code/Label", "ok/Label"}) {
        const std::string path = form + "/" + part;
        engine::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        const auto* label = o->get_component<engine::UILabel>();
        ASSERT_NE(label, nullptr) << path;
        ASSERT_FALSE(label->text().empty()) << path;
        const engine::Rgba8 under = engine::testing::at_ui(shot, label->ui_bounds().min + engine::Vec2(1, 1));
        EXPECT_GT(pixels_unlike(shot, label->ui_bounds(), under, 6), 10) << path;
    }
    EXPECT_NE(find(name_input + "/Label")->get_component<engine::UILabel>()->text().find("张三"), std::string::npos);

    engine::testing::expect_close_to_reference(shot, here / "loader_form_reference.png");
}

}  // namespace
