#include "engine/render/renderer.h"

#include <chrono>

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/imgui/gui.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/gui_draw.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/run_reset.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

struct Installed {
    std::shared_ptr<RenderBackend> backend;
    HookId hook = 0;
    GlyphAtlas atlas;
    SceneFrame scene;
    UIFrame ui;
    double seconds = 0;
};

std::unique_ptr<Installed> g_installed;
bool g_warned_headless = false;

void render_frame() {
    Installed& r = *g_installed;
    const auto begun = std::chrono::steady_clock::now();
    build_scene_frame(r.scene);
    build_ui_frame(r.ui, r.atlas);
    // The debug GUI paints in a render hook of its own that may come after this one: its panels
    // then show a frame late, which nobody reading a debug panel notices.
    if (const Gui* gui = gui_if_started()) add_gui(r.ui, r.atlas, gui->draw_list());
    r.backend->draw(r.scene, r.ui);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

void uninstall() {
    if (g_installed && Engine::exists()) Engine::current().remove_hook(g_installed->hook);
    g_installed.reset();
}

}  // namespace

void install_render_backend(std::shared_ptr<RenderBackend> backend) {
    uninstall();
    if (!backend) return;
    g_installed = std::make_unique<Installed>();
    g_installed->backend = std::move(backend);
    g_installed->hook = Engine::current().add_hook(FramePhase::Render, render_frame);
    on_run_reset([] {
        g_installed.reset();  // the engine and its hooks are gone already
        g_warned_headless = false;
    });
}

bool has_render_backend() {
    return g_installed != nullptr;
}

Image capture_screen() {
    if (g_installed) return g_installed->backend->read_frame();
    if (!g_warned_headless) {
        g_warned_headless = true;
        log("capture_screen: nothing is drawn without a window; the capture is black");
    }
    return Image(device().screen_width(), device().screen_height(), Rgba8{0, 0, 0, 255});
}

double last_render_seconds() {
    return g_installed ? g_installed->seconds : 0.0;
}

}  // namespace engine
