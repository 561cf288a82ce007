/*
 * Checks the life of values kept per run and the order of the engine's frame hooks. The first test
 * makes values in several RunOrders, restarts the run and reads g_events, where destructors and
 * on_destroy leave their traces. The other two add hooks to frame phases and compare the order in
 * which they ran.
 */
#include "engine/scene/run_local.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run.h"
#include "engine/scene/component.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> g_events;

// The default name shows a fresh value: a test that renamed one and then reads "unnamed" has been
// given a new one.
struct Noted {
    std::string name = "unnamed";
    ~Noted() { g_events.push_back(name + " goes"); }
};

RunLocal<Noted> g_device_like(RunOrder::device);
RunLocal<Noted> g_audio_like(RunOrder::audio);
RunLocal<Noted> g_store_a;  // the game's, in the order first used
RunLocal<Noted> g_store_b;

struct Leaving : Behaviour {
    void on_destroy() override {
        // A component going with its scene still reaches the run's values.
        g_events.push_back("component goes, audio " + std::string(g_audio_like.get_if() ? "there" : "gone"));
    }
};

class RunLocals : public testing::EngineTest {
  protected:
    // Values made by an earlier test write their events when that test's run ends, so the list is
    // emptied before each test.
    RunLocals() { g_events.clear(); }
};

TEST_F(RunLocals, AreMadeOnFirstUseAndGoAfterTheScenesInReverseOrder) {
    EXPECT_EQ(g_store_a.get_if(), nullptr);
    // store b is made before store a, so within their shared order it must go after it.
    g_store_b.get().name = "store b";
    g_store_a.get().name = "store a";
    g_audio_like.get().name = "audio";
    g_device_like.get().name = "device";
    EXPECT_EQ(&g_store_a.get(), g_store_a.get_if());
    make_object("o").add_component<Leaving>();

    restart_run();
    // Scenes go first, while audio is still there; then the orders run backwards, game, audio,
    // device, with the newest of the two stores first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"component goes, audio there", "store a goes",
                                                  "store b goes", "audio goes", "device goes"}));
    EXPECT_EQ(g_store_a.get_if(), nullptr);
    EXPECT_EQ(g_store_a.get().name, "unnamed");  // the next run's own
}

TEST_F(RunLocals, ServiceHooksRunInRunOrderWhateverOrderTheyJoinIn) {
    // The run's own services hold the first places of each phase, so the hooks here come after them.
    std::vector<std::string> order;
    Engine& e = engine();
    // Hooks are added out of order on purpose: RunOrder decides first, and the order of adding
    // only settles ties.
    e.add_hook(FramePhase::Input, [&] { order.push_back("game"); });
    e.add_hook(
        FramePhase::Input, [&] { order.push_back("ui events"); }, RunOrder::ui_events);
    e.add_hook(
        FramePhase::Input, [&] { order.push_back("input"); }, RunOrder::input);
    e.add_hook(FramePhase::Input, [&] { order.push_back("game, later"); });
    e.add_hook(
        FramePhase::Input, [&] { order.push_back("input, later"); }, RunOrder::input);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "input, later", "ui events", "game", "game, later"}));
}

TEST_F(RunLocals, AHookAddedDuringAPhaseJoinsItsPhaseNextTime) {
    std::vector<std::string> order;
    Engine& e = engine();
    bool added = false;
    e.add_hook(FramePhase::Input, [&] {
        order.push_back("input");
        if (added) return;
        added = true;
        // This hook's order puts it ahead of the one now running, so it has missed its turn in
        // this frame. Render is still to come, so the hook added there runs in the same frame.
        e.add_hook(
            FramePhase::Input, [&] { order.push_back("early input"); }, RunOrder::device);
        e.add_hook(FramePhase::Render, [&] { order.push_back("render"); });
    });
    step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "render", "early input", "input", "render"}));
}

}  // namespace
}  // namespace engine
