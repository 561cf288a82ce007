/*
 * Fills images from a colour function of uv and supplies the pieces such functions are built from:
 * soft coverage, an ellipse distance, alpha blending, hex colours and repeatable noise. The
 * helpers keep no state, so equal arguments give equal results. contact_sheet() uses paint() for
 * its checkered ground and then blends the pictures into it pixel by pixel.
 */
#include "tools/content/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content {

engine::Image paint(int width, int height, const Painter& painter) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampling at texel centres keeps uv strictly between 0 and 1. The clamp must come
            // before the byte casts, since 1.2 * 255 = 306 would wrap to 50.
            const vec4 c =
                glm::clamp(painter({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)}),
                           vec4(0), vec4(1));
            image.set_pixel(x, y,
                            {static_cast<std::uint8_t>(std::lround(c.r * 255)),
                             static_cast<std::uint8_t>(std::lround(c.g * 255)),
                             static_cast<std::uint8_t>(std::lround(c.b * 255)),
                             static_cast<std::uint8_t>(std::lround(c.a * 255))});
        }
    return image;
}

float coverage(float d, float soft) {
    // A zero width would divide by zero below, so it gives a hard edge instead.
    if (soft <= 0) return d < 0 ? 1.0f : 0.0f;
    // The edge is centred on d = 0: the result is 1 at -soft/2, 0.5 at 0 and 0 at +soft/2.
    const float t = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float ellipse_distance(vec2 p, vec2 centre, vec2 radii) {
    const vec2 q = (p - centre) / radii;
    const float k = glm::length(q);
    // Scaling by the smaller radius turns the ratio back into a length; along the longer axis it
    // understates the distance.
    return (k - 1.0f) * std::min(radii.x, radii.y);
}

vec4 over(vec4 top, vec4 bottom) {
    const float a = top.a + bottom.a * (1 - top.a);
    // Two fully transparent colours leave nothing to recover, and dividing by a would be 0/0.
    if (a <= 0) return vec4(0);
    const vec3 rgb = (vec3(top) * top.a + vec3(bottom) * bottom.a * (1 - top.a)) / a;
    return vec4(rgb, a);
}

vec4 mix_colour(vec4 a, vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

vec4 hex(const char* rrggbb, float alpha) {
    const long v = std::strtol(rrggbb, nullptr, 16);
    return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f, alpha};
}

float hash_noise(vec2 p) {
    const float h = std::sin(p.x * 127.1f + p.y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

float value_noise(vec2 p) {
    const vec2 i = glm::floor(p), f = p - i;
    // These weights have zero slope at the cell borders, so neighbouring cells join without
    // creases.
    const vec2 u = f * f * (3.0f - 2.0f * f);
    const float a = hash_noise(i), b = hash_noise(i + vec2(1, 0)), c = hash_noise(i + vec2(0, 1)),
                d = hash_noise(i + vec2(1, 1));
    return glm::mix(glm::mix(a, b, u.x), glm::mix(c, d, u.x), u.y);
}

engine::Image contact_sheet(const std::vector<NamedPicture>& pictures) {
    constexpr int kCell = 140, kColumns = 10;
    // Rounds up: 11 pictures need 2 rows.
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    engine::Image sheet = paint(kCell * kColumns, kCell * rows, [&](vec2 uv) {
        const int x = int(uv.x * kColumns * kCell) / 14, y = int(uv.y * float(rows * kCell)) / 14;
        return (x + y) % 2 ? hex("3a3550") : hex("4a4565");
    });
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const engine::Image& p = pictures[i].image;
        // Large pictures shrink to 132 pixels on the longer side; small ones keep their size.
        const float scale = std::min(1.0f, float(kCell - 8) / float(std::max(p.width(), p.height())));
        const int ox = int(i % kColumns) * kCell + 4, oy = int(i / kColumns) * kCell + 4;
        for (int y = 0; y < int(float(p.height()) * scale); ++y) {
            for (int x = 0; x < int(float(p.width()) * scale); ++x) {
                const engine::Rgba8 top = p.get_pixel(int(float(x) / scale), int(float(y) / scale));
                const engine::Rgba8 under = sheet.get_pixel(ox + x, oy + y);
                const float a = float(top.a) / 255.0f;
                auto mix = [a](std::uint8_t t, std::uint8_t b) {
                    return std::uint8_t(std::lround(float(t) * a + float(b) * (1 - a)));
                };
                sheet.set_pixel(ox + x, oy + y,
                                {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255});
            }
        }
    }
    return sheet;
}

}  // namespace content
