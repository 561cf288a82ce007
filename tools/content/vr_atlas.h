#pragma once
// The head-mounted view's packed sheet (the atlas "vr", "atlases/vr.png" with its rectangles in
// "atlases/vr.atlas.json"): "plate", the leave button's pink pill, and "arrow", the white arrow out of
// it that sits on the plate. Its 3D button shows them through the sheet's shader, a sprite a material.

#include <cstdint>
#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] engine::Image vr_sheet();
[[nodiscard]] std::vector<std::uint8_t> vr_sheet_rectangles();

}  // namespace content
