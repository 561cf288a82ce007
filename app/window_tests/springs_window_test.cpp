// The springs scene in the window: the player pushes the ball into the hair with the mouse, and the
// hair bends away from it while the ribbon sways and the watcher's head turns to the ball.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "springs/SmoothJoint.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class SpringsWindowTest : public GameWindowTest {
  protected:
    // Where a world point is on screen, in interface units.
    static Vec2 ui_of(Vec3 world) {
        return engine::UIRoot::screen_to_ui(Vec2(engine::Camera::main()->world_to_screen_point(world)));
    }
    // Moves the mouse through the window, one frame per step.
    void drag_pointer(Vec2 from_ui, Vec2 to_ui, int steps) {
        for (int i = 0; i <= steps; ++i) {
            push_mouse(SDL_MOUSEMOTION,
                       engine::UIRoot::ui_to_screen(engine::lerp(from_ui, to_ui, float(i) / float(steps))));
            frames(1);
        }
    }
};

TEST_F(SpringsWindowTest, TheBallFollowsTheMouseAndTheHairGivesWay) {
    open_scene("springs");
    frames(30);
    engine::SceneObject* ball = find("ball");
    engine::SceneObject* hair = find("bar/hair");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(hair, nullptr);
    // From the left of the hair into it, half way down, then held there.
    const Vec3 middle = hair->find_descendant("hair4")->transform().position();
    drag_pointer(ui_of(middle + Vec3(-0.5f, 0, 0)), ui_of(middle + Vec3(0.05f, 0, 0)), 20);
    frames(25);
    const engine::Image shot = engine::capture_screen();

    EXPECT_TRUE(log().contains("springs: hair gives way to the ball"));
    const Vec3 centre = ball->transform().position();
    EXPECT_NEAR(centre.x, middle.x + 0.05f, 0.02f);  // the ball went where the mouse is
    for (const auto& joint : hair->get_component<SmoothJoint>()->JointObj) {
        EXPECT_GE(engine::distance(joint->transform().position(), centre), 0.13f + 0.03f - 0.02f)
            << joint->name();
    }
    // The ball is drawn where it is: lit yellow at its centre on screen.
    const engine::Rgba8 at_ball = engine::testing::at_ui(shot, ui_of(centre));
    EXPECT_GT(at_ball.r, 150);
    EXPECT_GT(at_ball.g, 120);
    EXPECT_GT(at_ball.r - at_ball.b, 60);
    for (const char* label : {"UI Root/title", "UI Root/hint"}) {
        SCOPED_TRACE(label);
        engine::testing::expect_text_pixels(shot, *find(label)->get_component<engine::UILabel>());
    }
    engine::testing::expect_close_to_reference(shot, "app/window_tests/springs_reference.png");
}

}  // namespace
