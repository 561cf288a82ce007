// The renderer seam: what a backend is handed each frame, and captures with and without one.

#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/imgui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Keeps what the last draw() was handed so that a test can look at it after step(). The scene is
// copied because the engine refills the same record every frame; of the interface only the vertex
// count is kept.
struct RecordingBackend final : RenderBackend {
    int frames = 0;
    SceneFrame scene;
    std::size_t ui_vertices = 0;
    // Leaves target textures alone, so in these tests a target gets a picture only through
    // draw_targets(), which render_camera() calls.
    void draw(const SceneFrame& s, const UIFrame& ui) override {
        ++frames;
        scene = s;
        ui_vertices = ui.list.vertices().size();
    }
    // The 2 x 2 size differs from any screen size used here, so a capture 2 wide must have come
    // from the backend.
    Image read_frame() override { return Image(2, 2, Rgba8{0, 0, 0, 255}); }
    // Fills each target with green, as if the camera saw a green scene.
    void draw_targets(const SceneFrame& s) override {
        for (const CameraView& v : s.views) {
            if (v.target)
                v.target->set_drawn(Image(v.target->width(), v.target->height(), Rgba8{0, 255, 0, 255}));
        }
    }
};

class RendererTest : public testing::EngineTest {};

// Follows one camera through render_camera() without a backend, with one, and on an inactive
// object, with an ordinary frame into its own target in between.
TEST_F(RendererTest, ACameraDrawsIntoItsTargetAndRenderCameraTakesOnePictureNow) {
    SceneObject& photo = make_object("photo");
    auto& camera = photo.add_component<Camera>();
    camera.rect = {0.5f, 0, 0.5f, 1};
    // No backend is installed yet, so the call logs its error and returns before it touches the
    // camera's target.
    EXPECT_FALSE(render_camera(camera, 64, 32));
    EXPECT_EQ(log().count(LogKind::Error, "no renderer in this run"), 1u);

    auto backend = std::make_shared<RecordingBackend>();
    install_render_backend(backend);
    camera.target_texture = std::make_shared<RenderTexture>(200, 100);
    step();
    ASSERT_EQ(backend->scene.views.size(), 1u);
    EXPECT_EQ(backend->scene.views[0].target, camera.target_texture);
    // The rect is taken as fractions of the 200 x 100 target: x 0.5 and width 0.5 both give 100,
    // and the full height gives 100.
    const ScreenRect viewport = backend->scene.views[0].viewport;  // the picture's half, not the screen's
    EXPECT_EQ(viewport.x, 100);
    EXPECT_EQ(viewport.width, 100);
    EXPECT_EQ(viewport.height, 100);
    EXPECT_FALSE(
        camera.target_texture->read_pixels());  // the recording backend draws targets on request only

    // render_camera() puts a temporary texture in target_texture and then restores the old one.
    // Holding the pointer lets the test check that the same texture comes back, while the 64 wide
    // picture shows that the temporary one was drawn.
    const auto kept = camera.target_texture;
    const auto picture = render_camera(camera, 64, 32);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->get_pixel(10, 10), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(camera.target_texture, kept);
    // An inactive object's camera gives no view, so nothing is left once the views are filtered by
    // the temporary target, and the result is empty even with a backend installed.
    photo.set_active(false);
    EXPECT_FALSE(render_camera(camera, 64, 32));
}

// Checks that a hook is asked once per frame, that its blits land in the view of the camera it was
// asked about, and that removal stops the calls.
TEST_F(RendererTest, ACamerasAfterRenderHooksAddTheirBlitsToItsViewOfTheFrame) {
    struct Frame final : CameraAfterRender {
        std::shared_ptr<const Texture> picture = std::make_shared<Texture>("frame", Image(2, 2));
        int asked = 0;
        void after_render(const Camera& camera, std::vector<TextureBlit>& blits) override {
            ++asked;
            // The hook adds a blit only for a camera with a target, so the first frame can show a
            // hook that was asked and added nothing.
            if (camera.target_texture) blits.push_back({picture, {}});
        }
    } hook;
    auto backend = std::make_shared<RecordingBackend>();
    install_render_backend(backend);
    auto& camera = make_object("photo").add_component<Camera>();
    camera.add_after_render(hook);
    // The second add of the same hook is deliberate: it must not lead to a second call per frame.
    camera.add_after_render(hook);
    step();
    EXPECT_EQ(hook.asked, 1) << "listed once, asked once a frame, target or not";
    EXPECT_TRUE(backend->scene.views.at(0).blits.empty());
    camera.target_texture = std::make_shared<RenderTexture>(8, 8);
    step();
    // Still a single blit: views are rebuilt every frame, so blits do not pile up from one step to
    // the next.
    ASSERT_EQ(backend->scene.views.at(0).blits.size(), 1u);
    EXPECT_EQ(backend->scene.views[0].blits[0].source, hook.picture);
    camera.remove_after_render(hook);
    step();
    // Three steps have run, but the count stays at 2 because the hook was removed before the last
    // one.
    EXPECT_EQ(hook.asked, 2);
    EXPECT_TRUE(backend->scene.views.at(0).blits.empty());
}

