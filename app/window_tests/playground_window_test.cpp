// The playground in the window: bodies fall onto the floor and into the ring under the sun's
// shadows, the fountain and the sparks glow, and a click on the lamp (through the window, onto its
// collider) switches its light off, darkening the floor it lit.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class PlaygroundWindowTest : public GameWindowTest {
  protected:
    static Vec2 ui_of(Vec3 world) {
        return engine::UIRoot::screen_to_ui(Vec2(engine::Camera::main()->world_to_screen_point(world)));
    }
};

TEST_F(PlaygroundWindowTest, BodiesFallLightsShineAndTheLampSwitchesWhenClicked) {
    open_scene("playground");
    frames(75);
    engine::SceneObject* lamp = find("lamp");
    ASSERT_NE(lamp, nullptr);
    const engine::Image before = engine::capture_screen();
    EXPECT_TRUE(log().contains("playground: crate1 landed on floor"));
    EXPECT_TRUE(log().contains("playground: ball entered the zone"));
    for (const char* label : {"UI Root/title", "UI Root/hint"}) {
        SCOPED_TRACE(label);
        engine::testing::expect_text_pixels(before, *find(label)->get_component<engine::UILabel>());
    }
    engine::testing::expect_close_to_reference(before, "app/window_tests/playground_reference.png");

    // The floor beside the lamp post, lit by the lamp, goes darker once the lamp is clicked off.
    const Vec2 floor_by_lamp = ui_of(lamp->transform().position() + Vec3(-0.6f, -1.45f, -0.6f));
    click_at_ui(ui_of(lamp->transform().position()));
    frames(1);
    EXPECT_TRUE(log().contains("playground: lamp off"));
    EXPECT_FALSE(lamp->get_component<engine::Light>()->enabled());
    const engine::Rgba8 lit = engine::testing::at_ui(before, floor_by_lamp);
    const engine::Rgba8 dark = engine::testing::at_ui(engine::capture_screen(), floor_by_lamp);
    EXPECT_GT(int(lit.r) - int(dark.r), 25) << int(lit.r) << " " << int(dark.r);
}

}  // namespace
