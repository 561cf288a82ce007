/*
 * Paints a square icon by composing signed-distance shapes, in list order, over a rounded tile
 * with a slight vertical gradient.
 */
#include "tools/content/icon_tiles.h"

#include <algorithm>

#include "tools/content/shapes.h"

namespace content {

// `half` includes the rounded corners. With half 0.46 and round 0.12, the point (0.5, 0) gives q =
// (-0.34, 0.16) and a distance of 0.04, just outside.
float box(vec2 uv, vec2 c, vec2 half, float round) {
    const vec2 q = glm::abs(uv - c) - half + vec2(round);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

engine::Image tile(vec4 ground, std::vector<Shape> shapes) {
    return paint(kIconSize, kIconSize, [ground, shapes = std::move(shapes)](vec2 uv) {
        const float d = box(uv, {0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f);
        vec4 c = mix_colour(ground, ground * 0.92f, uv.y);
        // Coverage replaces the ground's own alpha.
        c.a = coverage(d, 0.01f);
        for (const Shape& s : shapes) {
            const auto [sd, colour] = s(uv);
            c = over(vec4(colour.r, colour.g, colour.b, colour.a * coverage(sd, 0.012f)), c);
        }
        return c;
    });
}

engine::Image upright_tile(vec4 ground, std::vector<Shape> shapes) {
    // Only the shapes are flipped; the ground's gradient still darkens downwards.
    for (Shape& s : shapes) s = [s = std::move(s)](vec2 uv) { return s({uv.x, 1.0f - uv.y}); };
    return tile(ground, std::move(shapes));
}

Shape disc(vec2 c, float r, vec4 colour) {
    return [=](vec2 uv) { return std::pair{circle(uv, c, r), colour}; };
}
Shape rect(vec2 c, vec2 half, float round, vec4 colour) {
    return [=](vec2 uv) { return std::pair{box(uv, c, half, round), colour}; };
}
Shape oval(vec2 c, vec2 radii, vec4 colour) {
    return [=](vec2 uv) { return std::pair{ellipse_distance(uv, c, radii), colour}; };
}

}  // namespace content
