/*
 * Converts colours between float channels, bytes and hex text, and blends and compares them. Both
 * hex writers go through to_rgba8, so they share its clamping and rounding. The parser goes the
 * other way, gathering bytes first and handing them to from_rgba8.
 */
#include "engine/math/color.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/math.h"

namespace engine {

namespace {

// Clamping comes first, since a value past 255 would wrap in the cast; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t to_byte(float channel) {
    return std::uint8_t(std::lround(clamp01(channel) * 255.0f));
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color lerp_unclamped(const Color& a, const Color& b, float t) {
    return {lerp_unclamped(a.r, b.r, t), lerp_unclamped(a.g, b.g, t), lerp_unclamped(a.b, b.b, t),
            lerp_unclamped(a.a, b.a, t)};
}

Color lerp(const Color& a, const Color& b, float t) {
    return lerp_unclamped(a, b, clamp01(t));
}

bool approximately(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

Rgba8 to_rgba8(const Color& c) {
    return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

Color from_rgba8(Rgba8 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::optional<Color> color_from_hex(std::string_view text) {
    // An even length also keeps text[i + 1] in range below.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays 255 when six digits leave the last byte unset.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hex_digit(text[i]);
        const int lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "a1" gives 10 * 16 + 1 = 161.
        bytes[i / 2] = std::uint8_t(hi * 16 + lo);
    }
    return from_rgba8({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string to_hex_rgb(const Color& c) {
    const Rgba8 b = to_rgba8(c);
    return fmt::format("{:02x}{:02x}{:02x}", b.r, b.g, b.b);
}

std::string to_hex_rgba(const Color& c) {
    const Rgba8 b = to_rgba8(c);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", b.r, b.g, b.b, b.a);
}

}  // namespace engine
