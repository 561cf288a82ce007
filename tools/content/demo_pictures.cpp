/*
 * Paints four repeating patterns and a ring as 128-pixel squares: tiled() folds the picture into
 * cells, and a shape function gives each cell a signed distance, negative inside, that coverage()
 * turns into alpha.
 */
#include "tools/content/demo_pictures.h"

#include <cmath>

#include "tools/content/shapes.h"

namespace content {

namespace {

constexpr int kSize = 128;
constexpr float kSoft = 0.01f;

// A pattern repeated `tiles` times across, in a colour over a clear ground.
vec4 tiled(vec2 uv, float tiles, vec4 colour, float (*shape)(vec2 cell)) {
    const vec2 cell = glm::fract(uv * tiles);
    // Distances here are in cells, so the softness grows with the tile count: at 4 tiles, 0.04 of
    // a cell is still 0.01 of the picture.
    return vec4(vec3(colour), colour.a * coverage(shape(cell), kSoft * tiles));
}

float dot_shape(vec2 cell) {
    return circle(cell, vec2(0.5f), 0.28f);
}

float stripe_shape(vec2 cell) {
    return std::abs(cell.x - 0.5f) - 0.22f;
}

float check_shape(vec2 cell) {
    return (cell.x < 0.5f) == (cell.y < 0.5f) ? -0.1f : 0.1f;
}

float heart_shape(vec2 cell) {
    return heart(cell, vec2(0.5f, 0.45f), 0.3f);
}

vec4 frame(vec2 uv) {
    const float edge = rounded_box(uv, vec2(0.5f), vec2(0.46f), 0.08f);
    // Folding the distance about -0.035 leaves a band where edge runs from -0.07 to 0, clear on
    // both sides.
    const float ring = std::abs(edge + 0.035f) - 0.035f;
    const vec4 gold = mix_colour(hex("ffe08a"), hex("d49a2a"), uv.y);
    return vec4(vec3(gold), coverage(ring, 0.008f));
}

}  // namespace

std::vector<NamedPicture> demo_pictures() {
    return {
        {"map_dots", paint(kSize, kSize, [](vec2 uv) { return tiled(uv, 4, hex("e2508a"), dot_shape); })},
        {"map_stripes",
         paint(kSize, kSize, [](vec2 uv) { return tiled(uv, 5, hex("3f7fd8"), stripe_shape); })},
        {"map_checks", paint(kSize, kSize, [](vec2 uv) { return tiled(uv, 4, hex("3a9a5c"), check_shape); })},
        {"map_hearts", paint(kSize, kSize, [](vec2 uv) { return tiled(uv, 3, hex("d8322e"), heart_shape); })},
        {"map_frame", paint(kSize, kSize, frame)},
    };
}

}  // namespace content
