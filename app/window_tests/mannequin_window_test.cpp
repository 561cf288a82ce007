// The mannequin scene in the window: the player presses "Wave" with the mouse and the toon-shaded
// figure raises her arm and waves, standing where the camera shows her, her head turned toward the
// drifting look target.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class MannequinWindowTest : public GameWindowTest {
  protected:
    static Vec2 ui_of(Vec3 world) {
        return engine::UIRoot::screen_to_ui(Vec2(engine::Camera::main()->world_to_screen_point(world)));
    }
    Vec3 bone(const std::string& path) {
        return find("mannequin/figure/hips" + (path.empty() ? "" : "/" + path))->transform().position();
    }
};

TEST_F(MannequinWindowTest, PressingWaveRaisesHerArmWhereTheCameraShowsHer) {
    open_scene("mannequin");
    frames(30);
    const Vec3 hand_at_rest = bone("spine/chest/upper_arm.R/forearm.R");
    click_at_ui(Vec2(find("UI Root/wave")->transform().position()));
    frames(20);
    const engine::Image shot = engine::capture_screen();

    EXPECT_TRUE(log().contains("figure: wave"));
    const Vec3 hand = bone("spine/chest/upper_arm.R/forearm.R");
    EXPECT_GT(hand.y, hand_at_rest.y + 0.4f);  // the forearm's root went up above the shoulder
    // She is drawn where her bones are: the face at the head, the dress at the chest, the raised
    // forearm, all unlike the sky behind her; beside her is sky.
    const engine::Rgba8 sky = engine::testing::at_ui(shot, ui_of(bone("") + Vec3(1.0f, 0.9f, 0)));
    for (const char* part : {"spine/chest/neck/head", "spine/chest", "spine/chest/upper_arm.R/forearm.R"}) {
        SCOPED_TRACE(part);
        const Vec3 at = bone(part) + (std::string(part).ends_with("head") ? Vec3(0, 0.12f, 0) : Vec3(0));
        EXPECT_FALSE(engine::testing::near(engine::testing::at_ui(shot, ui_of(at)), sky, 12));
    }
    for (const char* label : {"UI Root/title", "UI Root/hint", "UI Root/wave/Label"}) {
        SCOPED_TRACE(label);
        engine::testing::expect_text_pixels(shot, *find(label)->get_component<engine::UILabel>());
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/mannequin_reference.png");
}

}  // namespace
