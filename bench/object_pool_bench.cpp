// Taking 1,000 item icons from the object pool and returning them, against instantiating the same
// template 1,000 times and destroying the copies, in alternating rounds of one run. The "ratio"
// counter is instantiate-and-destroy time over pool time (the goal is at least 5).

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/game_data.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_components.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_ui_components.h"

namespace {

using clock_type = std::chrono::steady_clock;

void BM_ObjectPoolAgainstInstantiate1000Icons(benchmark::State& state) {
    constexpr int kIcons = 1000;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::register_scene_components();
    engine::register_ui_components();
    engine::register_tween_components();
    room_ui::register_room_ui_components();

    engine::SceneObject& holder = engine::create_object("object_pool");
    engine::SceneObject& parking = engine::create_object("pool_panel", &holder);
    parking.set_active(false);
    auto& pool = holder.add_component<object_pool>();
    pool.m_object_pool_panel = parking.ref();
    engine::Engine::current().tick(0.02f);  // the pool starts and fills
    const auto icon = game_data::_instance().get_object_res<engine::Prefab>("ui/item_icon");
    if (!icon || pool.idle_count("ui/item_icon") == 0) {
        state.SkipWithError("the pool did not fill from ui/item_icon");
        return;
    }

    std::vector<engine::SceneObject*> taken(kIcons);
    double pool_seconds = 0;
    double instantiate_seconds = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (auto& o : taken) o = pool.create("ui/item_icon");
        for (engine::SceneObject* o : taken) pool.remove(o);
        const auto t1 = clock_type::now();
        for (auto& o : taken) o = &engine::instantiate(*icon);
        for (engine::SceneObject* o : taken) engine::destroy_now(o);
        const auto t2 = clock_type::now();
        pool_seconds += std::chrono::duration<double>(t1 - t0).count();
        instantiate_seconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["ratio"] = pool_seconds > 0 ? instantiate_seconds / pool_seconds : 0;
    state.counters["pool_us_per_icon"] = pool_seconds * 1e6 / (double(kIcons) * double(state.iterations()));
    state.counters["instantiate_us_per_icon"] = instantiate_seconds * 1e6 / (double(kIcons) * double(state.iterations()));
    engine::reset_run();
}
BENCHMARK(BM_ObjectPoolAgainstInstantiate1000Icons)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
