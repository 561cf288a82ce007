// The object pool as the pages use it: 1,000 item icons taken from the pool into a visible grid under
// a UI root, shown for a frame and handed back, against instantiating the same template into the grid,
// showing the copies for a frame and destroying them, alternating in one run. The "ratio" counter is
// instantiate-and-destroy time over pool time (the goal is at least 5).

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
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_root.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_ui_components.h"

namespace {

constexpr int kIcons = 1000;
constexpr float kFrame = 0.02f;

void BM_ObjectPoolAgainstInstantiate1000IconsInAGrid(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    engine::register_scene_components();
    engine::register_ui_components();
    engine::register_tween_components();
    room_ui::register_room_ui_components();

    engine::SceneObject& holder = engine::create_object("object_pool");
    // As the room scene sets it up: active, so parked clones stay set up, and far off, outside the
    // interface, where no pointer reaches them and nothing draws them.
    engine::SceneObject& parking = engine::create_object("pool_panel", &holder);
    parking.transform().set_local_position({0, -100000, 0});
    auto& pool = holder.add_component<object_pool>();
    pool.m_object_pool_panel = parking.ref();
    engine::SceneObject& root = engine::create_object("ui_root");
    root.add_component<engine::UIRoot>();
    engine::SceneObject& grid = root.create_child("grid");
    engine::Engine& e = engine::Engine::current();
    e.tick(kFrame);  // the pool starts and fills
    const auto icon = game_data::_instance().get_object_res<engine::Prefab>("ui/item_icon");
    if (!icon || pool.idle_count("ui/item_icon") == 0) {
        state.SkipWithError("the pool did not fill from ui/item_icon");
        return;
    }

    std::vector<engine::SceneObject*> shown(kIcons);
    double pool_seconds = 0;
    double instantiate_seconds = 0;
    for (auto _ : state) {
        pool_seconds += bench::seconds_of([&] {
            for (auto& o : shown) {
                o = pool.create("ui/item_icon");
                o->set_parent(&grid, false);
            }
            e.tick(kFrame);
            for (engine::SceneObject* o : shown) pool.remove(o);
        });
        instantiate_seconds += bench::seconds_of([&] {
            for (auto& o : shown) o = &engine::instantiate(*icon, &grid);
            e.tick(kFrame);
            for (engine::SceneObject* o : shown) engine::destroy_now(o);
        });
    }
    const double icons = double(kIcons) * double(state.iterations());
    bench::report_against(state, "instantiate_us_per_icon", instantiate_seconds / icons * 1e6,
                          "pool_us_per_icon", pool_seconds / icons * 1e6);
    engine::reset_run();
}
BENCHMARK(BM_ObjectPoolAgainstInstantiate1000IconsInAGrid)->Unit(benchmark::kMillisecond);

}  // namespace
