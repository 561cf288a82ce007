/*
 * Pins down which hooks a component gets, and in what order, as it is added, enabled, activated,
 * stepped and destroyed. Recorder appends a tagged entry to g_events for each hook, and the tests
 * compare that list with the exact sequence they expect, so a missing, extra or misplaced call
 * fails. Tests often clear the list after their setup so that only the hooks of the step under
 * test remain. The last test uses its own listener, since application events are not among the
 * recorded hooks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Shared by the recorders of a test; the fixture's constructor empties it so that nothing carries
// over from the test before.
std::vector<std::string> g_events;

// Records every hook as "<tag>.<hook>".
struct Recorder : Behaviour {
    std::string tag = "r";
    void awake() override { g_events.push_back(tag + ".awake"); }
    void on_enable() override { g_events.push_back(tag + ".on_enable"); }
    void start() override { g_events.push_back(tag + ".start"); }
    void update() override { g_events.push_back(tag + ".update"); }
    void fixed_update() override { g_events.push_back(tag + ".fixed_update"); }
    void late_update() override { g_events.push_back(tag + ".late_update"); }
    void on_disable() override { g_events.push_back(tag + ".on_disable"); }
    void on_destroy() override { g_events.push_back(tag + ".on_destroy"); }
};

// Runs ahead of plain Recorders through its lower execution_order, whenever it was added.
struct EarlyRecorder : Recorder {
    static constexpr int execution_order = -10;
};

class Lifecycle : public testing::EngineTest {
  protected:
    Lifecycle() { g_events.clear(); }
    // The tag is set after add_component returns. On an active object awake and on_enable have run
    // by then and are recorded under the default "r"; on an inactive one they come later and carry
    // the given tag.
    Recorder& add(SceneObject& o, std::string tag) {
        auto& r = o.add_component<Recorder>();
        r.tag = std::move(tag);
        return r;
    }
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    SceneObject& o = make_object("a");
    add(o, "r");
    EXPECT_EQ(g_events, (Events{"r.awake", "r.on_enable"}));
    g_events.clear();
    step();
    // no per-frame hook before start, so the first fixed step of this frame passes it by
    EXPECT_EQ(g_events, (Events{"r.start", "r.update", "r.late_update"}));
    g_events.clear();
    step();
    EXPECT_EQ(g_events, (Events{"r.fixed_update", "r.update", "r.late_update"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    SceneObject& o = make_object("a");
    add(o, "r");
    step();
    Ref<SceneObject> ref = o.ref();
    g_events.clear();
    destroy(&o);
    EXPECT_TRUE(ref);  // still there, still working
    EXPECT_TRUE(o.destroy_pending());
    step();
    // The object asked to go still gets a full frame of hooks, and its teardown hooks follow after
    // late_update.
    EXPECT_EQ(g_events,
              (Events{"r.fixed_update", "r.update", "r.late_update", "r.on_disable", "r.on_destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(find_object("a"), nullptr);
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    SceneObject& parent = make_object("p");
    // The parent is off before the child exists, so adding the recorder wakes nothing.
    parent.set_active(false);
    SceneObject& child = make_object("c", &parent);
    add(child, "r");
    step();
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(child.active_self());
    EXPECT_FALSE(child.active_in_hierarchy());
    parent.set_active(true);
    EXPECT_EQ(g_events, (Events{"r.awake", "r.on_enable"}));
    // Awake runs once in a component's life, so switching off and on again repeats only on_disable
    // and on_enable.
    parent.set_active(false);
    parent.set_active(true);
    EXPECT_EQ(g_events, (Events{"r.awake", "r.on_enable", "r.on_disable", "r.on_enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButGetsNoFrameHooks) {
    SceneObject& o = make_object("a");
    auto& r = add(o, "r");
    // Awake and on_enable ran inside add(), and this call records on_disable; the clear below
    // drops all three.
    r.set_enabled(false);
    g_events.clear();
    step();
    EXPECT_TRUE(g_events.empty());
    r.set_enabled(true);
    step();
    // Start was held back while the behaviour was disabled. It comes in the first frame after
    // enabling, which again has no fixed_update because start had not run yet.
    EXPECT_EQ(g_events, (Events{"r.on_enable", "r.start", "r.update", "r.late_update"}));
}

TEST_F(Lifecycle, OrderIsExecutionOrderThenCreationOrder) {
    SceneObject& o = make_object("a");
    add(o, "first");
    add(make_object("b"), "second");
    auto& early = o.add_component<EarlyRecorder>();
    early.tag = "early";
    add(o, "third");
    g_events.clear();
    step();
    // It was added third but starts first.
    EXPECT_EQ(g_events[0], "early.start");
    g_events.clear();
    step();
    // Each hook runs over all components of all objects before the next hook begins. Equal
    // execution orders fall back to creation order, so "second" on object b comes between "first"
    // and "third" on object a.
    EXPECT_EQ(g_events,
              (Events{"early.fixed_update", "first.fixed_update", "second.fixed_update", "third.fixed_update",
                      "early.update", "first.update", "second.update", "third.update", "early.late_update",
                      "first.late_update", "second.late_update", "third.late_update"}));
}

TEST_F(Lifecycle, DestroyingAnObjectTakesItsSubtree) {
    SceneObject& root = make_object("root");
    SceneObject& child = make_object("child", &root);
    SceneObject& leaf = make_object("leaf", &child);
    add(root, "root");
    add(leaf, "leaf");
    Ref<SceneObject> leaf_ref = leaf.ref();
    g_events.clear();
    // The hooks run inside this call, without a step, and the root above the destroyed child gets
    // none.
    destroy_now(&child);
    EXPECT_EQ(g_events, (Events{"leaf.on_disable", "leaf.on_destroy"}));
    EXPECT_FALSE(leaf_ref);
    EXPECT_EQ(root.child_count(), 0u);
}

TEST_F(Lifecycle, HooksThatDestroyOrMoveDuringActivationSkipNothing) {
    struct SelfDestruct : Component {
        void awake() override { destroy_now(&object()); }
    };
    struct Mover : Component {
        SceneObject* to = nullptr;
        void awake() override { object().set_parent(to); }
    };
    SceneObject& parent = make_object("p");
    SceneObject& elsewhere = make_object("elsewhere");
    parent.set_active(false);
    make_object("gone", &parent).add_component<SelfDestruct>();
    SceneObject& moved = make_object("moved", &parent);
    // Mover is added before the recorder, so its awake moves the object while the recorder has yet
    // to wake.
    moved.add_component<Mover>().to = &elsewhere;
    add(moved, "moved");
    SceneObject& last = make_object("last", &parent);
    add(last, "last");
    // Activation visits "gone", "moved" and "last" while the first asks for its own destruction
    // and the second leaves the child list. "last" must still be reached, and "moved" must finish
    // waking under its new, active parent.
    parent.set_active(true);
    EXPECT_TRUE(parent.find("gone")->destroy_pending());  // freed at the frame end, not under the walk
    EXPECT_EQ(moved.parent(), &elsewhere);
    EXPECT_TRUE(moved.active_in_hierarchy());
    EXPECT_TRUE(last.active_in_hierarchy());
    EXPECT_EQ(g_events, (Events{"moved.awake", "moved.on_enable", "last.awake", "last.on_enable"}));
    step();
    // Only "last" remains: "gone" was freed at the end of the frame and "moved" belongs to the
    // other parent.
    EXPECT_EQ(parent.child_count(), 1u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject& o = make_object("a");
    auto& r = add(o, "r");
    add(o, "other");
    Ref<Recorder> ref = &r;
    destroy(&r);
    destroy(&o.transform());  // refused: a Transform goes with its object
    EXPECT_TRUE(log().contains("Transform"));
    g_events.clear();
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.get_components<Recorder>().size(), 1u);
    // it works through the frame, then goes
    EXPECT_EQ(g_events, (Events{"r.start", "other.start", "r.update", "other.update", "r.late_update",
                                "other.late_update", "r.on_disable", "r.on_destroy"}));
}

TEST_F(Lifecycle, ApplicationEventsReachActiveAndEnabledComponents) {
    struct Listener : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void on_application_pause(bool paused) override { seen->push_back(paused ? "pause" : "resume"); }
        void on_application_quit() override { seen->push_back("quit"); }
    };
    std::vector<std::string> seen_on, seen_off;
    make_object("on").add_component<Listener>().seen = &seen_on;
    auto& off = make_object("off").add_component<Listener>();
    off.seen = &seen_off;
    // Events skip this listener because it is disabled, though its object is active.
    off.set_enabled(false);
    engine().application_pause(true);
    engine().application_pause(false);
    engine().application_quit();
    EXPECT_EQ(seen_on, (Events{"pause", "resume", "quit"}));
    EXPECT_TRUE(seen_off.empty());
}

}  // namespace
}  // namespace engine
