// The renderer seam: what a backend is handed each frame, and captures with and without one.

#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/files/resources.h"
#include "engine/imgui/gui.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

struct RecordingBackend final : RenderBackend {
    int frames = 0;
    SceneFrame scene;
    std::size_t ui_vertices = 0;
    void draw(const SceneFrame& s, const UIFrame& ui) override {
        ++frames;
        scene = s;
        ui_vertices = ui.list.vertices().size();
    }
    Image read_frame() override { return Image(2, 2, Rgba8{0, 0, 0, 255}); }
};

class RendererTest : public testing::EngineTest {};

TEST_F(RendererTest, WithoutABackendTheCaptureIsABlackScreenAndSaysSo) {
    device().set_screen(320, 200, 160);
    const Image shot = capture_screen();
    EXPECT_EQ(shot.width(), 320);
    EXPECT_EQ(shot.height(), 200);
    EXPECT_EQ(shot.get_pixel(10, 10), (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(log().contains("capture_screen"));
    EXPECT_FALSE(has_render_backend());
}

TEST_F(RendererTest, TheBackendGetsEveryFrameCamerasMeshesAndLightUntilTheRunEnds) {
    auto backend = std::make_shared<RecordingBackend>();
    install_render_backend(backend);
    SceneObject& cam = make_object("cam");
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
    EXPECT_EQ(to_rgba8(backend->scene.views[0].meshes[0].material.colour), (Rgba8{255, 0, 0, 255}));
    EXPECT_NEAR(backend->scene.light_direction.y, -1.0f, 1e-5);  // pitched down 90 degrees
    EXPECT_FLOAT_EQ(backend->scene.light_colour.r, 0.5f);
    EXPECT_FLOAT_EQ(backend->scene.ambient.g, 0.3f);
    EXPECT_EQ(capture_screen().width(), 2);

    restart_run();
    EXPECT_FALSE(has_render_backend());
    EXPECT_FLOAT_EQ(render_settings().ambient_light.g, 0.2f);
    step();
    EXPECT_EQ(backend->frames, 2);
}

struct DebugPanel final : GuiBehaviour {
    void on_gui(Gui& g) override { g.box({10, 10, 100, 40}, "debug"); }
};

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
