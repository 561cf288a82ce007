// Spring-bone rigs from arbitrary object files: chains, collider groups, sway bones and look-at rigs
// with any field values, run for frames of several lengths while their holder moves. Checks: nothing
// crashes, and every object's rotation stays a rotation (finite) where the file's positions were sane.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "springs/bone_math.h"
#include "springs/spring_bone_components.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::set_log_to_stderr(false), register_spring_bone_components(), true);
    (void)ready;
    auto prefab = engine::Prefab::from_bytes(std::span(data, size), "rig", "rig.prefab.json");
    if (!prefab) return 0;
    engine::SceneObject& rig = engine::instantiate(*prefab);
    engine::Engine& e = engine::Engine::current();
    const float frames[] = {0.02f, 0.02f, 0.02f, 1.0f / 144, 0.1f, 0.0f, 1.0f / 30};
    for (float dt : frames) {
        rig.transform().set_position(rig.transform().position() + engine::Vec3(0.05f, 0, 0));
        e.tick(dt);
    }
    for (const engine::SceneObject* o : rig.descendants()) {
        if (!bones::is_finite(o->transform().local_rotation())) __builtin_trap();
    }
    engine::reset_run();
    return 0;
}
