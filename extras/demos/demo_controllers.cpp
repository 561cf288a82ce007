/*
 * Registers the demo components and adds the script command "dump demos", which prints their state
 * as text. The command walks the scene's components afresh on each call, so it shows the values of
 * that moment. Objects that may be absent are printed as "none" or as zeros.
 */
#include "extras/demos/demo_controllers.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "extras/demos/BearControl.h"
#include "extras/demos/BodyController.h"
#include "extras/demos/MapChanger.h"
#include "extras/demos/SlotM_DemoGUI.h"
#include "extras/demos/tes.h"

namespace {

// No spaces inside, so a vector stays one word in the space-separated lines. Two decimals hide
// small steps: 0.004 prints as 0.00.
std::string vec(engine::Vec3 v) {
    return fmt::format("{:.2f},{:.2f},{:.2f}", v.x, v.y, v.z);
}

// One line per demo controller in the scene: where its toy or body is and what it shows.
std::string describe_demos() {
    std::string out = "== demos ==\n";
    for (const BearControl* bear : engine::find_components<BearControl>()) {
        const engine::Transform* toy = bear->bearCollider ? &bear->bearCollider->transform() : nullptr;
        out += fmt::format("bear at={} v={} held={}\n", toy ? vec(toy->position()) : "none", vec(bear->v),
                           bear->cached ? 1 : 0);
    }
    for (const BodyController* body : engine::find_components<BodyController>()) {
        const engine::Transform& t = body->transform();
        const engine::SceneObject* wind = body->windObj.get();
        // animator is null until start() has found one; the line then shows zeros and an empty
        // state name.
        out += fmt::format(
            "body at={} yaw={:.0f} speed={:.2f} action={} state={} wind_at={} wind_yaw={:.0f}\n",
            vec(t.position()), t.euler_angles().y, body->animator ? body->animator->get_float("Speed") : 0.0f,
            body->animator ? body->animator->get_int("Action") : 0,
            body->animator ? body->animator->current_state().name : "",
            wind ? vec(wind->transform().position()) : "none",
            wind ? wind->transform().euler_angles().y : 0.0f);
    }
    for (const MapChanger* maps : engine::find_components<MapChanger>()) {
        // A negative selection turns into a huge unsigned number, so the single size check below
        // covers both ends: -1 prints "none".
        const std::size_t i = std::size_t(maps->selected);
        out += fmt::format("maps selected={} applied={} map={}\n", maps->selected, maps->oldselected,
                           i < maps->mattexes.size() ? maps->mattexes[i] : "none");
    }
    for (const tes* pen : engine::find_components<tes>()) {
        const engine::LineRenderer* line = pen->myLinRenderer;
        // No line counts as no points, and n > 0 then guards both the first and the last position,
        // since n - 1 would be -1.
        const int n = line ? line->position_count() : 0;
        out += fmt::format("line points={} first={} last={}\n", n, n > 0 ? vec(line->position(0)) : "none",
                           n > 0 ? vec(line->position(n - 1)) : "none");
    }
    return out;
}

}  // namespace

void register_demo_controllers() {
    engine::ComponentRegistry::add<BearControl>();
    engine::ComponentRegistry::add<BodyController>();
    engine::ComponentRegistry::add<MapChanger>();
    engine::ComponentRegistry::add<tes>();
    // Registered like the others but absent from the dump, as it holds no state.
    engine::ComponentRegistry::add<SlotM_DemoGUI>();
    engine::ScriptCommands::add("dump demos", [](const engine::ScriptCall&) {
        std::fputs(describe_demos().c_str(), stdout);
        // Pushes the text out at once; stdout is usually block-buffered when it goes to a pipe or
        // a file.
        std::fflush(stdout);
        return true;
    });
}
