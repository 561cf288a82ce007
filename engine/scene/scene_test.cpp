/*
 * Checks when objects start and end as scenes change, a run restarts or a detached tree is
 * adopted. A small component writes its awake and on_destroy calls to a global list, and the tests
 * compare that list with the expected order. A scene change is requested first and takes effect in
 * step(), so assertions stand on both sides of it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> g_events;

struct Noisy : Component {
    explicit Noisy(std::string t = {}) : tag(std::move(t)) {}
    std::string tag;
    void awake() override { g_events.push_back(tag + ".awake"); }
    void on_destroy() override { g_events.push_back(tag + ".on_destroy"); }
};

class Scenes : public testing::EngineTest {
  protected:
    // The list outlives a single test, so entries left by an earlier one have to go first.
    Scenes() { g_events.clear(); }
    SceneManager& scenes() { return engine().scenes(); }
};

TEST_F(Scenes, PersistentObjectsSurviveAChangeAndTheRestGo) {
    SceneObject& keep = make_object("keep");
    SceneObject& child = make_object("child", &keep);
    SceneObject& go = make_object("go");
    dont_destroy_on_load(child);  // moves its root
    EXPECT_TRUE(keep.is_dont_destroy_on_load());
    EXPECT_EQ(keep.scene(), &scenes().persistent_scene());
    Ref<SceneObject> keep_ref = &keep, go_ref = &go;

    auto next = std::make_unique<Scene>("room");
    SceneObject& waiting = next->create_object("in room");
    auto& noisy = waiting.add_component<Noisy>();
    // Set after add_component, yet the event reads room.awake, because awake is held back until
    // the scene becomes the active one.
    noisy.tag = "room";
    EXPECT_TRUE(g_events.empty());  // a scene being prepared does not run
    EXPECT_FALSE(waiting.active_in_hierarchy());

    std::vector<std::string> loaded;
    scenes().add_loaded_listener([&](Scene& s) { loaded.push_back(s.name()); });
    scenes().request_change(std::move(next));
    EXPECT_TRUE(scenes().change_pending());
    EXPECT_EQ(active_scene().name(), "Untitled");  // at the end of the frame, not now
    step();
    EXPECT_EQ(active_scene().name(), "room");
    EXPECT_EQ(loaded, (std::vector<std::string>{"room"}));
    EXPECT_TRUE(keep_ref);
    EXPECT_FALSE(go_ref);
    EXPECT_EQ(find_object("keep/child"), &child);
    EXPECT_EQ(find_object("in room"), &waiting);
    EXPECT_EQ(g_events, (std::vector<std::string>{"room.awake"}));
}

TEST_F(Scenes, ResetRunDestroysEverythingWithItsHooks) {
    // Passing the tag to the constructor puts it in place however early awake runs.
    make_object("a").add_component<Noisy>("a");
    auto& p = make_object("p");
    dont_destroy_on_load(p);
    p.add_component<Noisy>("p");
    restart_run();
    // The object in the active scene is destroyed before the one in the persistent scene.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.awake", "p.awake", "a.on_destroy", "p.on_destroy"}));
    EXPECT_TRUE(active_scene().roots().empty());
    EXPECT_TRUE(engine().scenes().persistent_scene().roots().empty());
}

TEST_F(Scenes, DetachedTreesStartWhenAdopted) {
    auto tree = SceneObject::create_detached("tree");
    // The tree belongs to no scene yet, so awake has not run and the tag can still be set after
    // adding.
    tree->create_child("branch").add_component<Noisy>().tag = "branch";
    EXPECT_TRUE(g_events.empty());
    SceneObject& placed = active_scene().adopt(std::move(tree));
    EXPECT_TRUE(placed.find("branch")->active_in_hierarchy());
    EXPECT_EQ(g_events, (std::vector<std::string>{"branch.awake"}));
}

}  // namespace
}  // namespace engine
