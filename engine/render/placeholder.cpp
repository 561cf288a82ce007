/*
 * Hashes a name, takes hue, saturation and value from the hash, and converts them to an opaque RGB
 * colour.
 */
#include "engine/render/placeholder.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Expects a hue of at least 0. Hue 90 gives hp = 1.5, so sector 1 with x = c / 2, halfway between
// yellow and green.
Color from_hsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = h / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (int(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Color placeholder_colour(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and builds
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = float(h % 360u);
    // Saturation stays within 0.35 to 0.59 and value within 0.70 to 0.89, so no name comes out
    // grey or nearly black.
    const float saturation = 0.35f + float((h >> 9) % 25u) / 100.0f;
    const float value = 0.70f + float((h >> 17) % 20u) / 100.0f;
    return from_hsv(hue, saturation, value);
}

}  // namespace engine
