/*
 * Checks that a registry follows its components through every change of state and lists them in
 * hierarchy order. Listed joins and leaves from its enable hooks, the tests change the hierarchy,
 * and listed() turns the members into object names to compare.
 */
#include "engine/scene/registry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace {

using engine::SceneObject;

// Lists itself while active and enabled, as the cameras and renderers do.
struct Listed : engine::Behaviour {
    static inline engine::RunRegistry<Listed> all;
    void on_enable() override { all.join(*this); }
    void on_disable() override { all.leave(*this); }
};

class RegistryTest : public engine::testing::EngineTest {
  protected:
    // Copies the names out, because the vector members() returns is only valid until the next join
    // or leave.
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const Listed* l : Listed::all.members()) names.push_back(l->object().name());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RegistryTest, MembersComeAndGoWithTheirComponentsAndStandInHierarchyOrder) {
    SceneObject& b = make_object("b");
    SceneObject& a = make_object("a");
    SceneObject& c = make_object("c", &a);
    // Joins in the order c, b, a, so the expected order can only come from sorting.
    for (SceneObject* o : {&c, &b, &a}) o->add_component<Listed>();
    b.set_sibling_index(1);  // a, then b
    // After the scene's number, the sort keys go 1, 0 for a, 1, 1 for c and 2 for b, which gives
    // a, c, b.
    EXPECT_EQ(listed(), (Names{"a", "c", "b"}));

    c.get_component<Listed>()->set_enabled(false);
    EXPECT_EQ(listed(), (Names{"a", "b"}));
    c.get_component<Listed>()->set_enabled(true);
    EXPECT_EQ(listed(), (Names{"a", "c", "b"}));

    a.set_active(false);  // takes its child along
    EXPECT_EQ(listed(), (Names{"b"}));
    a.set_active(true);
    EXPECT_EQ(listed(), (Names{"a", "c", "b"}));

    // Nothing joins here: the changed hierarchy count alone makes members() sort again.
    b.set_as_first_sibling();
    EXPECT_EQ(listed(), (Names{"b", "a", "c"}));
    c.set_parent(&b);
    EXPECT_EQ(listed(), (Names{"b", "c", "a"}));

    // An object's components in their order, after the object's parent and before its children.
    SceneObject& d = make_object("d", &c);
    d.add_component<Listed>();
    c.add_component<Listed>();
    // c appears twice because it now carries two Listed components, both ahead of its child d.
    EXPECT_EQ(listed(), (Names{"b", "c", "c", "d", "a"}));

    engine::destroy(&b);
    EXPECT_EQ(listed().size(), 5u);  // destruction takes effect at the frame's end
    step();
    EXPECT_EQ(listed(), (Names{"a"}));
    engine::destroy_now(a.get_component<Listed>());
    EXPECT_TRUE(listed().empty());
}

TEST_F(RegistryTest, EachRunStartsWithAnEmptyRegistry) {
    make_object("kept").add_component<Listed>();
    ASSERT_EQ(listed(), (Names{"kept"}));
    restart_run();
    EXPECT_TRUE(listed().empty());
    make_object("next").add_component<Listed>();
    EXPECT_EQ(listed(), (Names{"next"}));
}

}  // namespace
