// The mannequin in the window: a skinned figure imported from its model file, toon-lit and outlined,
// drawn where the camera puts it, and moving as its clip plays.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/files/resources.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

using testing::near;

const std::filesystem::path testdata = "engine/backends/sdl/testdata";
const Color kBackground{0.86f, 0.9f, 0.95f, 1};

class FigureWindowTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!m_window) return;
        // The figure faces +z; the camera stands in front of it looking back at it.
        SceneObject& eye = make_object("eye");
        eye.transform().set_position({0, 0.95f, 3.4f});
        eye.transform().set_euler_angles({0, 180, 0});
        camera = &eye.add_component<Camera>();
        camera->clear_flags = int(CameraClear::solid_color);
        camera->background_color = kBackground;
        camera->field_of_view = 40;
        SceneObject& sun = make_object("sun");
        sun.transform().set_euler_angles({40, 150, 0});
        sun.add_component<Light>().intensity = 0.9f;
        render_settings().ambient_light = Color{0.45f, 0.45f, 0.5f, 1};
        auto model = Resources::load<Prefab>("models/mannequin");
        ASSERT_TRUE(model);
        figure = &instantiate(*model);
        player = figure->get_component<Animation>();
    }

    Rgba8 pixel_at(const Image& shot, Vec3 world) const {
        const Vec3 s = camera->world_to_screen_point(world);
        return shot.get_pixel(int(s.x), shot.height() - 1 - int(s.y));
    }
    Vec3 bone(const char* path) const {
        return figure->find(std::string("figure/") + path)->transform().position();
    }

    Camera* camera = nullptr;
    SceneObject* figure = nullptr;
    Animation* player = nullptr;
};

int pixels_that_differ(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += !near(a.get_pixel(x, y), b.get_pixel(x, y), 24);
    }
    return n;
}

TEST_F(FigureWindowTest, AnAnimatedFigureIsDrawnWhereTheCameraPutsItAndMoves) {
    player->play("wave");
    frames(20);  // 0.4 s: the right arm is up
    const Image raised = capture_screen();
    const Rgba8 background = to_rgba8(kBackground);

    // The head and the chest are drawn where the camera projects their bones; beside the figure is
    // the camera's background.
    EXPECT_FALSE(
        near(pixel_at(raised, bone("hips/spine/chest/neck/head") + Vec3(0, 0.12f, 0)), background, 10));
    EXPECT_FALSE(near(pixel_at(raised, bone("hips/spine/chest")), background, 10));
    EXPECT_TRUE(near(pixel_at(raised, bone("hips") + Vec3(0.6f, 0, 0)), background, 4));
    // The raised hand is drawn above the shoulder, where the hanging hand of the rest pose is not.
    const Vec3 hand = bone("hips/spine/chest/upper_arm.R/forearm.R");
    EXPECT_GT(hand.y, bone("hips/spine/chest/upper_arm.R").y);
    EXPECT_FALSE(near(pixel_at(raised, hand), background, 10));

    // Toon shading: the lit dress is one flat colour over a wide patch, and an outline rings the
    // figure (pixels darker than both the dress and the background just outside its edge).
    const Rgba8 dress = pixel_at(raised, bone("hips/spine/chest") + Vec3(0, 0.06f, 0.1f));
    EXPECT_TRUE(near(dress, pixel_at(raised, bone("hips/spine/chest") + Vec3(0.03f, 0.09f, 0.095f)), 6));
    int dark = 0;
    const auto& bytes = raised.pixels();
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        dark += bytes[i] < 60 && bytes[i + 1] < 60 && bytes[i + 2] < 70;
    EXPECT_GT(dark, 200);

    frames(25);  // 0.9 s: the hand waves
    const Image waving = capture_screen();
    EXPECT_GT(pixels_that_differ(raised, waving), 300);
    testing::expect_close_to_reference(waving, testdata / "figure_reference.png");
}

}  // namespace
}  // namespace engine
