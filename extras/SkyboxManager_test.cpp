// Swapping the backdrop under the skybox root.

#include <gtest/gtest.h>

#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "extras/SkyboxManager.h"

namespace {

// Gives each test a manager whose root is an empty object, with resources read from the test data
// folder.
class Skybox : public engine::testing::EngineTest {
  protected:
    Skybox() {
        const engine::Folders f = engine::folders();
        // Only the first folder is replaced; the streaming and writable ones are passed back
        // unchanged.
        engine::set_folders({std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "extras/testdata/resources",
                             f.streaming, f.writable});
        // Follows set_folders so that resource lookups start afresh with the new folder.
        engine::Resources::reset();
        root = &make_object("sky");
        manager = &make_object("skybox").add_component<SkyboxManager>();
        manager->m_root = root->ref();
    }
    std::vector<std::string> backdrops() const {
        std::vector<std::string> names;
        for (const auto& c : root->children()) {
            // Destroyed children can stay in the list until the frame ends, so those already
            // marked are left out.
            if (!c->destroy_pending()) names.push_back(c->name());
        }
        return names;
    }

    engine::SceneObject* root = nullptr;
    SkyboxManager* manager = nullptr;
};

TEST_F(Skybox, AKnownNameReplacesEveryChildOfTheRoot) {
    make_object("old", root);
    make_object("older", root);
    manager->changeBox("sunset");
    // Read before step(), when the old children may still be waiting to go; after it the plain
    // child_count must also be 1.
    EXPECT_EQ(backdrops(), std::vector<std::string>{"sunset(Clone)"});
    step();
    ASSERT_EQ(root->child_count(), 1u);
    const engine::SceneObject& sunset = root->child(0);
    EXPECT_TRUE(sunset.active_in_hierarchy());  // switched on though the template is off
    EXPECT_EQ(sunset.transform().local_position(), engine::Vec3(0.0f));
    EXPECT_EQ(sunset.transform().local_scale(), engine::Vec3(1.0f));
    EXPECT_NEAR(sunset.transform().local_euler_angles().y, 90, 1e-3);  // the template's own turn
    EXPECT_NE(sunset.find_child("sun"), nullptr);

    manager->changeBox("night");
    step();
    EXPECT_EQ(backdrops(), std::vector<std::string>{"night(Clone)"});
}

TEST_F(Skybox, AnUnknownNameKeepsTheBackdrop) {
    // A backdrop is put up first, so that there is something for the unknown names to leave in
    // place.
    manager->changeBox("night");
    step();
    for (const char* name : {"no_such", "../skybox/night", ""}) {
        SCOPED_TRACE(name);
        manager->changeBox(name);
        step();
        EXPECT_EQ(backdrops(), std::vector<std::string>{"night(Clone)"});
    }
}

TEST_F(Skybox, TheFirstIsTheInstanceAndARootlessOneRefuses) {
    // It wakes while the first manager holds the instance, so under first_stays _instance does not
    // move to it. Its m_root is never set, which makes changeBox log the error and return before
    // loading.
    auto& second = make_object("second").add_component<SkyboxManager>();
    EXPECT_EQ(SkyboxManager::_instance.get(), manager);
    second.changeBox("night");
    EXPECT_TRUE(log().contains("has no backdrop root"));
    engine::destroy(&manager->object());
    step();
    // Destroying the holder empties _instance; it does not pass to the second manager, though that
    // one is still alive.
    EXPECT_FALSE(SkyboxManager::_instance);
}

}  // namespace
