#include "engine/render/renderer.h"

#include <chrono>
#include <optional>

#include "engine/device/device.h"
#include "engine/imgui/gui.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/gui_draw.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// What the renderer is to one run (RunOrder::renderer): the backend installed for it, the glyph atlas
// (made with the first frame drawn: headless runs need none) and the frame records it fills every frame.
struct RenderOutput {
    std::shared_ptr<RenderBackend> backend;
    std::optional<GlyphAtlas> atlas;
    SceneFrame scene;
    UIFrame ui;
    double seconds = 0;
    bool warned_headless = false;

    // The last hook of the render phase, so the debug GUI has painted this frame's panels.
    void render_frame() {
        if (!backend) return;
        const auto begun = std::chrono::steady_clock::now();
        if (!atlas) atlas.emplace();
        build_scene_frame(scene);
        build_ui_frame(ui, *atlas);
        if (const Gui* g = gui_if_started()) add_gui(ui, *atlas, g->draw_list());
        backend->draw(scene, ui);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
};

RunLocal<RenderOutput> g_output(RunOrder::renderer, [](RenderOutput& output) {
    Engine::current().add_hook(
        FramePhase::Render, [&output] { output.render_frame(); }, RunOrder::renderer);
});

}  // namespace

void join_renderer() {
    (void)g_output.get();
}

void install_render_backend(std::shared_ptr<RenderBackend> backend) {
    g_output.get().backend = std::move(backend);
}

bool has_render_backend() {
    const RenderOutput* output = g_output.get_if();
    return output && output->backend;
}

Image capture_screen() {
    RenderOutput& output = g_output.get();
    if (output.backend) return output.backend->read_frame();
    if (!output.warned_headless) {
        output.warned_headless = true;
        log("capture_screen: nothing is drawn without a window; the capture is black");
    }
    return Image(device().drawn_width(), device().drawn_height(), Rgba8{0, 0, 0, 255});
}

std::optional<Image> render_camera(Camera& camera, int width, int height) {
    RenderOutput& output = g_output.get();
    if (!output.backend) {
        log_errorf(
            "render_camera \"{}\": no renderer in this run (a run without a window has no GL context); "
            "nothing drawn",
            camera.object().path());
        return std::nullopt;
    }
    // The camera draws into a texture of its own for this one frame record, as photos do.
    const auto target = std::make_shared<RenderTexture>(width, height);
    std::shared_ptr<RenderTexture> kept = std::move(camera.target_texture);
    camera.target_texture = target;
    SceneFrame scene;
    build_scene_frame(scene);
    camera.target_texture = std::move(kept);
    std::erase_if(scene.views, [&](const CameraView& v) { return v.target != target; });
    if (scene.views.empty()) {
        log_errorf("render_camera \"{}\": the camera is not enabled on an active object; nothing drawn",
                   camera.object().path());
        return std::nullopt;
    }
    output.backend->draw_targets(scene);
    return target->read_pixels();
}

double last_render_seconds() {
    const RenderOutput* output = g_output.get_if();
    return output ? output->seconds : 0.0;
}

}  // namespace engine
