// The 3D scene in the window: a camera drawn into a picture (and that picture as a PNG), lights and
// ambient colours changing the pixels they should, the sun's shadow, particles on screen, and a
// camera's after-render blit over its picture.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_draw.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

using testing::near;

constexpr int kWidth = 96, kHeight = 64;

class SceneWindowTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!m_window) return;
        SceneObject& eye = make_object("eye");
        eye.transform().set_position({0, 0, -3});
        camera = &eye.add_component<Camera>();
        camera->clear_flags = int(CameraClear::solid_color);
        camera->background_color = Color::blue();
        render_settings().ambient_mode = int(AmbientMode::flat);
        render_settings().ambient_light = Color::white();
    }

    // A square of the given size through its object's origin, facing its object's -z (toward a
    // camera in front of it), one colour.
    MeshRenderer& square(const char* name, float size, Color colour) {
        SceneObject& o = make_object(name);
        const float h = size * 0.5f;
        auto mesh = std::make_shared<Mesh>(name);
        EXPECT_TRUE(mesh->set({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}, {0, 1, 2, 0, 2, 3}));
        o.add_component<MeshFilter>().set_shared_mesh(mesh);
        auto& r = o.add_component<MeshRenderer>();
        auto material = std::make_shared<Material>(name);
        material->set_color(colour);
        r.set_shared_material(material);
        return r;
    }

    Image picture() {
        const auto image = render_camera(*camera, kWidth, kHeight);
        EXPECT_TRUE(image);
        return image ? *image : Image(kWidth, kHeight);
    }
    // The picture's pixel where the camera sees a world point (pictures are top row first).
    Rgba8 seen(const Image& image, Vec3 world) {
        camera->target_texture =
            std::make_shared<RenderTexture>(kWidth, kHeight);  // for the picture's viewport
        const Vec3 s = camera->world_to_screen_point(world);
        camera->target_texture.reset();
        return image.get_pixel(int(s.x), image.height() - 1 - int(s.y));
    }

    // A crate over a white floor under a sun with hard shadows, seen from above.
    struct ShadowScene {
        MeshRenderer* floor;
        SceneObject* crate;
        Light* light;
    };
    ShadowScene shadow_scene() {
        render_settings().ambient_light = Color{0.2f, 0.2f, 0.2f, 1};
        MeshRenderer& floor = square("floor", 6.0f, Color::white());
        floor.transform().set_euler_angles({90, 0, 0});
        SceneObject& crate = make_object("crate");
        crate.transform().set_position({0, 1, 0});
        crate.add_component<MeshFilter>().set_shared_mesh(Resources::load<Mesh>("meshes/cube"));
        crate.add_component<MeshRenderer>();
        SceneObject& sun = make_object("sun");
        sun.transform().set_euler_angles({60, 0, 0});  // down and toward +z
        auto& light = sun.add_component<Light>();
        light.shadows = int(LightShadows::hard);
        camera->transform().set_position({0, 8, 0});
        camera->transform().set_euler_angles({90, 0, 0});
        return {&floor, &crate, &light};
    }

    Camera* camera = nullptr;
};

TEST_F(SceneWindowTest, ACameraDrawnIntoAPictureGivesThePixelsItSaw) {
    square("card", 1.0f, Color::red());
    const Image image = picture();
    EXPECT_EQ(image.width(), kWidth);
    EXPECT_EQ(image.height(), kHeight);
    EXPECT_TRUE(near(image.get_pixel(kWidth / 2, kHeight / 2), Rgba8{255, 0, 0, 255}, 4));
    EXPECT_TRUE(near(image.get_pixel(2, 2), Rgba8{0, 0, 255, 255}, 4));
    // It goes to a PNG file and comes back the same.
    const auto png = encode_png(image);
    const auto back = decode_png(png);
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::ranges::equal(back->pixels(), image.pixels()));

    // A camera with a target texture draws there each frame, not on the screen.
    camera->target_texture = std::make_shared<RenderTexture>(40, 30);
    frames(1);
    const auto drawn = camera->target_texture->read_pixels();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(near(drawn->get_pixel(20, 15), Rgba8{255, 0, 0, 255}, 4));
    EXPECT_TRUE(near(capture_screen().get_pixel(10, 10), Rgba8{0, 0, 0, 255}, 4));  // no camera on the screen
}

