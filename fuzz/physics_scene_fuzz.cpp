// Object files of physics and effects from arbitrary bytes: colliders, bodies, joints, terrains,
// particle systems, trails and lines with any field values, run for a few physics steps while rays
// are cast through them and a camera's frame record is built. Checks: nothing crashes, every ray hit
// lies at a finite distance within the ray, and the frame's effect batches index their own vertices.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/log.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_components.h"
#include "engine/render/scene_draw.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::set_log_to_stderr(false), engine::register_physics_components(),
                               engine::register_render_components(), true);
    (void)ready;
    auto prefab = engine::Prefab::from_bytes(std::span(data, size), "stage", "stage.prefab.json");
    if (!prefab) return 0;
    engine::instantiate(*prefab);
    engine::SceneObject& eye = engine::create_object("eye");
    eye.transform().set_position({0, 2, -10});
    eye.add_component<engine::Camera>();
    engine::Engine& e = engine::Engine::current();
    const engine::Ray rays[] = {
        {{0, 10, 0}, {0, -1, 0}}, {{-10, 0.5f, 0}, {1, 0, 0}}, {{0, 2, -10}, {0.1f, -0.2f, 1}}};
    for (int frame = 0; frame < 6; ++frame) {
        e.tick(0.02f);
        for (const engine::Ray& ray : rays) {
            for (const engine::RaycastHit& hit : engine::physics().raycast_all(ray, 50.0f)) {
                if (!std::isfinite(hit.distance) || hit.distance < 0.0f || hit.distance > 50.0f + 1e-3f)
                    __builtin_trap();
            }
        }
        engine::SceneFrame scene;
        engine::build_scene_frame(scene);
        for (const engine::CameraView& view : scene.views) {
            for (const engine::EffectBatch& b : view.effects) {
                for (std::uint32_t i : b.indices) {
                    if (i >= b.vertices.size()) __builtin_trap();
                }
            }
        }
    }
    engine::reset_run();
    return 0;
}
