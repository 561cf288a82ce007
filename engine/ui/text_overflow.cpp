/*
 * Compares the measured size of each shown label's laid-out text with the label's box and turns
 * the misfits into a printable report. The search gathers records, and the formatter works from
 * those records alone, so a list can be checked first and printed later.
 */
#include "engine/ui/text_overflow.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_text.h"

namespace engine {

namespace {

// Half a unit of slack: a text exactly as wide as its box fits.
constexpr float kSlack = 0.5f;

// Too wide, too tall or clamped is each enough for a report. With a box 120 wide, a printed width
// of 120.5 still passes and 120.6 does not. resize_height skips the height test but keeps the
// width test.
void check_label(const SceneObject& o, const UILabel& label, std::vector<TextOverflow>& found) {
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

}  // namespace

std::vector<TextOverflow> find_text_overflows() {
    std::vector<TextOverflow> found;
    for_each_shown_label([&](const SceneObject& o, const UILabel& label) { check_label(o, label, found); });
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
