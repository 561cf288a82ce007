#include "engine/ui/text_overflow.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {

// Half a unit of slack: a text exactly as wide as its box fits.
constexpr float kSlack = 0.5f;

void check_label(const SceneObject& o, const UILabel& label, std::vector<TextOverflow>& found) {
    if (label.text().empty() || !label.is_visible()) return;
    const TextLayout& layout = label.layout();
    const Overflow mode = label.overflow();
    if (mode == Overflow::resize_freely) return;
    const Vec2 box(float(label.width()), float(label.height()));
    const bool wide = layout.printed_width > box.x + kSlack;
    const bool tall = mode != Overflow::resize_height && layout.printed_height > box.y + kSlack;
    if (!wide && !tall && !layout.clamped) return;
    found.push_back({o.path(), label.plain_text(), Vec2(layout.printed_width, layout.printed_height), box,
                     layout.clamped});
}

void walk(const SceneObject& o, bool under_root, std::vector<TextOverflow>& found) {
    if (!o.active_in_hierarchy()) return;
    under_root = under_root || o.get_component<UIRoot>() != nullptr;
    if (under_root) {
        for (const auto& c : o.components())
            if (const auto* label = dynamic_cast<const UILabel*>(c.get())) check_label(o, *label, found);
    }
    for (const auto& c : o.children()) walk(*c, under_root, found);
}

}  // namespace

std::vector<TextOverflow> find_text_overflows() {
    std::vector<TextOverflow> found;
    for (Scene* s : Engine::current().scenes().loaded_scenes())
        for (const auto& r : s->roots()) walk(*r, false, found);
    return found;
}

std::string describe_text_overflows(const std::vector<TextOverflow>& found) {
    std::string out;
    for (const TextOverflow& f : found) {
        out += fmt::format("{} \"{}\" printed {:g}x{:g} in a box of {:g}x{:g}{}\n", f.path, f.text,
                           f.printed.x, f.printed.y, f.box.x, f.box.y, f.cut ? ", lines cut off" : "");
    }
    return out + fmt::format("== overflow: {} ==\n", found.size());
}

}  // namespace engine
