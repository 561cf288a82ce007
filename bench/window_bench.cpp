// Frames of a scene in the desktop window on this machine's renderer (under Xvfb when no display is
// set, where Mesa draws in software): frames per second, and per frame the milliseconds spent in the
// engine (the frame loop without drawing) and in rendering (building the records, GL submission and
// presenting). The scene is ROOMLIFE_BENCH_SCENE, else the room scene when the build has it, else
// the desktop tests' form. The goal: at least 60 frames per second for the room scene.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#ifdef ROOMLIFE_HAS_DESKTOP
#include "app/registration.h"
#include "engine/backends/sdl/desktop_window.h"
#include "engine/backends/sdl/xvfb_test_display.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"

namespace {

std::string bench_scene() {
    if (const char* s = std::getenv("ROOMLIFE_BENCH_SCENE"); s && *s) return s;
    if (std::filesystem::exists(engine::scene_folder() / "roomyj.json")) return "roomyj";
    engine::set_scene_folder(std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "engine/backends/sdl/testdata");
    return "form";
}

void BM_WindowFrame(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    std::unique_ptr<engine::testing::XvfbDisplay> xvfb;
    if (!std::getenv("DISPLAY")) xvfb = std::make_unique<engine::testing::XvfbDisplay>();
    std::string error;
    auto window = engine::DesktopWindow::open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::reset_run();
    app::register_game();
    window->attach();
    const std::string scene = bench_scene();
    if (!engine::load_scene(scene)) {
        state.SkipWithError(("the scene cannot be loaded: " + scene).c_str());
        return;
    }
    engine::Engine& e = engine::Engine::current();
    for (int i = 0; i < 30; ++i) {  // loading, first uploads and glyphs
        window->poll_events();
        e.tick(1.0f / 60.0f);
        window->present();
    }
    using Clock = std::chrono::steady_clock;
    double engine_s = 0, render_s = 0, present_s = 0;
    for (auto _ : state) {
        const auto begun = Clock::now();
        window->poll_events();
        e.tick(1.0f / 60.0f);
        const auto ticked = Clock::now();
        window->present();
        const double drawn = engine::last_render_seconds();
        engine_s += std::chrono::duration<double>(ticked - begun).count() - drawn;
        const double presented = std::chrono::duration<double>(Clock::now() - ticked).count();
        render_s += drawn + presented;
        present_s += presented;
    }
    const double n = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["engine_ms"] = engine_s / n * 1e3;
    state.counters["render_ms"] = render_s / n * 1e3;
    state.counters["present_ms"] = present_s / n * 1e3;  // of render_ms: the copy to the window and the swap
    state.SetLabel(scene);
    window->detach();
    engine::reset_run();
    window.reset();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
#endif