TEST_F(SceneWindowTest, AmbientAndLightsChangeThePixelsAsTheySay) {
    square("card", 1.0f, Color::white());
    render_settings().ambient_light = Color{0.25f, 0.25f, 0.25f, 1};
    EXPECT_NEAR(picture().get_pixel(kWidth / 2, kHeight / 2).g, 64, 3);

    // A point light one unit in front, range 5, half bright: (1 - 0.2^2)^2 x 0.5 more.
    SceneObject& bulb = make_object("bulb");
    bulb.transform().set_position({0, 0, -1});
    auto& light = bulb.add_component<Light>();
    light.type = int(LightType::point);
    light.intensity = 0.5f;
    light.range = 5.0f;
    EXPECT_NEAR(picture().get_pixel(kWidth / 2, kHeight / 2).g, int((0.25f + 0.5f * 0.9216f) * 255), 4);
    light.color = Color::red();
    const Rgba8 red_lit = picture().get_pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(red_lit.r, red_lit.g + 100);
    bulb.transform().set_position({0, 0, -6});  // out of its range
    EXPECT_NEAR(picture().get_pixel(kWidth / 2, kHeight / 2).r, 64, 3);
    light.set_enabled(false);

    // The sun shining onto the card's face at full brightness.
    SceneObject& sun = make_object("sun");
    sun.add_component<Light>().intensity = 0.5f;  // travelling +z, into the card's face
    EXPECT_NEAR(picture().get_pixel(kWidth / 2, kHeight / 2).g, int(0.75f * 255), 4);
    sun.set_active(false);

    // Trilight: a face toward the camera takes the equator's colour, one facing up the sky's.
    render_settings().ambient_mode = int(AmbientMode::trilight);
    render_settings().ambient_light = Color{0.8f, 0, 0, 1};
    render_settings().ambient_equator_color = Color{0, 0.8f, 0, 1};
    render_settings().ambient_ground_color = Color{0, 0, 0.8f, 1};
    const Rgba8 facing = picture().get_pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(facing.g, 190);
    EXPECT_LT(facing.r, 20);
    find("card")->transform().set_euler_angles({90, 0, 0});  // its face now looks up
    camera->transform().set_position({0, 3, 0});
    camera->transform().set_euler_angles({90, 0, 0});
    const Rgba8 up = picture().get_pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(up.r, 190);
    EXPECT_LT(up.g, 20);
}

TEST_F(SceneWindowTest, TheSunsShadowDarkensWhatLiesBehindACaster) {
    const ShadowScene scene = shadow_scene();
    const Vec3 shaded{0, 0, 1.0f}, open{0, 0, -1.5f};
    Image image = picture();
    const int lit = seen(image, open).g, dark = seen(image, shaded).g;
    EXPECT_GT(lit, 240);
    EXPECT_NEAR(dark, int(0.65f * 255), 8);  // the ambient and the ramp's shade step
    scene.floor->receive_shadows = false;
    EXPECT_GT(seen(picture(), shaded).g, 240);
    scene.floor->receive_shadows = true;
    scene.light->shadows = int(LightShadows::none);
    EXPECT_GT(seen(picture(), shaded).g, 240);
}

// Casters that stand still keep their depth between frames: one that moves (inside the same shadow
// box, so the light's view is the same) casts its shadow where it now stands, and nothing where it was.
TEST_F(SceneWindowTest, AStillCasterThatMovesTakesItsShadowAlong) {
    const ShadowScene scene = shadow_scene();
    const Vec3 behind_first{0, 0, 1.0f}, behind_moved{1.5f, 0, 1.0f};
    Image first = picture();
    EXPECT_LT(seen(first, behind_first).g, 200);
    EXPECT_GT(seen(first, behind_moved).g, 240);
    EXPECT_LT(seen(picture(), behind_first).g, 200);  // the kept depth, drawn again unchanged
    scene.crate->transform().set_position({1.5f, 1, 0});
    Image moved = picture();
    EXPECT_GT(seen(moved, behind_first).g, 240);
    EXPECT_LT(seen(moved, behind_moved).g, 200);
}

TEST_F(SceneWindowTest, ParticlesShowWhereTheyAre) {
    camera->background_color = Color::black();
    SceneObject& o = make_object("sparks");
    auto& sparks = o.add_component<ParticleSystem>();
    sparks.stop();
    sparks.start_speed = 0;
    sparks.shape_radius = 0;
    sparks.start_size = 0.5f;
    sparks.start_color = Color::red();
    sparks.blend = int(ParticleBlend::additive);
    sparks.emit(3);
    const Image image = picture();
    EXPECT_GT(image.get_pixel(kWidth / 2, kHeight / 2).r, 150);
    EXPECT_TRUE(near(image.get_pixel(2, 2), Rgba8{0, 0, 0, 255}, 2));
}

// Copies one picture through one material after the camera draws.
struct BlitHook final : CameraAfterRender {
    TextureBlit blit;
    void after_render(const Camera& /*camera*/, std::vector<TextureBlit>& blits) override {
        blits.push_back(blit);
    }
};

TEST_F(SceneWindowTest, ABlitLaysItsPictureOverTheCamerasPictureAsItsMaterialSays) {
    // Its top half white, its bottom half clear.
    Image half(8, 8, Rgba8{255, 255, 255, 255});
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 8; ++x) half.set_pixel(x, y, Rgba8{0, 0, 0, 0});
    const auto picture_of = std::make_shared<const Texture>("half", std::move(half));
    struct Case {
        const char* name;
        float mode;  // "_Mode" 3 is see-through
        Rgba8 top, bottom;
    };
    for (const Case& c : {Case{"see-through", 3, {0, 255, 0, 255}, {0, 0, 255, 255}},
                          Case{"opaque", 0, {0, 255, 0, 255}, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Material green("green");
        green.set_color(Color::green());
        green.set_float("_Mode", c.mode);
        BlitHook hook;
        hook.blit = {picture_of, material_draw(&green)};
        camera->add_after_render(hook);
        const Image image = picture();
        camera->remove_after_render(hook);
        EXPECT_TRUE(near(image.get_pixel(kWidth / 2, 4), c.top, 3)) << "the picture's top on the top, tinted";
        EXPECT_TRUE(near(image.get_pixel(kWidth / 2, kHeight - 5), c.bottom, 3));
    }
    EXPECT_TRUE(near(picture().get_pixel(kWidth / 2, 4), Rgba8{0, 0, 255, 255}, 3)) << "off the list, none";
}

}  // namespace
}  // namespace engine
