/*
 * These tests drive the UTF-8 helpers and the markup functions on short literal texts and compare
 * the exact results. The first one pins down how ill-formed bytes are split into replacements,
 * because the visible character counts in the others rest on that. The rest go from runs and alpha
 * to style tags, broken markup, counting and finally prefixes, where each prefix is also measured
 * again with visible_length.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

const Color red{1, 0, 0, 1};
const Color green{0, 1, 0, 1};

// Each bad input checks four things together: the first decode's replacement, its length, the
// validity answer and the repaired text. The replacement count shows where decoding resumes.
// "\xC0\xAF" gives two because C0 can start nothing and AF is then a stray continuation byte.
TEST(Utf8, DecodesAndCountsWithEachIllFormedSubpartAsOneReplacement) {
    EXPECT_EQ(count_code_points("a你好"), 3u);
    EXPECT_EQ(decode_utf8("你", 0).code_point, U'你');
    EXPECT_EQ(decode_utf8("你", 0).length, 3u);
    EXPECT_TRUE(is_valid_utf8("a你好\xEF\xBF\xBD"));  // a real U+FFFD is well-formed
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t first_length;  // of the first ill-formed subpart
        std::size_t replacements;
    };
    for (const Case& c :
         {Case{"cut sequence", "\xE4\xBD", 2, 1}, Case{"cut four-byte one", "\xF0\x9F\x8Ex", 3, 1},
          Case{"stray continuation", "\x80", 1, 1}, Case{"overlong", "\xC0\xAF", 1, 2},
          Case{"surrogate", "\xED\xA0\x80", 1, 3}, Case{"past Unicode", "\xF4\x90\x80\x80", 1, 4},
          Case{"no lead byte", "\xFF", 1, 1}}) {
        SCOPED_TRACE(c.what);
        const Utf8Char first = decode_utf8(c.bytes, 0);
        EXPECT_EQ(first.code_point, replacement_character);
        EXPECT_FALSE(first.valid);
        EXPECT_EQ(first.length, c.first_length);
        EXPECT_FALSE(is_valid_utf8(c.bytes));
        std::string expected;
        for (std::size_t i = 0; i < c.replacements; ++i) expected += "\xEF\xBF\xBD";
        // The cut four-byte case ends in a real 'x'. It must survive the repair, which proves that
        // the byte ending a bad sequence is not swallowed with it.
        if (c.bytes.back() == 'x') expected += 'x';
        EXPECT_EQ(repair_utf8(c.bytes), expected);
    }
    std::string out;
    for (char32_t cp : {U'a', U'é', U'好', U'\U0001F600'}) append_utf8(out, cp);
    EXPECT_EQ(out, "aé好\U0001F600");
}

TEST(Markup, ColoursPushAndPopIntoRuns) {
    const MarkupText t = parse_markup("[00ff00]3/[FF0000]1[-]x[-]!", Color::white());
    EXPECT_EQ(t.plain, "3/1x!");
    const std::vector<TextRun> expected{{"3/", green}, {"1", red}, {"x", green}, {"!", Color::white()}};
    EXPECT_EQ(t.runs, expected);
}

// The last colour inherits from the red pushed just below it, not from the base. Its alpha is
// therefore 0x80 / 255, about 0.502, and not the base's 0.5.
TEST(Markup, SixDigitColoursKeepTheAlphaBelowThem) {
    const MarkupText t = parse_markup("a[ff000080]b[00ff00]c", Color{1, 1, 1, 0.5f});
    ASSERT_EQ(t.runs.size(), 3u);
    EXPECT_FLOAT_EQ(t.runs[0].colour.a, 0.5f);
    EXPECT_NEAR(t.runs[1].colour.a, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(t.runs[2].colour.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(t.runs[2].colour.g, 1.0f);
}

TEST(Markup, StyleTagsAsTheShopPricesUseThem) {
    const MarkupText t = parse_markup("[ff0000][s] 100 [/s][-][00ff00] 80");
    EXPECT_EQ(t.plain, " 100  80");
    const std::vector<TextRun> expected{{" 100 ", red, text_strike}, {" 80", green, 0}};
    EXPECT_EQ(t.runs, expected);
    // Closing tags need not nest: "[/b]" ends bold although italic was opened after it, and italic
    // carries on into the next run.
    EXPECT_EQ(parse_markup("[b][i]x[/b]y").runs,
              (std::vector<TextRun>{{"x", Color::white(), text_bold | text_italic},
                                    {"y", Color::white(), text_italic}}));
}

// Every text here must come back unchanged and count each of its bytes as a visible character,
// brackets included.
TEST(Markup, BrokenMarkupShowsAsWritten) {
    for (const char* text : {"[-]", "a[ff00]b", "[ff0000", "[gg0000]x", "x[/s]", "[ff00ff0]", "[]", "[[-]",
                             "[url=x]y[/url]", "[ ff0000]"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(strip_markup(text), text);
        EXPECT_EQ(visible_length(text), count_code_points(text));
    }
    // A broken "[" does not hide the good token that follows it.
    EXPECT_EQ(strip_markup("[[ff0000]x[-]"), "[x");
    // The first "[-]" pops the red, so the second finds only the base colour and stays as text.
    EXPECT_EQ(strip_markup("[ff0000]a[-][-]"), "a[-]");
}

TEST(Markup, VisibleLengthCountsCodePointsNotMarkup) {
    EXPECT_EQ(visible_length("[B8B8B8]新账户自动注册"), 7u);
    EXPECT_EQ(visible_length("[00FF07]{0}[-]"), 3u);
    EXPECT_EQ(visible_length(""), 0u);
    EXPECT_EQ(strip_markup("bad\xFFutf"), "bad\uFFFDutf");
}

// A prefix takes in the tokens that stand before the next character, then closes what is still
// open. With 0 visible the colour is pushed and popped around nothing, and with 3 the text's own
// "[-]" is already included, so none is added. In the Chinese case "[b]" comes before the third
// character, so it is kept and closed at once, after the colour.
TEST(Markup, VisiblePrefixKeepsTokensWholeAndClosesThem) {
    struct Case {
        const char* text;
        std::size_t visible;
        const char* expected;
    };
    const Case cases[] = {
        {"[ff0000]abc[-]d", 0, "[ff0000][-]"},
        {"[ff0000]abc[-]d", 2, "[ff0000]ab[-]"},
        {"[ff0000]abc[-]d", 3, "[ff0000]abc[-]"},
        {"[ff0000]abc[-]d", 4, "[ff0000]abc[-]d"},
        {"[ff0000]abc[-]d", 9, "[ff0000]abc[-]d"},
        {"你[00ff00]好[b]吗[/b][-]", 2, "你[00ff00]好[b][-][/b]"},
        {"[ff0000", 3, "[ff"},
        {"[s]x[/s][-]y", 1, "[s]x[/s]"},  // that "[-]" has nothing to pop: it is text
        {"[s]x[/s][-]y", 2, "[s]x[/s]["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string prefix = visible_prefix(c.text, c.visible);
        EXPECT_EQ(prefix, c.expected);
        // Asking for more than there is gives the whole text: 9 of "abcd" still measures 4.
        EXPECT_EQ(visible_length(prefix), std::min(c.visible, visible_length(c.text)));
    }
}

}  // namespace
}  // namespace engine
