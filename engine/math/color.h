#pragma once
// RGBA colours with float channels (0..1), their 8-bit form, and the "rrggbb" / "rrggbbaa" hex text that
// the UI's colour markup and the data files use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    // Component-wise tint, as materials and widgets combine colours.
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
};

// Interpolates every channel; t is clamped to 0..1.
[[nodiscard]] Color lerp(const Color& a, const Color& b, float t);
[[nodiscard]] Color lerp_unclamped(const Color& a, const Color& b, float t);
// Every channel within tolerance (default: half a step of 8 bits).
[[nodiscard]] bool approximately(const Color& a, const Color& b, float tolerance = 0.5f / 255.0f);

// Channels clamped to 0..1 and rounded to the nearest of 256 steps.
[[nodiscard]] Rgba8 to_rgba8(const Color& c);
[[nodiscard]] Color from_rgba8(Rgba8 c);

// Exactly six or eight hex digits, either case, nothing around them; six digits give alpha 1.
[[nodiscard]] std::optional<Color> color_from_hex(std::string_view text);
// Lower-case "rrggbb" (alpha dropped) and "rrggbbaa".
[[nodiscard]] std::string to_hex_rgb(const Color& c);
[[nodiscard]] std::string to_hex_rgba(const Color& c);

}  // namespace engine
