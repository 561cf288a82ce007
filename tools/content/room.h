#pragma once
// The heroine's room "roomyj": floor, walls and ceiling, a window with curtains, the bed, desk and
// chair, wardrobe, bath corner, rug, shelf, plant and lights, each an object of its own name.

#include "tools/content/model.h"

namespace content {

[[nodiscard]] Model room_model();

}  // namespace content
