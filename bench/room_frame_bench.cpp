// The room's frame with everything in it running, headless: the heroine skinned, blend-shaped and
// swinging on her springs, the room screen over her and the day on its clock, for a returning player.
// After 300 warm-up frames, 600 frames are timed with the frame's draw lists built for an empty render
// backend (what a window draws, handed to a backend that draws nothing). Then 4,000 idle objects (no
// components, nothing to do) join the scene and the same is timed again.
// Counters: `frame_ms`, the main thread's CPU a frame (goal at most 1), `idle_ms` the same with the
// idle objects and `idle_growth` the one over the other (goal at most 1.2: nothing in a frame looks at
// objects that do nothing).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "bench/compare.h"
#include "bench/returning_player.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Takes the frame's records and draws nothing.
struct EmptyBackend final : engine::RenderBackend {
    void draw(const engine::SceneFrame&, const engine::UIFrame&) override {}
    void draw_targets(const engine::SceneFrame&) override {}
    engine::Image read_frame() override { return {}; }
};

// The main thread's CPU seconds of `frames` frames.
double frames_cpu(int frames) {
    engine::Engine& e = engine::Engine::current();
    return bench::thread_seconds_of([&] {
        for (int i = 0; i < frames; ++i) e.tick(kFrame);
    });
}

void BM_RoomFrame(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    app::register_game();
    bench::ReturningPlayer player;
    engine::install_render_backend(std::make_shared<EmptyBackend>());
    if (!player.load_room(state)) return;
    (void)frames_cpu(300);
    if (!player.heroine_in_room(state)) return;
    double plain = 0, idle = 0;
    for (auto _ : state) {
        plain = frames_cpu(600) / 600;
        // Half of them scene roots, half the children of one.
        engine::SceneObject& idle_root = engine::create_object("idle objects");
        for (int i = 0; i < 4000; ++i)
            engine::create_object("idle " + std::to_string(i), i % 2 ? &idle_root : nullptr);
        (void)frames_cpu(60);
        idle = frames_cpu(600) / 600;
    }
    bench::report_against(state, "idle_ms", idle * 1e3, "frame_ms", plain * 1e3, "idle_growth");
    engine::reset_run();
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
