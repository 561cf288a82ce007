/*
 * Runs the pass clock with a finish callback that only counts its calls, so the tests can tell
 * when the clock waits without a graphics context. Both tests share that counter and set it to
 * zero before they build their clock.
 */
#include "engine/backends/sdl/gl_pass_clock.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

int g_finished = 0;
void count_finish() {
    ++g_finished;
}

double seconds_of(const PassClock& clock, RenderPass pass) {
    return clock.totals().seconds[std::size_t(pass)];
}

TEST(PassClock, StoppedItWaitsForNothingAndCountsNothing) {
    g_finished = 0;
    PassClock clock(&count_finish);
    clock.enter(RenderPass::shadow);
    clock.count(RenderPass::shadow, 300);
    clock.end_frame();
    EXPECT_EQ(g_finished, 0);
    EXPECT_EQ(clock.totals().frames, 0);
    EXPECT_EQ(clock.totals().triangles[std::size_t(RenderPass::shadow)], 0);
}

TEST(PassClock, EachPassGetsTheTimeUntilTheNextChangeAndItsOwnTriangles) {
    g_finished = 0;
    PassClock clock(&count_finish);
    clock.set_running(true);
    EXPECT_EQ(g_finished, 1);  // what came before belongs to no pass
    clock.enter(RenderPass::shadow);
    clock.count(RenderPass::shadow, 30);
    clock.count(RenderPass::shadow, 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    clock.enter(RenderPass::shadow);  // no change, no wait
    EXPECT_EQ(g_finished, 2);
    clock.enter(RenderPass::ui);
    clock.end_frame();
    // One wait each for starting, entering shadow, entering ui and ending the frame; entering
    // shadow a second time added none.
    EXPECT_EQ(g_finished, 4);
    // The sleep lasts at least 20 ms, so the bound leaves a millisecond of slack.
    EXPECT_GE(seconds_of(clock, RenderPass::shadow), 0.019);
    EXPECT_LT(seconds_of(clock, RenderPass::ui), seconds_of(clock, RenderPass::shadow));
    // count takes indices: 30 + 6 = 36, at three a triangle, make 12.
    EXPECT_EQ(clock.totals().triangles[std::size_t(RenderPass::shadow)], 12);
    EXPECT_EQ(clock.totals().draws[std::size_t(RenderPass::shadow)], 2);
    EXPECT_EQ(clock.totals().frames, 1);
    clock.reset();
    EXPECT_EQ(clock.totals().frames, 0);
    EXPECT_EQ(seconds_of(clock, RenderPass::shadow), 0.0);
}

}  // namespace
}  // namespace engine