// Builds the record directly with build_scene_frame(), so no backend or camera is needed to check
// the light and ambient sums.
TEST_F(RendererTest, LightsAndAmbientReachTheFrameRecord) {
    auto light = [&](const char* name, LightType type, float intensity, Vec3 at = {}) -> Light& {
        SceneObject& o = make_object(name);
        o.transform().set_position(at);
        auto& l = o.add_component<Light>();
        l.type = int(type);
        l.intensity = intensity;
        return l;
    };
    // The lights are made out of brightness order, and the fill comes before the brighter sun, so
    // creation order alone cannot give the expected result.
    light("fill", LightType::directional, 0.3f);
    light("sun", LightType::directional, 0.9f).color = Color{1, 0.5f, 0, 1};
    light("lamp", LightType::point, 2.0f, {1, 2, 3}).range = 4.0f;
    light("spot", LightType::spot, 1.0f).spot_angle = 60.0f;
    light("off", LightType::point, 5.0f).set_enabled(false);
    render_settings().ambient_light = Color{0.4f, 0.4f, 0.4f, 1};
    render_settings().ambient_ground_color = Color{0.1f, 0, 0, 1};
    render_settings().ambient_intensity = 0.5f;
    SceneFrame frame;
    build_scene_frame(frame);
    // Green is the sun's 0.5 times its intensity of 0.9. The fill, also directional, has only 0.3
    // and goes among the extra lights.
    EXPECT_FLOAT_EQ(frame.light_colour.g, 0.45f);  // the brightest directional one is the sun
    // Five lights are made; the sun has its own fields and the disabled one is left out although
    // it is the strongest. That leaves the lamp at 2.0, the spot at 1.0 and the fill at 0.3.
    ASSERT_EQ(frame.lights.size(), 3u);            // the others, brightest first
    EXPECT_EQ(frame.lights[0].type, LightType::point);
    EXPECT_EQ(frame.lights[0].position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(frame.lights[0].range, 4.0f);
    EXPECT_FLOAT_EQ(frame.lights[0].colour.r, 2.0f);
    // spot_angle is the full cone, so 60 degrees is stored as the cosine of 30.
    EXPECT_NEAR(frame.lights[1].spot_cos, std::cos(30.0f * deg2rad), 1e-6f);
    EXPECT_EQ(frame.lights[2].type, LightType::directional);
    // Ambient colours are scaled by the intensity of 0.5: the sky's 0.4 gives 0.2 and the ground's
    // 0.1 gives 0.05.
    EXPECT_FLOAT_EQ(frame.ambient_sky.r, 0.2f);
    EXPECT_FLOAT_EQ(frame.ambient_ground.r, 0.05f);
    EXPECT_FLOAT_EQ(frame.ambient_equator.r, 0.1f);
    // In flat mode the ground takes the ambient light instead of its own colour: 0.4 times 0.5 is
    // 0.2.
    render_settings().ambient_mode = int(AmbientMode::flat);
    build_scene_frame(frame);
    EXPECT_FLOAT_EQ(frame.ambient_ground.r, 0.2f);
}

// Three cubes cover the casting modes: the crate keeps the default and both draws and casts, the
// ghost only casts, and the floor only draws.
TEST_F(RendererTest, TheSunsShadowMapHoldsEveryCasterWhenItsShadowsAreOn) {
    SceneObject& eye = make_object("cam");
    eye.transform().set_position({2.5f, 1, -8});  // both cubes in its view
    eye.add_component<Camera>();
    SceneObject& sun = make_object("sun");
    sun.transform().set_euler_angles({50, 30, 0});
    auto& light = sun.add_component<Light>();
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"crate", "ghost", "floor"}) {
        SceneObject& o = make_object(name);
        o.add_component<MeshFilter>().set_shared_mesh(Resources::load<Mesh>("meshes/cube"));
        renderers.push_back(&o.add_component<MeshRenderer>());
    }
    // The ghost and the floor stay at the origin, so the casters' boxes together run from (-0.5,
    // -0.5, -0.5) to (5.5, 1.5, 0.5), the two corners checked below.
    find("crate")->transform().set_position({5, 1, 0});
    renderers[1]->shadow_casting_mode = int(ShadowCasting::shadows_only);
    renderers[2]->shadow_casting_mode = int(ShadowCasting::off);
    renderers[2]->receive_shadows = false;
    SceneFrame frame;
    build_scene_frame(frame);
    // The light has not been given shadows yet, so the map is off even though there are casters.
    EXPECT_FALSE(frame.shadow.on);
    light.shadows = int(LightShadows::soft);
    build_scene_frame(frame);
    ASSERT_TRUE(frame.shadow.on);
    EXPECT_TRUE(frame.shadow.soft);
    ASSERT_EQ(frame.shadow.casters.size(), 2u);   // the crate and the shadows-only ghost
    EXPECT_EQ(frame.views[0].meshes.size(), 2u);  // the crate and the floor
    // Draws follow the order of the renderers, so index 1 is the floor.
    EXPECT_FALSE(frame.views[0].meshes[1].receive_shadows);
    // Every caster lands inside the map.
    for (const Vec3 corner : {Vec3(5.5f, 1.5f, 0.5f), Vec3(-0.5f, -0.5f, -0.5f)}) {
        // Inside the map means that each axis lies within -1..1 after the divide by w.
        const Vec4 p = frame.shadow.light_view_projection * Vec4(corner, 1.0f);
        for (int i = 0; i < 3; ++i) EXPECT_LE(std::fabs(p[i] / p.w), 1.0f) << i;
    }

    // Turned away from the crate, the camera draws the floor alone; the crate still casts.
    eye.transform().set_position({2.5f, 0.5f, 0});
    eye.transform().set_euler_angles({0, -90, 0});  // facing -x: the floor ahead, the crate behind
    build_scene_frame(frame);
    // Casters are gathered before any camera's view test, so the crate behind the eye can still
    // throw a shadow into the picture.
    EXPECT_EQ(frame.shadow.casters.size(), 2u);
    ASSERT_EQ(frame.views[0].meshes.size(), 1u);
    EXPECT_EQ(frame.views[0].meshes[0].renderer, renderers[2]);
}

