#include "engine/render/renderer.h"

#include <chrono>
#include <optional>

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/imgui/gui.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/gui_draw.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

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
    Engine::current().add_hook(FramePhase::Render, [&output] { output.render_frame(); }, RunOrder::renderer);
});

}  // namespace

void join_renderer() { (void)g_output.get(); }

void install_render_backend(std::shared_ptr<RenderBackend> backend) { g_output.get().backend = std::move(backend); }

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
    return Image(device().screen_width(), device().screen_height(), Rgba8{0, 0, 0, 255});
}

double last_render_seconds() {
    const RenderOutput* output = g_output.get_if();
    return output ? output->seconds : 0.0;
}

}  // namespace engine
