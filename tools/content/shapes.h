#pragma once
// Signed-distance shapes and the lit faces the interface pictures are painted from: gems and round
// buttons lit from the top left, pill buttons, panels, strokes and marks. Distances are in picture
// units (0..1 across, y down), negative inside.

#include <functional>
#include <vector>

#include "tools/content/paint.h"

namespace content {

constexpr float kPi = 3.14159265f;

using Sdf = std::function<float(vec2)>;

// Light comes from the top left; an outward edge facing it is bright.
inline const vec2 kLight = glm::normalize(vec2(-0.6f, -0.8f));

[[nodiscard]] float circle(vec2 p, vec2 c, float r);
[[nodiscard]] float rounded_box(vec2 p, vec2 c, vec2 half, float r);
// A regular polygon of n corners around c, the first corner at angle `turn` (radians, 0 = right).
[[nodiscard]] float polygon(vec2 p, vec2 c, float r, int n, float turn);
// A convex outline given clockwise in picture space (y down): the largest distance beyond an edge.
[[nodiscard]] float convex(vec2 p, const std::vector<vec2>& points);
[[nodiscard]] float smooth_min(float a, float b, float k);
[[nodiscard]] float star_shape(vec2 p, vec2 c, float outer, float inner, int points);
[[nodiscard]] float heart(vec2 p, vec2 c, float size);
// A segment with a width.
[[nodiscard]] float stroke(vec2 p, vec2 a, vec2 b, float width);
[[nodiscard]] vec2 gradient(const Sdf& sdf, vec2 p);

[[nodiscard]] vec4 drop_shadow(const Sdf& sdf, vec2 uv, float strength = 0.35f);
// A cut gem: a bevelled rim lit from the top left, a face that darkens downwards with soft facets,
// a highlight, a dark outline and a drop shadow.
[[nodiscard]] vec4 gem(const Sdf& sdf, vec2 uv, vec4 base);
[[nodiscard]] vec4 round_button(vec2 uv, vec4 colour);
// A mark of the colour painted over c where d is inside.
[[nodiscard]] vec4 with_mark(vec4 c, float d, vec4 colour = vec4(1));
// A panel's face with a border and a soft shadow.
[[nodiscard]] vec4 panel(vec2 uv, vec2 size_px, const char* face, const char* border);
// A pill button with a gloss on its upper half.
[[nodiscard]] vec4 button(vec2 uv, vec2 size_px, const char* colour);

}  // namespace content
