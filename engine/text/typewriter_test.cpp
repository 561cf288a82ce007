/*
 * A typewriter is stepped by hand with fixed time steps, and the shown markup, the counts and the
 * number of finished calls are checked after them. No real clock is involved, so each expected
 * count is simply total seconds times speed, rounded down.
 */
#include "engine/text/typewriter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Typewriter, StepsWholeCharactersOverMarkupAndChinese) {
    Typewriter t("[ff0000]你好[-]，world", 10);
    EXPECT_EQ(t.total_characters(), 8u);
    EXPECT_EQ(t.visible_text(), "[ff0000][-]");
    t.update(0.1);
    EXPECT_EQ(t.visible_text(), "[ff0000]你[-]");
    // 0.15 s at 10 per second is 1.5 characters, which still shows one. The next 0.05 s completes
    // the second.
    t.update(0.05);
    EXPECT_EQ(t.shown_characters(), 1u);
    t.update(0.05);
    EXPECT_EQ(t.visible_text(), "[ff0000]你好[-]");
    t.update(0.1);
    EXPECT_EQ(t.visible_text(), "[ff0000]你好[-]，");
    t.update(0.3);
    EXPECT_EQ(t.visible_text(), "[ff0000]你好[-]，wor");
    EXPECT_FALSE(t.is_finished());
}

TEST(Typewriter, FinishedCallbackRunsOncePerPass) {
    int finished = 0;
    Typewriter t("abc", 10);
    t.set_on_finished([&] { ++finished; });
    // 2.5 characters are due here, so two show. After the next step 3.5 are due, which covers all
    // three and fires the callback.
    t.update(0.25);
    EXPECT_EQ(finished, 0);
    t.update(0.1);
    EXPECT_TRUE(t.is_finished());
    EXPECT_EQ(t.visible_text(), "abc");
    t.update(1);
    t.finish();
    EXPECT_EQ(finished, 1);

    t.reset();
    EXPECT_EQ(t.visible_text(), "");
    t.finish();
    EXPECT_EQ(finished, 2);

    t.set_text("[00ff00]新的一行[-]");
    EXPECT_EQ(t.shown_characters(), 0u);
    t.update(0.2);
    EXPECT_EQ(t.visible_text(), "[00ff00]新的[-]");
    t.update(10);
    EXPECT_EQ(t.visible_text(), "[00ff00]新的一行[-]");
    EXPECT_EQ(finished, 3);
}

// An empty text counts as finished from the start, yet its callback waits for an update; a step of
// 0 seconds is enough.
TEST(Typewriter, EmptyTextAndNoSpeedFinishAtTheNextUpdate) {
    int finished = 0;
    Typewriter empty("", 10);
    empty.set_on_finished([&] { ++finished; });
    EXPECT_TRUE(empty.is_finished());
    empty.update(0);
    EXPECT_EQ(finished, 1);

    Typewriter instant("abc", 0);
    instant.set_on_finished([&] { ++finished; });
    instant.update(0.001);
    EXPECT_EQ(instant.visible_text(), "abc");
    EXPECT_EQ(finished, 2);
}

TEST(Typewriter, ManySmallStepsDoNotDrift) {
    Typewriter t(std::string(1000, 'x'), 30);
    // 600 steps of 1/60 s make 10 s, and at 30 per second exactly 300 characters are due despite
    // the rounding in each addition.
    for (int i = 0; i < 600; ++i) t.update(1.0 / 60);
    EXPECT_EQ(t.shown_characters(), 300u);
}

}  // namespace
}  // namespace engine
