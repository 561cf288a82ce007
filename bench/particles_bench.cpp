// 2,000 living particles: one frame's simulation and the quads a camera draws of them (the part of
// drawing the engine does; the window benchmark times the GPU side). Counters: milliseconds a frame
// and their share of a 60 fps frame (16.7 ms); the goal is at most 1 ms.

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/effect_draw.h"
#include "engine/render/particle_system.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

void BM_TwoThousandParticlesSimulatedAndDrawn(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::SceneObject& eye = engine::create_object("eye");
    eye.transform().set_position({0, 2, -12});
    auto& camera = eye.add_component<engine::Camera>();
    engine::SceneObject& fountain = engine::create_object("fountain");
    auto& particles = fountain.add_component<engine::ParticleSystem>();
    particles.set_max_particles(2000);
    particles.start_lifetime = 1000.0f;  // they all stay alive while measured
    particles.gravity_modifier = 0.1f;
    particles.size_over_lifetime.set_keys({{0, 0.5f}, {1, 1.5f}});
    particles.color_over_lifetime.set_keys({{0, engine::Color::white()}, {1, engine::Color::clear()}});
    particles.emit(2000);

    std::vector<engine::EffectBatch> batches;
    double seconds = 0;
    for (auto _ : state) {
        seconds += bench::seconds_of([&] {
            particles.simulate(1.0f / 60.0f);
            batches.clear();
            engine::add_effects(camera, engine::collect_effects(), batches);
        });
        benchmark::DoNotOptimize(batches.data());
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["ms_per_frame"] = ms;
    state.counters["share_of_16_7ms"] = ms / (1000.0 / 60.0);
    state.counters["particles"] = double(particles.particle_count());
    engine::reset_run();
}
BENCHMARK(BM_TwoThousandParticlesSimulatedAndDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
