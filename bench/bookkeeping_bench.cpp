// Bookkeeping that must not grow with the count: instantiating item icons (sprite, hit area, label)
// into one grid under a UI root and destroying them again, per icon, with 4,000 icons in the grid
// against 100, alternating in one run. "ratio" is the cost per icon at 4,000 over the cost at 100
// (the goal is at most 1.5).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_root.h"

namespace {

// Seconds to put `count` icons into a fresh grid and destroy them all, as a page does when it closes.
double fill_and_empty_grid(const engine::Prefab& icon, int count) {
    engine::reset_run();
    engine::SceneObject& root = engine::create_object("ui_root");
    root.add_component<engine::UIRoot>();
    engine::SceneObject& grid = root.create_child("grid");
    engine::Engine& e = engine::Engine::current();
    std::vector<engine::SceneObject*> icons(static_cast<std::size_t>(count));
    return bench::seconds_of([&] {
        for (auto& o : icons) o = &engine::instantiate(icon, &grid);
        for (engine::SceneObject* o : icons) engine::destroy(o);
        e.tick(0.02f);
    });
}

void BM_IconsInGridPerIcon100Against4000(benchmark::State& state) {
    constexpr int kMany = 4000;
    constexpr int kFew = 100;
    engine::set_log_to_stderr(false);
    engine::register_scene_components();
    engine::register_ui_components();
    const auto icon = engine::Resources::load<engine::Prefab>("ui/item_icon");
    if (!icon) {
        state.SkipWithError("ui/item_icon does not load");
        return;
    }
    double many_seconds = 0, few_seconds = 0;
    for (auto _ : state) {
        many_seconds += fill_and_empty_grid(*icon, kMany);
        for (int round = 0; round < kMany / kFew; ++round) few_seconds += fill_and_empty_grid(*icon, kFew);
    }
    const double icons = double(kMany) * double(state.iterations());
    bench::report_against(state, "us_per_icon_at_4000", many_seconds / icons * 1e6, "us_per_icon_at_100",
                          few_seconds / icons * 1e6);
    engine::reset_run();
}
BENCHMARK(BM_IconsInGridPerIcon100Against4000)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
