// One frame of the heroine alive in her room: her glide, clips, action steps and idle picks, the clip
// sampling, her look-at solver and her eyes, on the build's heroine in her own outfit with a wave
// running. Timed as whole frames against the same frames with those parts switched off, so the
// difference is her own logic. Counters: `life_ms` a frame (goal at most 0.3), `frame_share` of a
// 16.7 ms frame, `still_ms` the frame without them.

#include <initializer_list>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "core/game_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/head_look.h"
#include "heroine/heroine_components.h"
#include "heroine/unit.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_HeroineLifeFrame(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    register_heroine_and_what_she_is_made_of();
    const auto heroine =
        game_data::_instance().get_asset_res<engine::Prefab>("unit/girl01_prefab/girl01", "unit", "");
    if (!heroine) {
        state.SkipWithError("the build's heroine is missing (build the target content)");
        return;
    }
    engine::SceneObject& o = engine::instantiate(*heroine);
    o.set_name("girl01");
    unit& girl = *o.get_component<unit>();
    girl.InitUnit();
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);  // her script, clips and outfit
    engine::SceneObject& target = engine::create_object("girl_target");
    target.transform().set_position({0.4f, 1.4f, 1.0f});
    auto* solver = o.get_component<engine::LookAtIK>();
    if (solver) {
        solver->target = &target.transform();
        solver->weight = 1;
    }
    girl.play_anim("girl01_stand01", 1, 0.3f, 2);
    girl.add_rand_anim("girl01_stand02");
    girl.add_rand_anim("girl01_stand03");
    const std::initializer_list<engine::Behaviour*> life = {&girl, o.get_component<engine::Animation>(),
                                                            solver, o.get_component<head_look>()};

    double alive = 0, still = 0;
    for (auto _ : state) {
        for (engine::Behaviour* b : life)
            if (b) b->set_enabled(true);
        girl.m_action_name = "ready";
        girl.action("wave");
        alive += bench::seconds_of([&] {
            for (int i = 0; i < 10; ++i) e.tick(kFrame);
        });
        for (engine::Behaviour* b : life)
            if (b) b->set_enabled(false);
        still += bench::seconds_of([&] {
            for (int i = 0; i < 10; ++i) e.tick(kFrame);
        });
    }
    const double frames = double(state.iterations()) * 10;
    const double life_ms = (alive - still) / frames * 1e3;
    bench::report_against(state, "life_ms", life_ms, "still_ms", still / frames * 1e3, "ratio");
    state.counters["frame_share"] = life_ms / (1e3 / 60);
    engine::reset_run();
}
BENCHMARK(BM_HeroineLifeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
