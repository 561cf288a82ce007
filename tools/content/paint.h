#pragma once
// Procedural painting: pictures filled texel by texel from a colour function, soft-edged shapes and
// alpha blending, so faces, irises, makeup and cloth patterns are drawn by code.

#include <functional>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "tools/content/model.h"

namespace content {

// A picture and the name the game loads it by.
struct NamedPicture {
    std::string name;
    engine::Image image;
};

// vec4 colours in 0..1, straight alpha.
using Painter = std::function<vec4(vec2 uv)>;

[[nodiscard]] engine::Image paint(int width, int height, const Painter& painter);

// 1 inside, 0 outside, with a soft edge `soft` wide (in the units of d).
[[nodiscard]] float coverage(float signed_distance, float soft);
// Signed distance to an ellipse (approximate, exact on the axes).
[[nodiscard]] float ellipse_distance(vec2 p, vec2 centre, vec2 radii);
// a over b.
[[nodiscard]] vec4 over(vec4 top, vec4 bottom);
[[nodiscard]] vec4 mix_colour(vec4 a, vec4 b, float t);
// Hex "rrggbb" to a colour.
[[nodiscard]] vec4 hex(const char* rrggbb, float alpha = 1.0f);
// Small repeatable noise in 0..1.
[[nodiscard]] float hash_noise(vec2 p);
[[nodiscard]] float value_noise(vec2 p);

// Every picture on one sheet over a checkered ground, for a person to look at.
[[nodiscard]] engine::Image contact_sheet(const std::vector<NamedPicture>& pictures);

}  // namespace content
