/*
 * Steps the fade by hand, mostly in frames of 0.25 s, so that at the default speed of one second
 * each frame moves the alpha by a quarter. Callbacks made by note add their name to a list, which
 * shows which of them ran, how often and in which frame.
 */
#include "room_ui/MaskManager.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

class Mask : public RoomSceneTest {
  protected:
    void SetUp() override {
        RoomSceneTest::SetUp();
        mask = MaskManager::_instance.get();
        ASSERT_NE(mask, nullptr);
    }
    bool visible() { return mask->m_gui->active_self(); }
    float alpha() { return mask->m_alpha.x; }
    MaskManager::callback note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // Fades in fully from a clear screen.
    void cover() {
        mask->maskIn();
        // A little longer than the one-second fade, so rounding cannot leave it short of full
        // black.
        advance_seconds(1.1);
    }

    MaskManager* mask = nullptr;
    std::vector<std::string> calls;
};

TEST_F(Mask, QuarterSecondFramesCoverInTheFourthFrameAndRunTheCallbackThen) {
    EXPECT_FALSE(visible());
    mask->maskIn(note("c"));
    for (int frame = 1; frame <= 3; ++frame) {
        step(1, 0.25f);
        EXPECT_FLOAT_EQ(alpha(), 0.25f * frame);
        EXPECT_TRUE(calls.empty());
    }
    step(1, 0.25f);
    // Exact equality holds because the fade clamps to its target.
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
    EXPECT_FLOAT_EQ(mask->m_gui->get_component<engine::UISprite>()->alpha(), 1.0f);
    EXPECT_EQ(mask->m_alpha.y, -1.0f);
    // Two more seconds show that the callback does not run again and that the mask stays up.
    advance_seconds(2);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(visible());
}

TEST_F(Mask, OnlyTheLastCallbackRuns) {
    mask->maskIn(note("c1"));
    step(1, 0.25f);
    // The second call keeps the alpha of 0.25 and replaces the queued callback, so only 0.75 is
    // left to fade.
    mask->maskIn(note("c2"));
    advance_seconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"c2"});
}

TEST_F(Mask, FadingOutHalfWayTurnsRoundAndDropsThePendingCallback) {
    mask->maskIn(note("c"));
    step(2, 0.25f);
    mask->maskOut();
    // Two frames in reached 0.5; one frame out gives 0.25 and the next gives 0, which hides the
    // mask.
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    step(1, 0.25f);
    EXPECT_FALSE(visible());
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(calls.empty());
    mask->maskIn();  // the next fade-in discards it
    advance_seconds(1.1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Mask, CoveredAndClearAnswerInOneFrame) {
    cover();
    mask->maskIn(note("again"));
    step();
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
    EXPECT_TRUE(visible());
    EXPECT_EQ(alpha(), 1.0f);

    mask->maskOut();
    advance_seconds(1.1);
    EXPECT_FALSE(visible());
    mask->maskOut();
    // maskOut shows the mask at once, even at alpha 0; the next update hides it again.
    EXPECT_TRUE(visible());
    step();
    EXPECT_FALSE(visible());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Mask, FadingInAgainDuringAFadeOutRunsTheCallbackWhenBlack) {
    cover();
    mask->maskOut();
    step(2, 0.25f);
    mask->maskIn(note("c"));
    // The fade-out had come down from 1 to 0.5, so this frame gives 0.75 and the next one covers.
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
    EXPECT_TRUE(calls.empty());
    step(1, 0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
}

TEST_F(Mask, CamMaskSetsTheSpeedAndFades) {
    auto m = msg("cam_mask", {"black_in", "0.5"});
    mask->message(m);
    EXPECT_EQ(mask->m_speed, 0.5f);
    // 0.25 s of a half-second fade is half the way.
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    // A bad number keeps the old speed, but the mode is still obeyed.
    mask->message(msg("cam_mask", {"black_out", "not a number"}));
    EXPECT_EQ(mask->m_speed, 0.5f);
    EXPECT_EQ(mask->m_alpha.y, 0.0f);
    // An unknown mode still sets the speed; the target stays 0 from the message before.
    mask->message(msg("cam_mask", {"other", "2"}));
    EXPECT_EQ(mask->m_speed, 2.0f);
    EXPECT_EQ(mask->m_alpha.y, 0.0f);
}

}  // namespace
}  // namespace room_ui::testing
