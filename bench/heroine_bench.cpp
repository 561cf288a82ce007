// The heroine the build makes putting on a full outfit of six skinned parts (dresses and shoes, each
// bound to her skeleton by bone name, the skirts bringing their chain bones), against instantiating
// the same six templates without binding them to anything, in one run. Counters: `outfit_ms` and
// `instantiate_ms` per outfit, `ratio` the first over the second (goals: at most 5 ms, ratio at most 2).

#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "heroine/heroine_components.h"
#include "heroine/unit.h"

namespace {

constexpr float kFrame = 0.02f;
const char* const kOutfit[] = {"body33", "shoes28", "body34", "shoes27", "body32", "shoes10"};

void BM_HeroinePutsOnSixSkinnedPartsAgainstInstantiatingThem(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    register_heroine_and_what_she_is_made_of();

    game_data& store = game_data::_instance();
    const auto heroine = store.get_asset_res<engine::Prefab>("unit/girl01_prefab/girl01", "unit", "");
    std::vector<std::shared_ptr<engine::Prefab>> templates;
    for (const char* part : kOutfit)
        templates.push_back(store.get_asset_res<engine::Prefab>(std::string("unit/") + part, "unit", ""));
    for (const auto& t : templates) {
        if (!t || !heroine) {
            state.SkipWithError("the build's heroine or her parts are missing (build the target content)");
            return;
        }
    }
    engine::SceneObject& girl_object = engine::instantiate(*heroine);
    girl_object.set_name("girl01");
    unit& girl = *girl_object.get_component<unit>();
    girl.InitUnit();
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);  // reads her script and puts her defaults on

    double outfit_seconds = 0, instantiate_seconds = 0;
    std::vector<engine::SceneObject*> copies;
    for (auto _ : state) {
        outfit_seconds += bench::seconds_of([&] {
            for (const char* part : kOutfit) girl.change_part(part);
        });
        e.tick(kFrame);  // the pieces taken off go at the frame's end
        instantiate_seconds += bench::seconds_of([&] {
            for (const auto& t : templates) copies.push_back(&engine::instantiate(*t));
        });
        for (engine::SceneObject* o : copies) engine::destroy_now(o);
        copies.clear();
        e.tick(kFrame);
    }
    const double outfits = double(state.iterations());
    bench::report_against(state, "outfit_ms", outfit_seconds / outfits * 1e3, "instantiate_ms",
                          instantiate_seconds / outfits * 1e3);
    engine::reset_run();
}
BENCHMARK(BM_HeroinePutsOnSixSkinnedPartsAgainstInstantiatingThem)->Unit(benchmark::kMillisecond);

}  // namespace
