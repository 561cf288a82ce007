/*
 * Checks the typing effect on a real label by moving time forward in known amounts and comparing
 * the label's text and the number of finished calls.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/typewriter_effect.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

class UITypewriter : public testing::UITest {
  protected:
    UITypewriter() {
        SceneObject& o = make_object("line", root);
        label = &o.add_component<UILabel>();
        effect = &o.add_component<TypewriterEffect>();
        // One character every 0.1 seconds, which the times in the tests rely on.
        effect->set_chars_per_second(10);
        effect->finished_callbacks.add([this] { ++finished; });
    }
    UILabel* label = nullptr;
    TypewriterEffect* effect = nullptr;
    int finished = 0;
};

TEST_F(UITypewriter, TypesChineseWithMarkupOneCharacterAtATime) {
    label->set_text("[ff0000]你好[-]，世界");
    effect->reset_to_beginning();
    advance_seconds(0.1, 0.05);
    // One character is out after 0.1 seconds; the colour tag is already closed and does not count
    // as a character.
    EXPECT_EQ(label->text(), "[ff0000]你[-]");
    advance_seconds(0.2, 0.05);
    EXPECT_EQ(label->text(), "[ff0000]你好[-]，");
    EXPECT_TRUE(effect->is_active());
    EXPECT_EQ(finished, 0);
    advance_seconds(0.3, 0.05);
    EXPECT_EQ(label->text(), "[ff0000]你好[-]，世界");
    EXPECT_FALSE(effect->is_active());
    EXPECT_EQ(finished, 1);
    // More time after the end must not fire the callback again.
    advance_seconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(UITypewriter, FinishResetAndANewLine) {
    effect->set_full_text("abcdef");
    step(1, 0.1f);
    EXPECT_EQ(label->text(), "a");
    effect->finish();
    EXPECT_EQ(label->text(), "abcdef");
    // finish runs the callback itself, with no step in between.
    EXPECT_EQ(finished, 1);

    // The next line: reset, then the label gets the line, as the dialogue box does it.
    effect->reset_to_beginning();
    label->set_text("xyz");
    step(1, 0.1f);
    EXPECT_EQ(effect->full_text(), "xyz");
    EXPECT_EQ(label->text(), "x");
    // Two more characters are due; the third step goes past the end.
    step(3, 0.1f);
    EXPECT_EQ(label->text(), "xyz");
    EXPECT_EQ(finished, 2);
}

TEST_F(UITypewriter, RunsInRealTimeWhileTheGameIsPaused) {
    // Stops scaled time, so the typed character can only come from the unscaled delta.
    time().set_time_scale(0);
    effect->set_full_text("ab");
    step(1, 0.1f);
    EXPECT_EQ(label->text(), "a");
}

}  // namespace
}  // namespace engine
