/*
 * Checks the hex parser and writers against each other and against bytes, then blending and
 * comparison. Parsed colours are compared as bytes or text, so float rounding does not matter
 * there. Exact equality on floats is kept for clamped ends and for channels of 0.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, HexParsesSixOrEightDigits) {
    struct Case {
        const char* text;
        Rgba8 expected;
    };
    const Case valid[] = {
        {"ff0000", {255, 0, 0, 255}},     {"00FF00", {0, 255, 0, 255}}, {"0000ff80", {0, 0, 255, 128}},
        {"a1B2c3", {161, 178, 195, 255}}, {"00000000", {0, 0, 0, 0}},   {"ffffffff", {255, 255, 255, 255}},
    };
    for (const Case& c : valid) {
        SCOPED_TRACE(c.text);
        const auto color = color_from_hex(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(to_rgba8(*color), c.expected);
    }
    // "[ff0000]" has eight characters, so it passes the length check and fails on the bracket;
    // "#ff0000" has seven and fails at once.
    const char* invalid[] = {"",       "fff",    "ff000",     "ff00000", "#ff0000", "[ff0000]",
                             "gg0000", "ff 000", "ff0000ff0", "-f0000",  "ff0000\n"};
    for (const char* text : invalid) EXPECT_FALSE(color_from_hex(text).has_value()) << '"' << text << '"';
}

TEST(Color, HexTextRoundTrips) {
    const char* texts[] = {"ff0000", "00ff00", "0a0b0c", "808080"};
    for (const char* text : texts) EXPECT_EQ(to_hex_rgb(*color_from_hex(text)), text);
    EXPECT_EQ(to_hex_rgba(*color_from_hex("12345678")), "12345678");
    EXPECT_EQ(to_hex_rgba(*color_from_hex("123456")), "123456ff");
    // 2 becomes 1 (ff), -1 becomes 0 (00), and 0.5 * 255 = 127.5 rounds up to 128 (80).
    EXPECT_EQ(to_hex_rgb(Color{2.0f, -1.0f, 0.5f, 1.0f}), "ff0080");  // out-of-range channels clamp
}

TEST(Color, LerpIsClampedAndToleranceCompares) {
    const Color a = Color::black();
    const Color b{1.0f, 0.5f, 0.0f, 0.0f};
    EXPECT_TRUE(approximately(lerp(a, b, 0.5f), Color{0.5f, 0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(lerp(a, b, 4.0f), b);
    EXPECT_EQ(lerp(a, b, -4.0f), a);
    EXPECT_TRUE(approximately(lerp_unclamped(a, b, 2.0f), Color{2.0f, 1.0f, 0.0f, -1.0f}));
    // The default tolerance is about 0.00196: a difference of 0.001 passes, and 0.01 below does
    // not.
    EXPECT_TRUE(approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.501f, 0.5f, 0.499f, 1}));
    EXPECT_FALSE(approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.51f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(to_rgba8(Color{}), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(from_rgba8(to_rgba8(Color::clear())), Color::clear());
}

}  // namespace
}  // namespace engine
