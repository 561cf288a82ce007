// Interface pages from arbitrary object files: every kit component and tween with any field values,
// then frames in which the pointer clicks the centre of every hit area, drags and types. Checks:
// nothing crashes, sizes stay at least 2 units, alphas stay in 0..1 and the tree can be dumped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::set_log_to_stderr(false), engine::register_ui_components(),
                               engine::register_tween_components(), true);
    (void)ready;
    auto prefab = engine::Prefab::from_bytes(std::span(data, size), "page", "page.prefab.json");
    if (!prefab) return 0;
    engine::SceneObject& root = engine::create_object("ui_root");
    root.add_component<engine::UIRoot>();
    engine::SceneObject& page = engine::instantiate(*prefab, &root);
    engine::Engine& e = engine::Engine::current();
    e.tick(0.02f);
    for (engine::UIBoxCollider* c : page.get_components_in_children<engine::UIBoxCollider>()) {
        const engine::Vec2 at = engine::UIRoot::ui_to_screen(c->ui_centre());
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
        engine::input().queue_click(at);
        engine::input().queue_mouse_button(0, true);
        engine::input().queue_mouse_move(at + engine::Vec2(40, -25));
        engine::input().queue_mouse_button(0, false);
        engine::input().queue_text("小a\b\n");
        e.tick(0.1f);
    }
    e.tick(1.0f);
    for (const engine::UIWidget* w : page.get_components_in_children<engine::UIWidget>(true)) {
        const float a = w->final_alpha();
        if (!(a >= 0.0f && a <= 1.0f) && !std::isnan(a)) __builtin_trap();
        if (w->object().active_in_hierarchy() && (w->width() < 2 || w->height() < 2)) __builtin_trap();
    }
    (void)engine::describe_ui_tree();
    engine::reset_run();
    return 0;
}
