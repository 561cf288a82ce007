/*
 * Checks that tag and component lookups cover the active and the persistent scene in order and
 * skip inactive objects, using a handful of objects in different states.
 */
#include "engine/scene/scene_queries.h"

#include <gtest/gtest.h>

#include "engine/testing/engine_test.h"

namespace engine {
namespace {

struct Marker : Behaviour {};

class SceneQueries : public testing::EngineTest {};

TEST_F(SceneQueries, TagsAndComponentsOfATypeSeeActiveObjectsOnly) {
    SceneObject& a = make_object("a");
    SceneObject& b = make_object("b", &a);
    SceneObject& c = make_object("c");
    SceneObject& hidden = make_object("hidden");
    SceneObject& kept = make_object("kept");
    dont_destroy_on_load(kept);
    for (SceneObject* o : {&b, &c, &hidden, &kept}) o->set_tag("enemy");
    auto& m1 = b.add_component<Marker>();
    auto& m2 = c.add_component<Marker>();
    // A disabled component still counts, so m2 stays in the results below; deactivating the
    // object, as with hidden, is what removes one.
    m2.set_enabled(false);
    hidden.add_component<Marker>();
    auto& m3 = kept.add_component<Marker>();
    hidden.set_active(false);

    EXPECT_EQ(find_with_tag("enemy"), &b);
    EXPECT_EQ(find_objects_with_tag("enemy"), (std::vector<SceneObject*>{&b, &c, &kept}));
    EXPECT_EQ(find_with_tag("friend"), nullptr);
    EXPECT_EQ(find_components<Marker>(), (std::vector<Marker*>{&m1, &m2, &m3}));
    // Makes b inactive through its parent, so m1 drops out.
    a.set_active(false);
    EXPECT_EQ(find_components<Marker>(), (std::vector<Marker*>{&m2, &m3}));
}

}  // namespace
}  // namespace engine
