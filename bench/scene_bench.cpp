// Frame-loop costs: one frame over 10,000 components with an empty update, per component and against
// a plain loop of virtual calls over the same components measured in the same run; and instantiating
// a 200-object template built in code, per object.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::Component;

// The empty override leaves only the cost of reaching and calling update, both in the frame and in
// the plain loop.
struct Idle : Component {
    void update() override {}
};

// Gives each copied object a number, a float and a reference to another object, all listed in
// describe by name and member pointer.
struct Part : Component {
    int value = 0;
    float weight = 1.0f;
    engine::Ref<engine::SceneObject> partner;
    static void describe(engine::Fields& f) {
        f.add("value", &Part::value);
        f.add("weight", &Part::weight);
        f.add("partner", &Part::partner);
    }
};

void BM_FrameOver10kComponents(benchmark::State& state) {
    constexpr int kComponents = 10'000;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    std::vector<Component*> plain;
    for (int i = 0; i < kComponents; ++i) plain.push_back(&engine::create_object("o").add_component<Idle>());
    engine::Engine& e = engine::Engine::current();
    e.tick(0.02f);  // starts everything

    double engine_seconds = 0.0, plain_seconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Both sides are timed separately within one iteration, so the benchmark's own time covers
        // the two together and the counters come from these sums.
        engine_seconds += bench::seconds_of([&] { e.tick(0.02f); });
        plain_seconds += bench::seconds_of([&] {
            for (Component* c : plain) c->update();
        });
        benchmark::ClobberMemory();
        ++frames;
    }
    // Seconds per frame, shared over the components, in nanoseconds: 0.1 s over 1,000 frames is
    // 100 us a frame, or 10 ns per component.
    const double per_component = engine_seconds / double(frames) / kComponents * 1e9;
    const double plain_per_component = plain_seconds / double(frames) / kComponents * 1e9;
    bench::report_against(state, "ns_per_component", per_component, "plain_ns_per_component",
                          plain_per_component, "ratio_to_plain_loop");
    engine::reset_run();
}
BENCHMARK(BM_FrameOver10kComponents)->Unit(benchmark::kMicrosecond);

void BM_Instantiate200Objects(benchmark::State& state) {
    constexpr int kObjects = 200;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    auto templ = engine::SceneObject::create_detached("template");
    std::vector<engine::SceneObject*> made{templ.get()};
    // Starts at 1 because the template itself is made[0], which brings the total to 200 objects.
    for (int i = 1; i < kObjects; ++i) {
        // Objects 1 to 4 go under the template, 5 to 8 under object 1; the index is below i, so
        // the parent already exists.
        engine::SceneObject& parent = *made[(i - 1) / 4];  // a tree four children wide
        engine::SceneObject& child = parent.create_child("part");
        auto& part = child.add_component<Part>();
        part.value = i;
        // Also points at an earlier object of the same tree: part 7 refers to object 3, and part 1
        // to the template root.
        part.partner = made[i / 2];
        made.push_back(&child);
    }
    for (auto _ : state) {
        engine::SceneObject& copy = engine::instantiate(*templ);
        // Destroying the copy is left out of the time, and doing it every iteration keeps copies
        // from piling up in the run.
        state.PauseTiming();
        engine::destroy_now(&copy);
        state.ResumeTiming();
    }
    // The inverted rate is seconds per object: 1,000 iterations in 0.1 s make 200,000 objects, so
    // 500 ns each.
    state.counters["per_object"] = benchmark::Counter(
        double(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    templ.reset();
    engine::reset_run();
}
BENCHMARK(BM_Instantiate200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
