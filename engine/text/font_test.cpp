/*
 * Checks font loading against a real system font and against paths that cannot load, then the
 * choice of the font path. The real-font test uses loose bounds because its numbers depend on the
 * installed file, while the fallback's fixed advances allow exact values. A log capture shared
 * through the fixture lets the tests count the errors each load reports.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace engine {
namespace {

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override { set_log_to_stderr(false); }
    void TearDown() override { set_log_to_stderr(true); }
    LogCapture log;
};

TEST_F(FontTest, SystemFontGivesRealMetricsForLatinAndChinese) {
    FontPtr font = load_font(default_font_path);
    ASSERT_TRUE(font) << "scripts/setup installs " << default_font_path;
    EXPECT_FALSE(font->is_fallback());
    const FontMetrics m = font->metrics(20);
    EXPECT_GT(m.ascender, 10.0f);
    EXPECT_LT(m.descender, 0.0f);
    // One pixel of slack allows for rounding of the three metrics.
    EXPECT_GE(m.line_height, m.ascender - m.descender - 1);
    // Proportional: "i" is narrower than "W"; an ideograph takes about a full em.
    EXPECT_LT(font->advance(U'i', 20), font->advance(U'W', 20));
    EXPECT_NEAR(font->advance(U'你', 20), 20.0f, 2.0f);
    // Advances can be rounded to whole pixels at each size, so doubling the size need not double
    // them exactly.
    EXPECT_NEAR(font->advance(U'W', 40), 2 * font->advance(U'W', 20), 2.0f);
    EXPECT_EQ(font->advance(U'\n', 20), 0.0f);

    const GlyphBitmap& a = font->glyph(U'好', 24);
    EXPECT_GT(a.width, 10);
    EXPECT_EQ(a.coverage.size(), static_cast<std::size_t>(a.width * a.height));
    EXPECT_TRUE(std::any_of(a.coverage.begin(), a.coverage.end(), [](std::uint8_t v) { return v > 128; }));
    // Comparing addresses shows that the second call returned the cached entry, not an equal
    // bitmap made anew.
    EXPECT_EQ(&font->glyph(U'好', 24), &a);  // cached
    EXPECT_TRUE(font->glyph(U' ', 24).coverage.empty());
    EXPECT_EQ(log.count(LogKind::Error), 0u);
}

TEST_F(FontTest, MissingOrBrokenFontFallsBackToFixedAdvances) {
    // The second path is this source file, which exists but is no font. Run from another directory
    // it is merely missing, and the expectations still hold.
    for (const char* path : {"/no/such/font.ttf", "engine/text/font_test.cpp"}) {
        SCOPED_TRACE(path);
        // Cleared per path, so the count of one below belongs to this load alone.
        log.clear();
        EXPECT_FALSE(load_font(path));
        EXPECT_EQ(log.count(LogKind::Error), 1u);
        EXPECT_TRUE(log.contains(path));
    }
    FontPtr font = load_font_or_fallback("/no/such/font.ttf");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->is_fallback());
    EXPECT_EQ(font->advance(U'a', 20), 10.0f);
    EXPECT_EQ(font->advance(U'你', 20), 20.0f);
    EXPECT_EQ(font->kerning(U'A', U'V', 20), 0.0f);
    EXPECT_FLOAT_EQ(font->metrics(20).line_height, 24.0f);
    EXPECT_FALSE(font->glyph(U'a', 20).coverage.empty());  // a visible box
    EXPECT_TRUE(font->glyph(U' ', 20).coverage.empty());
    EXPECT_EQ(font->advance(U'a', 100000), font->advance(U'a', max_font_size));
}

TEST_F(FontTest, FontPathComesFromTheEnvironmentWhenSet) {
    const char* old = std::getenv(font_path_variable);
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv(font_path_variable, "/tmp/other.ttf", 1);
    EXPECT_EQ(font_path_setting(), "/tmp/other.ttf");
    setenv(font_path_variable, "", 1);
    EXPECT_EQ(font_path_setting(), default_font_path);
    // A variable that was set but empty is put back as empty, not removed.
    if (old)
        setenv(font_path_variable, saved.c_str(), 1);
    else
        unsetenv(font_path_variable);
}

}  // namespace
}  // namespace engine
