// The on-screen log console and its log event.

#include <gtest/gtest.h>

#include "core/Logcat.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/label.h"

namespace {

class LogcatTest : public engine::testing::EngineTest {
  protected:
    Logcat& make_console(const char* name) {
        auto& o = make_object(name);
        auto& console = o.add_component<Logcat>();
        // The component subscribes in awake, but the label is read anew for each line, so it may
        // be set afterwards.
        console.text = engine::Ref<engine::UILabel>(&o.add_component<engine::UILabel>());
        return console;
    }
};

TEST_F(LogcatTest, LinesFollowALineFeedEach) {
    Logcat& console = make_console("console");
    Logcat::Log("first");
    Logcat::Log("second");
    EXPECT_EQ(console.text->text(), "\nfirst\nsecond");
}

TEST_F(LogcatTest, WithoutALabelOrSubscribersNothingHappens) {
    Logcat::Log("nobody listens");
    Logcat& console = make_console("console");
    // The console stays subscribed without its label; ShowLog then drops the line.
    console.text.reset();
    Logcat::Log("no label");  // no crash, nothing shown
    console.ShowLog("still none");
}

TEST_F(LogcatTest, ADestroyedConsoleLeavesTheEvent) {
    int heard = 0;
    const auto counter = Logcat::join_logEvent([&](const std::string&) { ++heard; });
    Logcat& kept = make_console("kept");
    Logcat& gone = make_console("gone");
    Logcat::Log("both");
    EXPECT_EQ(gone.text->text(), "\nboth");
    engine::destroy(&gone.object());
    // The destruction takes effect by the end of this step, and on_destroy takes the console off
    // the event.
    step();
    Logcat::Log("one");
    EXPECT_EQ(kept.text->text(), "\nboth\none");
    Logcat::leave_logEvent(counter);
    Logcat::Log("after");
    // Counts "both" and "one"; "after" comes once the counter has left.
    EXPECT_EQ(heard, 2);
}

TEST_F(LogcatTest, SubscribersMayLeaveFromInsideTheirCallback) {
    int calls = 0;
    Logcat::subscription self = 0;
    // self is captured by reference because join returns the handle only after the callback is
    // built; no line is logged in between.
    self = Logcat::join_logEvent([&](const std::string&) {
        ++calls;
        Logcat::leave_logEvent(self);
    });
    Logcat::Log("once");
    Logcat::Log("twice");
    // The first call walks its own snapshot while leaving replaces the list, and the second takes
    // a list without this subscriber.
    EXPECT_EQ(calls, 1);
}

}  // namespace
