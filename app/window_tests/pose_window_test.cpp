// Pose mode in the window, as a player sees it: the hub over the heroine in the dress-up scene, the bone
// editor with her left arm raised by its slider (her arm follows the rig), the expression tabs, and the
// recorded motion-capture stream making her wave.
// Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "editors/PoseManager.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "heroine/unit.h"

namespace {

class PoseWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        open_scene("App_Main3");
        frames(60);
    }
    // Drags the slider at `path` to the top, as a player does.
    void slide_to_top(const std::string& path) {
        engine::SceneObject* slider = find(path);
        ASSERT_NE(slider, nullptr);
        const engine::UIBounds box = slider->get_component<engine::UISprite>()->ui_bounds();
        click_at_ui({(box.min.x + box.max.x) / 2, box.max.y - 4});
        // A slider of her left side runs downward, mirroring her right side.
        const auto* bar = slider->get_component<engine::UISlider>();
        EXPECT_GT(bar->is_inverted() ? 1 - bar->value() : bar->value(), 0.9f);
    }
};

TEST_F(PoseWindowTest, TheHubTheBoneEditorWithHerArmRaisedAndTheExpressions) {
    play("click ui_root/makeup/gui/right/bt_pose\n", 30);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/pose_hub_reference.png");

    play(
        "click ui_root/pose/hub/right/bt_begin\nwait 0.3\nclick "
        "\"ui_root/pose/editor/select_panel/body/Bip01 L UpperArm\"\n",
        20);
    slide_to_top("ui_root/pose/editor/edit_value/value2/z");
    frames(30);
    unit* girl = unit::heroine();
    ASSERT_NE(girl, nullptr);
    const engine::SceneObject* arm = girl->object().find_descendant("Bip01 L UpperArm");
    ASSERT_NE(arm, nullptr);
    EXPECT_GT(engine::angle(arm->transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 60);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/pose_bones_reference.png");

    play(
        "click ui_root/pose/editor/edit_value/exit_edit\nwait 0.2\nclick "
        "ui_root/pose/editor/select_panel/bt_expression\n",
        20);
    slide_to_top("ui_root/pose/expression/row/0/slider");
    frames(10);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/pose_expressions_reference.png");

    // The recorded motion-capture stream: she waves with her right hand.
    play("click ui_root/pose/expression/exit_panel\nwait 0.3\nclick ui_root/pose/hub/right/bt_capture\n", 45);
    const engine::SceneObject* right_arm = girl->object().find_descendant("Bip01 R UpperArm");
    ASSERT_NE(right_arm, nullptr);
    EXPECT_GT(engine::angle(right_arm->transform().local_rotation(), engine::Quat(1, 0, 0, 0)), 60);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/pose_capture_reference.png");
}

}  // namespace
