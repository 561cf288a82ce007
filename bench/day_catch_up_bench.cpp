// The day's catch-up at start for the longest absence it walks (ten days: 3,457 steps of 250 s over
// the sample tables, with a choice at every slot and ten new game days), against as many live ticks of
// the schedule over the same span, one every 250 s of the clock, in alternating batches of one run.
// Counters: "catch_up_ms" (goal: at most 20), "ticks_ms", and "ratio", the catch-up over the ticks
// (goal: at most 1.5).

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"
#include "life/schedule.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = schedule::kMaxSecondsAway / schedule::kCatchUpStep + 1;

struct room {
    room() {
        engine::reset_run();
        engine::set_device_clock(clock);
        engine::set_prefs(nullptr);
        engine::Scene& scene = engine::Engine::current().scenes().active_scene();
        scene.create_object("bus").add_component<cmessage_center>();
        (void)game_player::_instance();
        engine::prefs().set_int(day_keys::stage, 4);
        game_player::_instance().set_item_num(2000001, 50);
        game_player::_instance().set_item_num(2100001, 50);
        engine::SceneObject& object = scene.create_object("ManagerCtrl");
        day = &object.add_component<schedule>();
        manager = &object.add_component<ManagerCtrl>();
        manager->m_schedule = engine::Ref<schedule>(day);
        day->load_txt();
    }
    ~room() {
        engine::reset_run();
        engine::set_device_clock(nullptr);
    }

    // Left at 10:00 in the study slot, at `left` on the fake clock.
    void left_at(const engine::DateTime& left) {
        clock->set_local(left);
        engine::PrefStore& store = engine::prefs();
        store.set_string(day_keys::world_time, std::to_string(timer::now()));
        store.set_int(day_keys::game_time, 36000);
        store.set_int(day_keys::now_task_id, 5);
        store.set_int(day_keys::days, 1);
        day->m_now_schedule = {};
        engine::set_random_seed(22);
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    schedule* day = nullptr;
    ManagerCtrl* manager = nullptr;
};

void BM_CatchUpTenDaysAgainstLiveTicks(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    room r;
    const engine::DateTime left = engine::DateTime::make(2026, 3, 14, 10, 0, 0);
    Clock::duration catch_up{}, ticks{};
    for (auto _ : state) {
        r.left_at(left);
        r.clock->advance_seconds(11 * 86400.0);  // more than the cap: ten days are walked
        const auto t0 = Clock::now();
        r.day->time_init();
        catch_up += Clock::now() - t0;
        if (engine::prefs().get_int(day_keys::days) != 11)
            state.SkipWithError("the catch-up did not walk ten days");

        r.left_at(left);
        const auto t1 = Clock::now();
        for (int step = 0; step < kSteps; ++step) {
            r.clock->advance_seconds(schedule::kCatchUpStep);
            r.day->time_update();
        }
        ticks += Clock::now() - t1;
        if (engine::prefs().get_int(day_keys::days) != 11)
            state.SkipWithError("the ticks did not see ten days");
    }
    const double runs = static_cast<double>(state.iterations());
    const double catch_up_ms = std::chrono::duration<double, std::milli>(catch_up).count() / runs;
    const double ticks_ms = std::chrono::duration<double, std::milli>(ticks).count() / runs;
    bench::report_against(state, "catch_up_ms", catch_up_ms, "ticks_ms", ticks_ms);
    engine::set_log_to_stderr(true);
}
BENCHMARK(BM_CatchUpTenDaysAgainstLiveTicks)->Unit(benchmark::kMillisecond);

}  // namespace
