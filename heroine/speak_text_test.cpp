// Speak texts: each tail of settings and words and the syllables it queues.

#include "heroine/speak_text.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kSyllables = {"src", "ni", "hao", "a", "n", "wan", "你", "好"};

// The syllables a text queues before the fixed tail's four "src".
std::vector<speak_syllable> before_tail(const std::string& text) {
    speak_text line = parse_speak_text(text, kSyllables);
    EXPECT_EQ(line.refused_at, "") << text;
    EXPECT_GE(line.syllables.size(), 4u);
    line.syllables.resize(line.syllables.size() - 4);
    return line.syllables;
}

struct expected_syllable {
    const char* syllable;
    float wait, speed, length;
};

TEST(SpeakText, SyllablesAndTheSettingsEachCarries) {
    const struct {
        const char* text;
        std::vector<expected_syllable> queued;
    } cases[] = {
        {"#0.5 !8 ni hao", {{"ni", 0.5f, 8, 0.1f}, {"hao", 0, 8, 0.1f}}},
        // "!" is each word's first syllable, "@" those after it in the word.
        {"!8 @3 nihao", {{"ni", 0, 8, 0.1f}}},
        {"!8 @3 anwan", {{"a", 0, 8, 0.1f}, {"n", 0, 3, 0.1f}, {"wan", 0, 3, 0.1f}}},
        {"~0.3 hao #1 a", {{"hao", 0, 10, 0.3f}, {"a", 1, 10, 0.3f}}},
        // A pass takes three, two, then one character: "ni" then "h" drops "hao".
        {"nihao a", {{"ni", 0, 10, 0.1f}, {"a", 0, 10, 0.1f}}},
        {"xni", {}},
        {"你好", {{"你", 0, 10, 0.1f}, {"好", 0, 5, 0.1f}}},
        {"  ni   ", {{"ni", 0, 10, 0.1f}}},
        // A "$" does not use up the wait.
        {"#2 $smile ni", {{"ni", 2, 10, 0.1f}}},
    };
    for (const auto& c : cases) {
        const auto got = before_tail(c.text);
        ASSERT_EQ(got.size(), c.queued.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].syllable, c.queued[i].syllable) << c.text;
            EXPECT_FLOAT_EQ(got[i].wait, c.queued[i].wait) << c.text << " " << i;
            EXPECT_FLOAT_EQ(got[i].speed, c.queued[i].speed) << c.text << " " << i;
            EXPECT_FLOAT_EQ(got[i].length, c.queued[i].length) << c.text << " " << i;
        }
    }
}

TEST(SpeakText, TheTailClosesTheMouthAndLeavesASmile) {
    const speak_text line = parse_speak_text("ni", kSyllables);
    ASSERT_EQ(line.syllables.size(), 5u);
    EXPECT_FLOAT_EQ(line.syllables[1].wait, 0.15f);
    EXPECT_FLOAT_EQ(line.syllables[1].length, 0.04f);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(line.syllables[i].syllable, "src");
        EXPECT_FLOAT_EQ(line.syllables[i].speed, 10);
    }
    ASSERT_EQ(line.expressions.size(), 1u);
    EXPECT_EQ(line.expressions[0].name, "girl01_smile");
    EXPECT_FLOAT_EQ(line.expressions[0].wait, 3);
    EXPECT_EQ(line.last_expression, 0u);
    EXPECT_FALSE(line.syllables[4].expression);

    // Without "src" in the list a text of settings queues nothing.
    EXPECT_TRUE(parse_speak_text("#1 ~0.2", {"ni"}).syllables.empty());
}

TEST(SpeakText, ExpressionsAndSoundsAreTakenWhereTheyStand) {
    const speak_text line = parse_speak_text("ni %chime $shy a %", kSyllables);
    EXPECT_EQ(line.sounds, 2);
    ASSERT_EQ(line.expressions.size(), 2u);
    EXPECT_EQ(line.expressions[0].name, "shy");
    EXPECT_FALSE(line.syllables[0].expression);
    EXPECT_EQ(line.syllables[1].expression, 0u);
    EXPECT_EQ(line.syllables[2].expression, 0u);  // the tail's first "src" still carries "shy"
}

TEST(SpeakText, ABadNumberRefusesTheRest) {
    for (const char* text : {"ni ~x a", "ni #", "ni !1.5.2", "ni @nan"}) {
        const speak_text line = parse_speak_text(text, kSyllables);
        EXPECT_NE(line.refused_at, "") << text;
        ASSERT_EQ(line.syllables.size(), 1u) << text;
        EXPECT_EQ(line.syllables[0].syllable, "ni");
    }
}

}  // namespace
