/*
 * Checks the frame loop from the outside: each test steps frames through the EngineTest helpers,
 * then inspects counters, the clock, the log or the order in which callbacks ran. The shared state
 * is g_order, to which Stepper and the test hooks append one word per call. A component joins the
 * per-frame calls only after its start, so tests that need a running Stepper spend one frame on
 * that first and clear or subtract what it recorded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> g_order;

struct Stepper : Component {
    int fixed = 0;
    float fixed_delta_seen = 0;
    void fixed_update() override {
        ++fixed;
        fixed_delta_seen = engine::time().delta();
        g_order.push_back("fixed_update");
    }
    void update() override { g_order.push_back("update"); }
    void late_update() override { g_order.push_back("late_update"); }
};

class FrameLoop : public testing::EngineTest {
  protected:
    // Googletest builds a new fixture for each test but g_order is global, so without this a test
    // would see the words of the one before it.
    FrameLoop() { g_order.clear(); }
};

TEST_F(FrameLoop, FixedStepsFollowTheAccumulator) {
    auto& s = make_object("s").add_component<Stepper>();
    step();  // starts it
    std::vector<int> per_frame;
    for (int i = 0; i < 4; ++i) {
        const int before = s.fixed;
        step(1, 0.05f);
        per_frame.push_back(s.fixed - before);
    }
    // A 0.05 frame is worth two and a half fixed steps of 0.02. The first runs 2 and carries 0.01
    // over, the next has 0.06 to spend and runs 3, and so on in turn.
    EXPECT_EQ(per_frame, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_FLOAT_EQ(s.fixed_delta_seen, 0.02f);  // delta reads the fixed step inside fixed_update

    // At scale 0 no scaled time reaches the accumulator, so ten frames add no fixed step, while
    // the unscaled delta still shows the frame's length.
    time().set_time_scale(0.0f);
    const int before = s.fixed;
    step(10);
    EXPECT_EQ(s.fixed, before);
    EXPECT_EQ(time().delta(), 0.0f);
    EXPECT_EQ(time().unscaled_delta(), kFrame);
}

TEST_F(FrameLoop, TimeIsScaledAndClampedButRealTimeAndTheClockAreNot) {
    const auto start = clock().local_ticks();
    time().set_time_scale(2.0f);
    step(1, 1.0f);
    // The real second is cut to the maximum of 1/3 first and scaled by 2 afterwards, giving 2/3.
    // Real time and the attached clock still move by the whole second.
    EXPECT_FLOAT_EQ(time().unscaled_delta(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(time().delta(), 2.0f / 3.0f);
    EXPECT_NEAR(time().time(), 2.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(time().real_time_since_startup(), 1.0);
    EXPECT_EQ(clock().local_ticks() - start, kTicksPerSecond);
    EXPECT_EQ(time().frame_count(), 1u);

    // A negative scale is refused with a logged error and the previous value of 2 stays.
    time().set_time_scale(-1.0f);
    EXPECT_EQ(time().time_scale(), 2.0f);
    EXPECT_TRUE(log().contains("time scale"));
}

TEST_F(FrameLoop, HooksRunAtTheirPointsOfTheFrame) {
    make_object("s").add_component<Stepper>();
    step();
    g_order.clear();
    auto& e = engine();
    e.add_frame_pump([] { g_order.push_back("pump"); });
    e.add_hook(FramePhase::Physics, [] { g_order.push_back("physics"); });
    e.add_hook(FramePhase::Input, [] { g_order.push_back("input"); });
    // Added out of order: the phase decides when a hook runs, not when it was added.
    e.add_hook(FramePhase::AfterAnimation, [] { g_order.push_back("after_animation"); });
    e.add_hook(FramePhase::Animation, [] { g_order.push_back("animation"); });
    e.add_hook(FramePhase::BeforeAnimation, [] { g_order.push_back("before_animation"); });
    const HookId render = e.add_hook(FramePhase::Render, [] { g_order.push_back("render"); });
    step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"pump", "fixed_update", "physics", "input", "update",
                                                 "before_animation", "animation", "after_animation",
                                                 "late_update", "render"}));
    e.remove_hook(render);
    g_order.clear();
    step();
    // The render hook was the only one recording after late_update, so once it is removed
    // late_update must be the last word.
    EXPECT_EQ(g_order.back(), "late_update");
}

TEST_F(FrameLoop, AHookMayRemoveItselfAndAddOthers) {
    auto& e = engine();
    int runs = 0, added_runs = 0;
    // Declared before the hook is added because the lambda needs its own id, which is known only
    // when add_frame_pump returns. Capturing by reference lets it read the id on its first run.
    HookId self = 0;
    self = e.add_frame_pump([&] {
        ++runs;
        e.remove_frame_pump(self);
        e.add_frame_pump([&] { ++added_runs; });
    });
    step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added_runs, 2);  // from the next frame on
}

TEST_F(FrameLoop, TickInsideAFrameIsRefused) {
    auto& e = engine();
    e.add_frame_pump([&] { e.tick(1.0f); });
    step();
    EXPECT_EQ(time().frame_count(), 1u);
    EXPECT_TRUE(log().contains("inside a frame"));
}

TEST_F(FrameLoop, DelayedDestroyUsesScaledTime) {
    SceneObject& o = make_object("o");
    // The object is checked through a Ref, which turns false once its target is gone; the plain
    // reference must not be used after that.
    Ref<SceneObject> ref = &o;
    destroy(&o, 0.1f);
    advance_seconds(0.08);
    EXPECT_TRUE(ref);
    advance_seconds(0.04);
    EXPECT_FALSE(ref);
}

TEST_F(FrameLoop, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        int updates = 0;
        void update() override {
            // Starts have already run when update is called, so the new Stepper waits for the next
            // frame. There the fixed steps come before the starts, so it gets update and
            // late_update but no fixed_update until the frame after.
            if (updates++ == 0) object().add_component<Stepper>();
        }
    };
    auto& spawner = make_object("s").add_component<Spawner>();
    step();
    ASSERT_NE(spawner.object().get_component<Stepper>(), nullptr);
    EXPECT_TRUE(g_order.empty());  // nothing before its start, which is next frame
    step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"update", "late_update"}));
    g_order.clear();
    step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"fixed_update", "update", "late_update"}));
}

}  // namespace
}  // namespace engine
