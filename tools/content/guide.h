#pragma once
// The guide of a new game: the atlas "guide" of its speech box (the box, its buttons, the close mark),
// the mascot's pictures "ui/texture/waltman" (listening) and "ui/texture/waltman - say" (talking), and
// the speech box's "IsShow" animation: the box fades in and the mascot pops up. Drawn texel by texel;
// the same code always gives the same pixels.

#include <cstdint>
#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> guide_atlas_pictures();
[[nodiscard]] std::vector<NamedPicture> guide_mascot_pictures();
// "ui/anim/speak_box_show" and the controller "ui/anim/speak_box" that plays it on the trigger "IsShow".
[[nodiscard]] std::vector<std::uint8_t> speak_box_show_clip();
[[nodiscard]] std::vector<std::uint8_t> speak_box_controller();

}  // namespace content
