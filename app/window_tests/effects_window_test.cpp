// The effects scene in the window: fog over the floor, the scrolling conveyor, the mirror showing
// its probe's view, sparks on their way, the link's beam and the star card turned to the camera; then
// the Flash button whitens the screen and it clears again.

#include <gtest/gtest.h>

#include "app/window_tests/game_window_test.h"
#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_root.h"
#include "extras/effects/scene_light.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class EffectsWindowTest : public GameWindowTest {
  protected:
    static Vec2 ui_of(Vec3 world) {
        return engine::UIRoot::screen_to_ui(Vec2(engine::Camera::main()->world_to_screen_point(world)));
    }
    static int brightness(engine::Rgba8 c) { return int(c.r) + int(c.g) + int(c.b); }
};

TEST_F(EffectsWindowTest, TheEffectsShowAndTheFlashWhitensTheScreenAndClears) {
    open_scene("effects");
    frames(75);
    const engine::Image shot = engine::capture_screen();
    for (const char* label :
         {"UI Root/title", "UI Root/hint", "UI Root/flash/caption", "UI Root/story_flash/caption"})
        expect_text(shot, label);
    // The mirror shows what its probe drew, not a blank.
    auto* probe = find("mirror")->get_component<engine::ReflectionProbe>();
    ASSERT_GT(probe->render_count(), 0u);
    const engine::Image& face = probe->face(5)->image();
    EXPECT_NE(face.get_pixel(face.width() / 2, face.height() / 2), (engine::Rgba8{0, 0, 0, 255}));
    engine::testing::expect_close_to_reference(shot, "app/window_tests/effects_reference.png");

    const Vec2 floor = ui_of({0.5f, 0, -1.5f});
    const int before = brightness(engine::testing::at_ui(shot, floor));
    const engine::Ref<engine::SceneObject> mask = find("effects")->get_component<flash>()->m_mask_white;
    play("click \"UI Root/flash\"\n", 7);
    const int white = brightness(engine::testing::at_ui(engine::capture_screen(), floor));
    EXPECT_GT(white, 740) << white;
    EXPECT_GT(white, before + 100);
    play("wait 4\n", 130);
    ASSERT_TRUE(mask);
    EXPECT_FALSE(mask->active_self());
    const int after = brightness(engine::testing::at_ui(engine::capture_screen(), floor));
    EXPECT_LT(std::abs(after - before), 40) << before << " " << after;
}

}  // namespace
