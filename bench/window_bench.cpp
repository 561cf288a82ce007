// Frames of a scene in the desktop window on this machine's renderer (under Xvfb when no display is
// set, where Mesa draws in software): frames per second, and per frame the milliseconds spent in the
// engine (the frame loop without drawing) and in rendering (building the records, GL submission and
// presenting). The scene is ROOMLIFE_BENCH_SCENE, else the room scene when the build has it, else
// the desktop tests' form. The goal: at least 60 frames per second for the room scene.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#ifdef ROOMLIFE_HAS_DESKTOP
#include "app/registration.h"
#include "bench/compare.h"
#include "bench/returning_player.h"
#include "engine/anim/animation.h"
#include "engine/backends/sdl/desktop_window.h"
#include "engine/backends/sdl/gl_pass_clock.h"
#include "engine/backends/sdl/xvfb_test_display.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"

namespace {

std::string bench_scene() {
    if (const char* s = std::getenv("ROOMLIFE_BENCH_SCENE"); s && *s) return s;
    if (std::filesystem::exists(engine::scene_folder() / "roomyj.json")) return "roomyj";
    engine::set_scene_folder(std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "engine/backends/sdl/testdata");
    return "form";
}

// A window on this machine's display (or a virtual one of its own) with the game's run attached.
struct BenchWindow {
    std::unique_ptr<engine::testing::XvfbDisplay> xvfb;
    std::unique_ptr<engine::DesktopWindow> window;