// The black picture takes its size from the device's screen, and the log must mention the call.
TEST_F(RendererTest, WithoutABackendTheCaptureIsABlackScreenAndSaysSo) {
    device().set_screen(320, 200, 160);
    const Image shot = capture_screen();
    EXPECT_EQ(shot.width(), 320);
    EXPECT_EQ(shot.height(), 200);
    EXPECT_EQ(shot.get_pixel(10, 10), (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(log().contains("capture_screen"));
    EXPECT_FALSE(has_render_backend());
}

// Follows one scene through the backend for two frames, then restarts the run to check that the
// backend and the render settings do not carry over.
TEST_F(RendererTest, TheBackendGetsEveryFrameCamerasMeshesAndLightUntilTheRunEnds) {
    auto backend = std::make_shared<RecordingBackend>();
    install_render_backend(backend);
    SceneObject& cam = make_object("cam");
    // Clears bit 5 only, so the camera draws every layer except the one that hidden_layer is moved
    // to below.
    cam.add_component<Camera>().culling_mask = ~(1 << 5);
    SceneObject& sun = make_object("sun");
    sun.transform().set_euler_angles({90, 0, 0});
    sun.add_component<Light>().intensity = 0.5f;
    render_settings().ambient_light = Color{0.3f, 0.3f, 0.3f, 1};
    for (const char* name : {"seen", "hidden_layer"}) {
        SceneObject& o = make_object(name);
        o.add_component<MeshFilter>().set_shared_mesh(Resources::load<Mesh>("meshes/cube"));
        auto& r = o.add_component<MeshRenderer>();
        r.set_shared_material(std::make_shared<Material>());
        r.material().set_color(Color::red());
    }
    find("hidden_layer")->set_layer(5);

    step(2);
    EXPECT_EQ(backend->frames, 2);
    ASSERT_EQ(backend->scene.views.size(), 1u);
    ASSERT_EQ(backend->scene.views[0].meshes.size(), 1u);
    EXPECT_EQ(&backend->scene.views[0].meshes[0].renderer->object(), find("seen"));
    // The colour set on the material has to reach the draw itself, since that is what a backend
    // reads.
    EXPECT_EQ(to_rgba8(backend->scene.views[0].meshes[0].material.colour), (Rgba8{255, 0, 0, 255}));
    EXPECT_NEAR(backend->scene.light_direction.y, -1.0f, 1e-5);  // pitched down 90 degrees
    EXPECT_FLOAT_EQ(backend->scene.light_colour.r, 0.5f);
    EXPECT_FLOAT_EQ(backend->scene.ambient_sky.g, 0.3f);
    EXPECT_EQ(capture_screen().width(), 2);

    // The test holds its own pointer to the backend, so its counters can still be read after the
    // run has let go of it.
    restart_run();
    EXPECT_FALSE(has_render_backend());
    EXPECT_FLOAT_EQ(render_settings().ambient_light.g, 0.2f);
    step();
    // The new run has no backend, so its step adds nothing to the two frames counted before.
    EXPECT_EQ(backend->frames, 2);
}

// Paints one box through the debug GUI, enough to give the interface record some vertices.
struct DebugPanel final : GuiBehaviour {
    void on_gui(Gui& g) override { g.box({10, 10, 100, 40}, "debug"); }
};

// The first step has no panel and must give no vertices, so those of the second step can only come
// from the panel. They arrive in the same frame because the GUI has painted before the record is
// built.
TEST_F(RendererTest, TheDebugGuiIsDrawnInTheFrameItPaints) {
    auto backend = std::make_shared<RecordingBackend>();
    install_render_backend(backend);
    step();
    EXPECT_EQ(backend->ui_vertices, 0u);
    make_object("debug").add_component<DebugPanel>();
    step();
    EXPECT_GT(backend->ui_vertices, 0u);  // the renderer's hook is the last of the render phase
}

}  // namespace
}  // namespace engine
