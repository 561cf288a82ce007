/*
 * Checks how queued events show up in the input state frame by frame. Each test queues events and
 * calls step() to run a frame; nothing queued is visible before that step. The fixture supplies
 * the engine, the log capture and restart_run.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class Input : public testing::EngineTest {};

TEST_F(Input, KeysAreDownHeldAndUpForOneFrameEach) {
    input().queue_key("space", true);
    step();
    EXPECT_TRUE(input().key_down("space"));
    EXPECT_TRUE(input().key("space"));
    EXPECT_TRUE(input().any_key());
    step();
    // No event came in this frame: the edge is gone while the key stays held.
    EXPECT_FALSE(input().key_down("space"));
    EXPECT_TRUE(input().key("space"));
    input().queue_key("space", false);
    step();
    EXPECT_TRUE(input().key_up("space"));
    EXPECT_FALSE(input().key("space"));
    step();
    EXPECT_FALSE(input().key_up("space"));
    EXPECT_FALSE(input().any_key());

    // A tap within one frame is seen going down and up.
    input().queue_key_tap("escape");
    // Both edges show at once although the key already reads as not held.
    step();
    EXPECT_TRUE(input().key_down("escape"));
    EXPECT_TRUE(input().key_up("escape"));
    EXPECT_FALSE(input().key("escape"));
}

TEST_F(Input, MouseStateAndPointerEventsInOrder) {
    input().queue_click({100, 50});
    input().queue_mouse_button(0, false);  // a second release changes nothing
    input().queue_wheel(1.5f);
    input().queue_mouse_button(1, true);
    step();
    EXPECT_EQ(input().mouse_position(), Vec2(100, 50));
    EXPECT_TRUE(input().mouse_button_down(0));
    EXPECT_TRUE(input().mouse_button_up(0));
    EXPECT_FALSE(input().mouse_button(0));
    EXPECT_TRUE(input().mouse_button(1));
    EXPECT_FLOAT_EQ(input().mouse_wheel(), 1.5f);
    const auto& events = input().pointer_events();
    // Move, press and release of the click; the extra release, the wheel and the right button add
    // no pointer event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::move);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::press);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::release);
    step();
    EXPECT_TRUE(input().pointer_events().empty());
    EXPECT_FLOAT_EQ(input().mouse_wheel(), 0.0f);
    EXPECT_FALSE(input().mouse_button_down(0));
}

TEST_F(Input, TouchPhasesAndTypedText) {
    input().queue_touch(0, {10, 10}, TouchPhase::began);
    input().queue_text("你好");
    step();
    ASSERT_EQ(input().touch_count(), 1u);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::began);
    EXPECT_EQ(input().typed_text(), "你好");
    input().queue_touch(0, {30, 15}, TouchPhase::moved);
    step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::moved);
    // From (10, 10) to (30, 15).
    EXPECT_EQ(input().touches()[0].delta, Vec2(20, 5));
    EXPECT_EQ(input().typed_text(), "");
    // With no event queued, the finger stays listed but turns stationary.
    step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::stationary);
    input().queue_touch(0, {30, 15}, TouchPhase::ended);
    input().queue_touch(7, {1, 1}, TouchPhase::moved);  // never touched down
    step();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::ended);
    // The lifted finger stays listed for the frame that reports its end, and finger 7 was never
    // added.
    EXPECT_EQ(input().touch_count(), 1u);
    EXPECT_EQ(log().count(LogKind::Warning, "finger 7"), 1u);
    // One frame later the lifted finger is removed.
    step();
    EXPECT_EQ(input().touch_count(), 0u);
}

TEST_F(Input, ANewRunForgetsHeldInput) {
    input().queue_key("a", true);
    step();
    // Drops the state without any release being queued, so "a" must read as up afterwards.
    restart_run();
    step();
    EXPECT_FALSE(input().key("a"));
}

}  // namespace
}  // namespace engine