    bool open(benchmark::State& state) {
        engine::set_log_to_stderr(false);
        if (!std::getenv("DISPLAY")) xvfb = std::make_unique<engine::testing::XvfbDisplay>();
        std::string error;
        window = engine::DesktopWindow::open({}, error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return false;
        }
        engine::reset_run();
        app::register_game();
        window->attach();
        return true;
    }
    // One frame of 1/60 s, drawn and presented; its wall-clock seconds.
    double frame() {
        const auto begun = std::chrono::steady_clock::now();
        window->poll_events();
        engine::Engine::current().tick(1.0f / 60.0f);
        window->present();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
    ~BenchWindow() {
        if (!window) return;
        window->detach();
        engine::reset_run();
    }
};

void BM_WindowFrame(benchmark::State& state) {
    BenchWindow bench;
    if (!bench.open(state)) return;
    auto& window = bench.window;
    const std::string scene = bench_scene();
    if (!engine::load_scene(scene)) {
        state.SkipWithError(("the scene cannot be loaded: " + scene).c_str());
        return;
    }
    engine::Engine& e = engine::Engine::current();
    for (int i = 0; i < 30; ++i) bench.frame();  // loading, first uploads and glyphs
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
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// 2,000 living particles in front of a camera: frames with the system drawn and simulated against
// frames with it switched off, alternating in one run. `particles_ms` is the difference a frame and
// `share_of_16_7ms` its share of a 60 fps frame (the goal is at most 1 ms).
void BM_TwoThousandParticlesInTheWindow(benchmark::State& state) {
    BenchWindow bench;
    if (!bench.open(state)) return;
    engine::SceneObject& eye = engine::create_object("eye");
    eye.transform().set_position({0, 1, -10});
    eye.add_component<engine::Camera>();
    auto& fountain = engine::create_object("fountain").add_component<engine::ParticleSystem>();
    fountain.stop();
    fountain.set_max_particles(2000);
    fountain.start_lifetime = 1e6f;
    fountain.start_speed = 0.3f;
    fountain.shape = int(engine::ParticleShape::sphere);
    fountain.shape_radius = 3.0f;
    fountain.start_size = 0.2f;
    fountain.blend = int(engine::ParticleBlend::additive);
    fountain.emit(2000);
    for (int i = 0; i < 30; ++i) bench.frame();
    double with = 0, without = 0;
    for (auto _ : state) {
        fountain.set_enabled(true);
        with += bench.frame();
        fountain.set_enabled(false);
        without += bench.frame();
    }
    const double n = double(state.iterations());
    const double ms = (with - without) / n * 1e3;
    state.counters["particles_ms"] = ms;
    state.counters["share_of_16_7ms"] = ms / (1000.0 / 60.0);
    state.counters["frame_ms_with"] = with / n * 1e3;
}
BENCHMARK(BM_TwoThousandParticlesInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The sun's shadow map in the playground scene: frames with its shadows as the scene sets them against
// frames with them off, alternating in one run (`shadow_ms` the difference a frame).
void BM_SunShadowsInThePlayground(benchmark::State& state) {
    BenchWindow bench;
    if (!bench.open(state)) return;
    if (!engine::load_scene("playground")) {
        state.SkipWithError("the playground scene cannot be loaded");
        return;
    }
    for (int i = 0; i < 30; ++i) bench.frame();
    engine::SceneObject* sun = engine::find_object("Sun");
    auto* light = sun ? sun->get_component<engine::Light>() : nullptr;
    if (!light) {
        state.SkipWithError("the playground has no sun");
        return;
    }
    const int own =
        light->shadows == int(engine::LightShadows::none) ? int(engine::LightShadows::hard) : light->shadows;
    double with = 0, without = 0;
    for (auto _ : state) {
        light->shadows = own;
        with += bench.frame();
        light->shadows = int(engine::LightShadows::none);
        without += bench.frame();
    }
    const double n = double(state.iterations());
    state.counters["shadow_ms"] = (with - without) / n * 1e3;
    state.counters["frame_ms_with"] = with / n * 1e3;
    state.counters["share_of_16_7ms"] = (with - without) / n * 1e3 / (1000.0 / 60.0);
}
BENCHMARK(BM_SunShadowsInThePlayground)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Twenty mannequins walking, idling and waving in a 1280 x 720 window: frames per second and the frame
// time (the goal: 60 fps under Xvfb with the software renderer), split into the engine's part (their
// sampling included), the rendering (building the records and the GL submission) and presenting (the
// copy to the window and the swap).
void BM_TwentySkinnedAnimatedFigures(benchmark::State& state) {
    BenchWindow bench;
    if (!bench.open(state)) return;
    auto model = engine::Resources::load<engine::Prefab>("models/mannequin");
    if (!model) {
        state.SkipWithError("no mannequin model");
        return;
    }
    engine::SceneObject& eye = engine::create_object("eye");
    eye.transform().set_position({0, 2.2f, 7.5f});
    eye.transform().set_euler_angles({12, 180, 0});
    eye.add_component<engine::Camera>().field_of_view = 50;
    engine::create_object("sun").transform().set_euler_angles({40, 150, 0});
    engine::find_object("sun")->add_component<engine::Light>();
    const char* clips[] = {"walk", "idle", "wave"};
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& figure = engine::instantiate(*model);
        figure.transform().set_position({float(i % 5) * 1.2f - 2.4f, 0, -float(i / 5) * 1.4f});
        auto* player = figure.get_component<engine::Animation>();
        player->play(clips[i % 3]);
        if (player->state(clips[i % 3])->wrap_mode == engine::WrapMode::Once)
            player->state(clips[i % 3])->wrap_mode = engine::WrapMode::Loop;
        player->state(clips[i % 3])->set_time(0.13f * float(i));
    }
    for (int i = 0; i < 30; ++i) bench.frame();
    using Clock = std::chrono::steady_clock;
    double total = 0, ticked = 0, render = 0;
    for (auto _ : state) {
        const auto begun = Clock::now();
        bench.window->poll_events();
        engine::Engine::current().tick(1.0f / 60.0f);
        const auto tick_end = Clock::now();
        bench.window->present();
        ticked += std::chrono::duration<double>(tick_end - begun).count();
        total += std::chrono::duration<double>(Clock::now() - begun).count();
        render += engine::last_render_seconds();
    }
    const double n = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["frame_ms"] = total / n * 1e3;
    state.counters["render_ms"] = render / n * 1e3;
    state.counters["engine_ms"] = (ticked - render) / n * 1e3;
    state.counters["present_ms"] = (total - ticked) / n * 1e3;
}
BENCHMARK(BM_TwentySkinnedAnimatedFigures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The room as a returning player sees it (the heroine dressed, the room screen up) in a 1280 x 720
// window, against an empty scene (one camera clearing the screen) in the same window: `room_ms` and
// `empty_ms` a frame (made, drawn and presented) and `ratio_to_empty` (goal at most 3); of the room's
// frame, `room_tick_ms` is the frame loop and `room_render_ms` the part of it that makes the records and
// hands them to GL (the rest of room_ms waits for the rasteriser and presents). Then what each pass
// of the frame costs under this machine's renderer, each timed on its own in frames that wait for
// the GL at every change of pass (gl_pass_clock.h): the clears and uploads (`setup_ms`), the sun's
// shadow map (`shadow_ms`), still and skinned meshes (`still_ms`, `skinned_ms`), the toon outlines
// (`outline_ms`), the particles (`particles_ms`), the interface (`ui_ms`) and presenting
// (`present_ms`), with the triangles each asks for a frame (`*_triangles`). docs/render_costs.md
// keeps a table of them.
void BM_WindowRoomFrame(benchmark::State& state) {
    BenchWindow bench;
    if (!bench.open(state)) return;
    bench::ReturningPlayer player;
    if (!player.load_room(state)) return;
    for (int i = 0; i < 180; ++i) bench.frame();  // the day starts, the screen shows, she is dressed
    if (!player.heroine_in_room(state)) return;
    double room = 0, room_tick = 0, room_records = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        bench.window->poll_events();
        engine::Engine::current().tick(1.0f / 60.0f);
        room_tick += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        room_records += engine::last_render_seconds();
        bench.window->present();
        room += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        ++frames;
    }
    // Then as many frames again with each pass timed on its own (slower frames: the renderer waits for
    // the GL at each change of pass), and what each asks the rasteriser for.
    engine::PassClock& passes = bench.window->pass_clock();
    passes.reset();
    passes.set_running(true);
    for (int i = 0; i < frames; ++i) bench.frame();
    passes.set_running(false);
    const engine::PassTotals totals = passes.totals();
    // The empty scene at the same size, once the room is gone.
    auto empty = std::make_unique<engine::Scene>("empty");
    engine::SceneObject& eye = empty->create_object("eye");
    eye.add_component<engine::Camera>();
    engine::Engine::current().scenes().request_change(std::move(empty));
    for (int i = 0; i < 30; ++i) bench.frame();
    double nothing = 0;
    for (int i = 0; i < frames; ++i) nothing += bench.frame();
    const double n = double(frames);
    bench::report_against(state, "room_ms", room / n * 1e3, "empty_ms", nothing / n * 1e3, "ratio_to_empty");
    state.counters["room_tick_ms"] = room_tick / n * 1e3;
    state.counters["room_render_ms"] = room_records / n * 1e3;
    const double timed = double(std::max(1LL, totals.frames));
    const std::pair<engine::RenderPass, const char*> named[] = {
        {engine::RenderPass::setup, "setup"},       {engine::RenderPass::shadow, "shadow"},
        {engine::RenderPass::depth, "depth"},       {engine::RenderPass::still, "still"},
        {engine::RenderPass::skinned, "skinned"},   {engine::RenderPass::outline, "outline"},
        {engine::RenderPass::effects, "particles"}, {engine::RenderPass::ui, "ui"},
        {engine::RenderPass::present, "present"}};
    double all = 0;
    for (const auto& [pass, name] : named) {
        const auto p = std::size_t(pass);
        all += totals.seconds[p];
        state.counters[std::string(name) + "_ms"] = totals.seconds[p] / timed * 1e3;
        if (pass != engine::RenderPass::setup && pass != engine::RenderPass::present)
            state.counters[std::string(name) + "_triangles"] = double(totals.triangles[p]) / timed;
    }
    state.counters["timed_frame_ms"] = all / timed * 1e3;  // the passes' sum: a frame with the waits
}
BENCHMARK(BM_WindowRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

}  // namespace
#endif
