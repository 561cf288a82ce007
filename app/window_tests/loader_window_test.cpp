// The real game in the window: the loader as a new player with no settings of their own sees it, the
// advert of the game's own content folder first, then the real-name form with a name typed into its
// first field.

#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/GameLoad.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"

namespace {

using LoaderWindowTest = GameWindowTest;

TEST_F(LoaderWindowTest, TheAdvertOfOurOwnManifestComesFirst) {
    open_scene("AndroidStart");
    play("wait 1\n", 60);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* advert = find("GameLoad/advert_panel/Texture");
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(advert->active_in_hierarchy());
    const auto* picture = advert->get_component<engine::UITexture>();
    ASSERT_NE(picture->main_texture(), nullptr);
    // The picture's own colours show where the widget lies: its pink sky at the top, its deep dusk
    // at the bottom.
    const engine::UIBounds box = picture->ui_bounds();
    const engine::Rgba8 sky = engine::testing::at_ui(shot, {box.min.x + 20, box.max.y - 10});
    const engine::Rgba8 dusk = engine::testing::at_ui(shot, {box.min.x + 20, box.min.y + 10});
    EXPECT_GT(sky.r, 200);
    EXPECT_LT(dusk.r, 160);
    engine::testing::expect_text_pixels(
        shot, *find("GameLoad/advert_panel/close_advert/Label")->get_component<engine::UILabel>());

    engine::testing::expect_close_to_reference(shot, "app/window_tests/loader_advert_reference.png");
}

TEST_F(LoaderWindowTest, TheRealNameFormShowsItsFieldsAndTheTypedName) {
    open_scene("AndroidStart");
    const std::string form = std::string("GameLoad/") + GameLoad::kForm;
    const std::string name_input = std::string("GameLoad/") + GameLoad::kNameInput;
    play(
        "wait 1\nclick GameLoad/advert_panel/close_advert\nwait 0.2\nclick if "
        "GameLoad/login/screen/login_gui_ex/guest\n"
        "wait 0.2\ntype \"" +
            name_input + "\" 张三\nwait 0.3\n",
        80);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* panel = find(form);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->active_in_hierarchy());
    engine::testing::expect_solid_face(shot, panel->get_component<engine::UISprite>()->ui_bounds(), 8);

    // Its title, the two field names, the typed name and the button's text.
    for (const char* part :
         {"title", "nam_bar/name", "code_bar/name", "nam_bar/key_code/Label", "ok/Label"}) {
        SCOPED_TRACE(part);
        engine::SceneObject* o = find(form + "/" + part);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->get_component<engine::UILabel>(), nullptr);
        engine::testing::expect_text_pixels(shot, *o->get_component<engine::UILabel>());
    }
    EXPECT_NE(find(name_input + "/Label")->get_component<engine::UILabel>()->text().find("张三"),
              std::string::npos);

    engine::testing::expect_close_to_reference(shot, "app/window_tests/loader_form_reference.png");
}

}  // namespace
