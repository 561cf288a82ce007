// Ray casts against 1,000 colliders through the physics world (Bullet's broadphase) against testing
// every collider in a loop, with the same rays, in alternating rounds of one run. The "speedup"
// counter is the loop's time over the world's (the goal is at least 5).

#include <vector>

#include <benchmark/benchmark.h>

#include "bench/compare.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// Builds the collider grid and the rays once, outside the timing, then runs both methods on the
// same 200 rays in each round and compares which collider each found.
void BM_RaycastThousandCollidersAgainstALoop(benchmark::State& state) {
    constexpr int kSide = 10;  // 10 x 10 x 10 colliders, 3 units apart
    constexpr int kRays = 200;
    engine::set_log_to_stderr(false);
    engine::reset_run();
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < kSide * kSide * kSide; ++i) {
        engine::SceneObject& o = engine::create_object("c");
        // Integer division turns i into x, y and z grid steps: i = 123 gives (3, 2, 1), placed at
        // (9, 6, 3), so positions run from 0 to 27 on each axis.
        o.transform().set_position(engine::Vec3(i % kSide, (i / kSide) % kSide, i / (kSide * kSide)) * 3.0f);
        // kSide is even, so i is odd exactly when x is: the two shapes alternate along x, 500 of
        // each.
        if (i % 2)
            colliders.push_back(&o.add_component<engine::BoxCollider>());
        else
            colliders.push_back(&o.add_component<engine::SphereCollider>());
    }
    // A fixed seed, so each run casts the same rays.
    engine::Random random(7);
    std::vector<engine::Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        // Origins lie at z = -10, in front of the grid, and targets have z >= 0, so the direction
        // is never zero. An origin is at most about 62 units from its target, inside the 100-unit
        // limit used below.
        const engine::Vec3 from(random.range_float(-5, 35), random.range_float(-5, 35), -10.0f);
        const engine::Vec3 to(random.range_float(0, 27), random.range_float(0, 27),
                              random.range_float(0, 27));
        rays.push_back({from, engine::normalize(to - from)});
    }
    engine::PhysicsWorld& world = engine::physics();
    // No engine tick runs here, so the world is synced by hand after the last collider is placed
    // and before the first timed cast.
    world.sync();

    double world_seconds = 0, loop_seconds = 0;
    int agree = 0;
    for (auto _ : state) {
        // Both lists start as null and a miss leaves null, so a ray that misses in both counts as
        // agreement.
        std::vector<const engine::Collider*> by_world(rays.size()), by_loop(rays.size());
        world_seconds += bench::seconds_of([&] {
            for (std::size_t r = 0; r < rays.size(); ++r) {
                engine::RaycastHit hit;
                by_world[r] = world.raycast(rays[r], hit, 100.0f) ? hit.collider : nullptr;
            }
        });
        loop_seconds += bench::seconds_of([&] {
            for (std::size_t r = 0; r < rays.size(); ++r) {
                float nearest = 100.0f;
                for (const engine::Collider* c : colliders) {
                    engine::RaycastHit hit;
                    // The best distance so far is the limit for the next test: after a hit at 25,
                    // a collider at 40 no longer replaces it.
                    if (c->raycast(rays[r], hit, nearest)) {
                        nearest = hit.distance;
                        by_loop[r] = c;
                    }
                }
            }
        });
        // Assigned, not summed, so the counter shows the last round's matches out of 200.
        agree = int(std::count_if(rays.begin(), rays.end(), [&, i = 0](const engine::Ray&) mutable {
            const std::size_t k = std::size_t(i++);
            return by_world[k] == by_loop[k];
        }));
    }
    const double n = double(state.iterations()) * kRays;
    bench::report_against(state, "loop_us_per_ray", loop_seconds * 1e6 / n, "world_us_per_ray",
                          world_seconds * 1e6 / n, "speedup");
    state.counters["same_nearest_of_200"] = agree;
    engine::reset_run();
}
BENCHMARK(BM_RaycastThousandCollidersAgainstALoop)->Unit(benchmark::kMillisecond);

}  // namespace
