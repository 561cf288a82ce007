/*
 * Posts messages to the room scene's notice and samples its height, alpha and visibility at chosen
 * moments. The waits within a case add up, so each check depends on the ones before it having
 * advanced the time.
 */
#include "room_ui/prompt_dialog_box.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

constexpr const char* kNotice = "ui_root/prompt/speak_text";

class PromptDialog : public RoomSceneTest {
  protected:
    float rise() { return find_any(kNotice)->transform().local_position().y; }
    float alpha() { return find_any(kNotice)->get_component<engine::UISprite>()->alpha(); }
};

TEST_F(PromptDialog, StandsForFourSecondsThenRisesAndFadesAndHidesAtFive) {
    post(msg("prompt_dialog_box", {"钻石不足"}));
    EXPECT_TRUE(shown(kNotice));
    EXPECT_EQ(text("ui_root/prompt/speak_text/Label"), "钻石不足");
    // Just short of the 4 s delay, so neither tween has changed anything yet.
    advance_seconds(3.9);
    EXPECT_FLOAT_EQ(rise(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    advance_seconds(0.8);  // 4.7 s: the rise and the fade are over
    EXPECT_NEAR(rise(), 100.0f, 1e-3);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3);
    EXPECT_TRUE(shown(kNotice));
    // 3.9 + 0.8 + 0.35 = 5.05 s, just past the 5 s countdown.
    advance_seconds(0.35);
    EXPECT_FALSE(shown(kNotice));
}

TEST_F(PromptDialog, ANewNoticeRestartsTheSequence) {
    post(msg("prompt_dialog_box", {"first"}));
    advance_seconds(2.0);
    post(msg("prompt_dialog_box", {"second"}));
    EXPECT_EQ(text("ui_root/prompt/speak_text/Label"), "second");
    // Had the first countdown gone on, the notice would now be hidden.
    advance_seconds(3.0);  // 5 s after the first, 3 s after the second
    EXPECT_TRUE(shown(kNotice));
    EXPECT_FLOAT_EQ(rise(), 0.0f);
    // 4.8 s after the second notice, past the 4.6 s at which its tweens end.
    advance_seconds(1.8);
    EXPECT_NEAR(rise(), 100.0f, 1e-3);
    advance_seconds(0.3);
    EXPECT_FALSE(shown(kNotice));
}

// load_scene switches off both the notice and its parent, so the next notice has to switch both
// on.
TEST_F(PromptDialog, ASceneChangeHidesItAtOnceAndTheNextNoticeShowsAgain) {
    post(msg("prompt_dialog_box", {"hello"}));
    post(msg("load_scene"));
    EXPECT_FALSE(shown(kNotice));
    EXPECT_FALSE(find_any("ui_root/prompt")->active_self());
    post(msg("prompt_dialog_box", {"again"}));
    EXPECT_TRUE(shown(kNotice));
    EXPECT_EQ(text("ui_root/prompt/speak_text/Label"), "again");
}

}  // namespace
}  // namespace room_ui::testing
