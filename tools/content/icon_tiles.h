#pragma once
// Item icons as soft rounded tiles with flat shapes on top: the common form of every painted item
// picture, so the pictures of a booth read as one set.

#include <functional>
#include <utility>
#include <vector>

#include "tools/content/paint.h"

namespace content {

inline constexpr int kIconSize = 128;

// A shape as its signed distance and colour at a point.
using Shape = std::function<std::pair<float, vec4>(vec2)>;

[[nodiscard]] float box(vec2 uv, vec2 c, vec2 half, float round);
[[nodiscard]] engine::Image tile(vec4 ground, std::vector<Shape> shapes);
// The same with the shapes drawn with y up (the paint's y runs down), so a figure stands upright.
[[nodiscard]] engine::Image upright_tile(vec4 ground, std::vector<Shape> shapes);
[[nodiscard]] Shape disc(vec2 c, float r, vec4 colour);
[[nodiscard]] Shape rect(vec2 c, vec2 half, float round, vec4 colour);
[[nodiscard]] Shape oval(vec2 c, vec2 radii, vec4 colour);

}  // namespace content
