// The real game in the window: the loader's real-name form as a new player sees it (no server, so
// the form comes up at once), with a name typed into its first field.

#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/GameLoad.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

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
    engine::testing::expect_solid_face(shot, panel->get_component<engine::UISprite>()->ui_bounds(), 8);

    // Its title, the two field names, the typed name and the button's text.
    for (const char* part : {"title", "nam_bar/name", "code_bar/name", "nam_bar/key_code/Label", "ok/Label"}) {
        SCOPED_TRACE(part);
        engine::SceneObject* o = find(form + "/" + part);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->get_component<engine::UILabel>(), nullptr);
        engine::testing::expect_text_pixels(shot, *o->get_component<engine::UILabel>());
    }
    EXPECT_NE(find(name_input + "/Label")->get_component<engine::UILabel>()->text().find("张三"), std::string::npos);

    engine::testing::expect_close_to_reference(shot, "app/window_tests/loader_form_reference.png");
}

}  // namespace
