// View mode in the window, as a player sees it: the makeup page's View button opens the view-mode
// page over the heroine in the dress-up scene while her script has her wave, and its back button
// brings the makeup page back.
// Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

class ViewWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        open_scene("App_Main3");
        frames(60);
    }
};

TEST_F(ViewWindowTest, TheViewPageOverHerAndBackToTheMakeupPage) {
    // The pages themselves may be hidden, so they are reached from their scene objects.
    engine::SceneObject* view = find("ui_root/view")->find("gui");
    engine::SceneObject* makeup = find("ui_root/makeup")->find("gui");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(makeup, nullptr);
    play("click ui_root/makeup/gui/right/bt_view\n", 45);
    EXPECT_TRUE(view->active_in_hierarchy());
    EXPECT_FALSE(makeup->active_in_hierarchy());
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/view_page_reference.png");

    play("click ui_root/view/gui/right/bt_main\n", 20);
    EXPECT_FALSE(view->active_in_hierarchy());
    EXPECT_TRUE(makeup->active_in_hierarchy());
}

}  // namespace
