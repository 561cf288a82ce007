// The idle collection's offline path for a 30-day absence: the projection over the sample task table
// and the settling of the time away out of it. Both are bounded by the table, never a walk over the
// seconds. Counter "ms" per projection and settling (goal: at most 1).

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/clock.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "life/CollectScript.h"
#include "life/day_keys.h"

namespace {

void BM_CollectThirtyDaysAway(benchmark::State& state) {
    engine::reset_run();
    auto clock = std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 14, 9, 0, 0));
    engine::set_device_clock(clock);
    engine::set_prefs(nullptr);
    engine::Scene& scene = engine::Engine::current().scenes().active_scene();
    scene.create_object("bus").add_component<cmessage_center>();
    (void)game_player::_instance();
    engine::prefs().set_int(day_keys::mood, 7);
    engine::prefs().set_int(day_keys::game_time, 9 * 3600);
    CollectScript& pile = scene.create_object("RandomReward_gui").add_component<CollectScript>();
    (void)game_data::_instance().m_tasks;
    using Clock = std::chrono::steady_clock;
    double total_ms = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        pile.m_collect_time = 0;
        pile.CountNowCollectNum();
        pile.StartCountNum(30 * 86400);
        total_ms += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        benchmark::DoNotOptimize(pile.m_collect_dia_num);
    }
    state.counters["ms"] = total_ms / double(state.iterations());
    engine::reset_run();
    engine::set_device_clock(nullptr);
}
BENCHMARK(BM_CollectThirtyDaysAway);

}  // namespace
