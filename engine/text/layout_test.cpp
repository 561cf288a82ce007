/*
 * Checks where lines break, how each overflow mode sizes the box, and where glyphs land. One
 * fixture lays text out with the fallback font, whose fixed advances make widths countable by
 * hand; the other repeats the main behaviours with the system font and so compares relations or
 * uses generous margins. Both turn lines back into strings through line_texts, which reads the
 * glyph ranges the layout reports.
 */
#include "engine/text/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The text of each line, for readable expectations.
std::vector<std::string> line_texts(const TextLayout& layout) {
    // Trailing spaces appear in these strings because they are glyphs of their line, though its
    // width ignores them.
    std::vector<std::string> out;
    for (const LayoutLine& line : layout.lines) {
        std::string s;
        for (std::size_t i = line.first; i < line.first + line.count; ++i)
            append_utf8(s, layout.glyphs[i].code_point);
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

// Fixed advances make the exact cases easy to read: 10 px per Latin letter and 20 per ideograph at
// size 20, lines 24 px apart.
class LayoutTest : public ::testing::Test {
  protected:
    // The default height is exactly one line, and the default mode replaces it with the printed
    // height.
    TextLayout lay(std::string_view text, float width, Overflow overflow = Overflow::resize_height,
                   float height = 24) {
        LayoutSettings s;
        s.width = width;
        s.height = height;
        s.overflow = overflow;
        return layout_text(*fallback_font(), text, s);
    }
};

TEST_F(LayoutTest, WrapsAtSpacesAndCutsWordsLongerThanALine) {
    EXPECT_EQ(line_texts(lay("hello big world", 95)), (Lines{"hello big ", "world"}));
    // "hello" fills the 50 px exactly and fits; the space after it hangs past the edge without
    // starting a line.
    EXPECT_EQ(line_texts(lay("hello world", 50)), (Lines{"hello ", "world"}));
    EXPECT_EQ(line_texts(lay("abcdefgh", 30)), (Lines{"abc", "def", "gh"}));
    EXPECT_EQ(line_texts(lay("ab abcdefgh", 40)), (Lines{"ab ", "abcd", "efgh"}));
    const TextLayout t = lay("hello big world", 95);
    // Nine characters at 10 px, "hello big", are counted.
    EXPECT_FLOAT_EQ(t.lines[0].width, 90);  // the trailing space does not count
    EXPECT_FLOAT_EQ(t.printed_width, 90);
}

TEST_F(LayoutTest, ChineseBreaksBetweenAnyTwoCharactersButNotBeforeClosingPunctuation) {
    // Three ideographs take 60 px; a fourth would make 80.
    EXPECT_EQ(line_texts(lay("你好你好你好你", 70)), (Lines{"你好你", "好你好", "你"}));
    // The comma would end at 80 px and may not start a line, so the break falls back to before 好,
    // which moves down with it.
    EXPECT_EQ(line_texts(lay("我们好，走吧", 60)), (Lines{"我们", "好，走", "吧"}));
    // The first line takes 2 * 20 + 3 * 10 = 70 px, and the next ideograph would reach 90. The
    // change from Latin to CJK is itself a place to break.
    EXPECT_EQ(line_texts(lay("打开app看看", 80)), (Lines{"打开app", "看看"}));
}

TEST_F(LayoutTest, OverflowModesDecideWrappingAndTheBox) {
    const std::string text = "one two three\nfour";
    const TextLayout over = lay(text, 50, Overflow::overflow, 30);
    EXPECT_EQ(line_texts(over), (Lines{"one two three", "four"}));
    EXPECT_FLOAT_EQ(over.width, 50);
    EXPECT_FLOAT_EQ(over.height, 30);
    // Thirteen characters run well past the 50 px box, which keeps its size in this mode.
    EXPECT_FLOAT_EQ(over.printed_width, 130);
    EXPECT_FLOAT_EQ(over.printed_height, 48);

    const TextLayout freely = lay(text, 50, Overflow::resize_freely);
    EXPECT_FLOAT_EQ(freely.width, 130);
    EXPECT_FLOAT_EQ(freely.height, 48);

    const TextLayout taller = lay(text, 50, Overflow::resize_height);
    // "three" is exactly 50 px wide, so it stays whole; four lines of 24 px make the height of 96.
    EXPECT_EQ(line_texts(taller), (Lines{"one ", "two ", "three", "four"}));
    EXPECT_FLOAT_EQ(taller.width, 50);
    EXPECT_FLOAT_EQ(taller.height, 96);

    const TextLayout clamped = lay(text, 50, Overflow::clamp_content, 50);
    EXPECT_EQ(line_texts(clamped), (Lines{"one ", "two "}));
    EXPECT_TRUE(clamped.clamped);
    EXPECT_FLOAT_EQ(clamped.height, 50);
    // The printed height covers the two kept lines, while the box keeps its 50.
    EXPECT_FLOAT_EQ(clamped.printed_height, 48);
}

// A caption's box is one line high with room to spare: its line sits in the middle. Paragraph boxes,
// boxes the text sizes and boxes too small for the line keep the text at the top.
TEST_F(LayoutTest, ASingleLineIsCentredInABoxLessThanTwoLinesHigh) {
    struct Case {
        const char* text;
        Overflow overflow;
        float height;
        float top;
    };
    // At 47 px the spare 23 is halved to 11.5; at 48, two full lines, centring stops. A height of
    // 20 is below the 24 px line, so the inset stays 0.
    const Case cases[] = {
        {"OK", Overflow::overflow, 34, 5},
        {"OK", Overflow::clamp_content, 34, 5},
        {"OK", Overflow::overflow, 47, 11.5f},
        {"OK", Overflow::overflow, 48, 0},
        {"OK", Overflow::overflow, 20, 0},
        {"OK", Overflow::resize_height, 34, 0},
        {"OK", Overflow::resize_freely, 34, 0},
        {"O\nK", Overflow::overflow, 40, 0},
        {"a long line", Overflow::clamp_content, 34, 0},  // wraps to two lines, the first one kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.height);
        const TextLayout t = lay(c.text, 60, c.overflow, c.height);
        // An assertion, not an expectation, because the lines below index the first line and
        // glyph.
        ASSERT_FALSE(t.lines.empty());
        EXPECT_FLOAT_EQ(t.lines[0].top, c.top);
        // The fallback's ascender is 16 px at size 20, so the baseline lies that far below the
        // line's top.
        EXPECT_FLOAT_EQ(t.lines[0].baseline, c.top + 16);
        EXPECT_FLOAT_EQ(t.glyphs[0].baseline, c.top + 16);
    }
}

TEST_F(LayoutTest, PlacesGlyphsWithSpacingAlignmentAndMarkupColours) {
    LayoutSettings s;
    s.width = 100;
    s.overflow = Overflow::resize_height;
    s.alignment = TextAlignment::center;
    s.spacing_x = 2;
    s.spacing_y = 6;
    s.colour = Color::black();
    const TextLayout t = layout_text(*fallback_font(), "a[ff0000]bc[-]\n\nd", s);
    ASSERT_EQ(t.lines.size(), 3u);  // the empty line between counts
    EXPECT_FLOAT_EQ(t.printed_height, 3 * 24 + 2 * 6);
    EXPECT_FLOAT_EQ(t.lines[2].top, 60);
    EXPECT_FLOAT_EQ(t.lines[2].baseline, 60 + 16);
    ASSERT_EQ(t.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(t.glyphs[0].x, (100 - 36) / 2.0f);
    EXPECT_FLOAT_EQ(t.glyphs[1].x, t.glyphs[0].x + 12);
    EXPECT_EQ(t.glyphs[0].colour, Color::black());
    EXPECT_EQ(t.glyphs[1].colour, Color::red());
    EXPECT_EQ(t.glyphs[3].colour, Color::black());
    EXPECT_EQ(t.glyphs[3].index, 5u);  // a, b, c and the two line feeds before d

    s.alignment = TextAlignment::right;
    // The spacing after the last letter counts as width too, so "ab" takes 24 px and its last
    // letter ends 2 px short of the edge.
    EXPECT_FLOAT_EQ(layout_text(*fallback_font(), "ab", s).glyphs[0].x, 100 - 24);
    // Tokens alone give no characters, hence no line at all, unlike the blank line above.
    const TextLayout empty = layout_text(*fallback_font(), "[ff0000][-]", s);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_FLOAT_EQ(empty.printed_height, 0);
}

// The same behaviours with the real font's proportional metrics.
class RealFontLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = load_font(default_font_path);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so font is not
        // dereferenced when null.
        ASSERT_TRUE(font);
    }
    TextLayout lay(std::string_view text, float width = 200) const {
        LayoutSettings s;
        s.font_size = 24;
        s.width = width;
        s.overflow = Overflow::resize_height;
        return layout_text(*font, text, s);
    }
    FontPtr font;
};

TEST_F(RealFontLayoutTest, PrintedHeightGrowsWithALongerTextAtFixedWidth) {
    const std::string sentence = "The heroine waters the plants by the window. ";
    float last = 0;
    for (int n = 1; n <= 4; ++n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += sentence;
        const TextLayout t = lay(text);
        // Strict growth expects each further sentence to need at least one more line at 200 px.
        EXPECT_GT(t.printed_height, last);
        last = t.printed_height;
        // The margin equals the layout's own fit tolerance.
        for (const LayoutLine& line : t.lines) EXPECT_LE(line.width, 200.01f);
        EXPECT_FLOAT_EQ(t.height, t.printed_height);
    }
}

TEST_F(RealFontLayoutTest, ChineseBreaksPerCharacter) {
    const float em = font->advance(U'今', 24);
    // Half an em of slack means four characters fit and a fifth does not, even if advances are
    // rounded.
    const TextLayout t = lay("今天天气很好我们出去玩", em * 4.5f);
    EXPECT_EQ(line_texts(t), (Lines{"今天天气", "很好我们", "出去玩"}));
}

TEST_F(RealFontLayoutTest, MarkupDoesNotChangeWidthsOrPositions) {
    const TextLayout plain = lay("价格 100 钻石，现在只要 80", 150);
    const TextLayout marked = lay("价格 [ff0000][s]100[/s][-] 钻石，现在只要 [00ff00]80[-]", 150);
    // Compared first, since the loop uses one index for both layouts.
    ASSERT_EQ(plain.glyphs.size(), marked.glyphs.size());
    for (std::size_t i = 0; i < plain.glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(plain.glyphs[i].x, marked.glyphs[i].x);
        EXPECT_FLOAT_EQ(plain.glyphs[i].baseline, marked.glyphs[i].baseline);
    }
    EXPECT_FLOAT_EQ(plain.printed_width, marked.printed_width);
    // Glyph 3 is the 1 of "100", after two ideographs and a space. Equality also shows that no
    // other style bit is set.
    EXPECT_EQ(marked.glyphs[3].styles, text_strike);
}

}  // namespace
}  // namespace engine
