/*
 * Tests a scene object tree through its lookups, component queries, references, child order and
 * layers. The tests share a fixture that builds one seven-object tree with an inactive branch, so
 * expected results hinge on who is active and on depth-first order. Component queries are run both
 * by C++ type, which accepts derived types, and by type name, which does not. Later tests destroy
 * objects and check that references to them empty while the order of the remaining siblings holds.
 */
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

struct Marker : Component {
    static constexpr const char* component_type_name = "Marker";
    int id = 0;
};
// Derives from Marker so that typed and by-name lookups differ: on an object holding both,
// get_components<Marker>() returns two and get_components("Marker") returns one.
struct Special : Marker {
    static constexpr const char* component_type_name = "Special";
};

std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name());
    return out;
}

class Objects : public testing::EngineTest {
  protected:
    // root
    //   a
    //     x        (inactive)
    //       deep
    //     b
    //   b
    //     leaf
    SceneObject* root = &make_object("root");
    // Member initializers run in declaration order, so a parent has to be declared above its
    // children; otherwise make_object would receive an uninitialized pointer.
    SceneObject* a = &make_object("a", root);
    SceneObject* x = &make_object("x", a);
    SceneObject* deep = &make_object("deep", x);
    SceneObject* ab = &make_object("b", a);
    SceneObject* b = &make_object("b", root);
    SceneObject* leaf = &make_object("leaf", b);
    // Runs after the whole tree exists. Switching off x also makes deep inactive in the hierarchy,
    // which the active-only lookups below rely on.
    Objects() { x->set_active(false); }
};

TEST_F(Objects, LookupsByNameAndPath) {
    EXPECT_EQ(root->find_child("b"), b);
    EXPECT_EQ(root->find_child("leaf"), nullptr);
    EXPECT_EQ(root->find("a/x/deep"), deep);  // relative paths include inactive objects
    EXPECT_EQ(root->find(""), root);
    // An empty path names the object itself, but an empty segment in the middle or at the end
    // matches no child, so both of these yield null.
    EXPECT_EQ(root->find("a//x"), nullptr);
    EXPECT_EQ(root->find("a/"), nullptr);
    EXPECT_EQ(root->find("A"), nullptr);        // names compare exactly
    EXPECT_EQ(root->find_descendant("b"), ab);  // depth-first pre-order: a's b comes first
    EXPECT_EQ(root->find_descendant("deep"), deep);
    // The second argument limits the search to active objects; deep is cut off by its parent x.
    EXPECT_EQ(root->find_descendant("deep", true), nullptr);
    EXPECT_EQ(names(root->descendants()), (std::vector<std::string>{"a", "x", "deep", "b", "b", "leaf"}));
    EXPECT_EQ(names(root->descendants(true)), (std::vector<std::string>{"a", "b", "b", "leaf"}));
    EXPECT_EQ(deep->path(), "/root/a/x/deep");
}

TEST_F(Objects, GlobalFindSeesOnlyActiveObjects) {
    EXPECT_EQ(find_object("leaf"), leaf);
    EXPECT_EQ(find_object("/root/b/leaf"), leaf);
    EXPECT_EQ(find_object("root/b/leaf"), leaf);
    EXPECT_EQ(find_object("root/a/b"), ab);
    EXPECT_EQ(find_object("deep"), nullptr);
    EXPECT_EQ(find_object("/root/a/x/deep"), nullptr);
    EXPECT_EQ(find_object("/nothing/here"), nullptr);
    EXPECT_EQ(find_object("b/leaf"), nullptr);  // paths start at a root
}

TEST_F(Objects, ComponentLookups) {
    auto& m1 = deep->add_component<Marker>();
    auto& m2 = leaf->add_component<Marker>();
    auto& s = leaf->add_component<Special>();
    EXPECT_EQ(leaf->get_component<Marker>(), &m2);
    EXPECT_EQ(leaf->get_components<Marker>(), (std::vector<Marker*>{&m2, &s}));
    EXPECT_EQ(root->get_component_in_children<Marker>(), &m2);  // deep is inactive
    EXPECT_EQ(root->get_component_in_children<Marker>(true), &m1);
    // Tree order comes first, then the order of adding on one object: m1 sits below a, while m2
    // and s are on leaf below b.
    EXPECT_EQ(root->get_components_in_children<Marker>(true), (std::vector<Marker*>{&m1, &m2, &s}));
    // The upward search begins at the object itself, hence leaf's own Transform and not that of b.
    EXPECT_EQ(leaf->get_component_in_parent<Transform>(), &leaf->transform());
    EXPECT_EQ(deep->get_component_in_parent<Marker>(), nullptr);
    EXPECT_EQ(deep->get_component_in_parent<Marker>(true), &m1);
    // by type name: the exact type only
    EXPECT_EQ(leaf->get_component("Special"), &s);
    EXPECT_EQ(leaf->get_components("Marker").size(), 1u);
    // Counts m1 and m2 but not s, whose exact type is Special; the typed query above finds three.
    EXPECT_EQ(root->get_components_in_children("Marker", true).size(), 2u);
    EXPECT_EQ(root->get_component_in_children("Special"), &s);
    EXPECT_EQ(leaf->get_component("Transform"), &leaf->transform());
}

TEST_F(Objects, ComponentsByRegisteredName) {
    ComponentRegistry::add<Marker>();
    Component* c = b->add_component("Marker");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Marker*>(c), nullptr);
    EXPECT_EQ(b->add_component("NoSuchType"), nullptr);
    EXPECT_EQ(b->add_component("Transform"), nullptr);
    // The unknown name and the refused Transform account for the two errors; both calls return
    // null rather than throw.
    EXPECT_EQ(log().count(LogKind::Error), 2u);
}

TEST_F(Objects, RefsReadEmptyOnceTheTargetIsDestroyed) {
    auto& m = leaf->add_component<Marker>();
    Ref<SceneObject> obj = leaf;
    Ref<Marker> comp = &m;
    Ref<Component> base = comp;  // converts upwards, same identity
    Ref<SceneObject> copy = obj;
    EXPECT_TRUE(base == comp);
    EXPECT_TRUE(copy == obj);
    EXPECT_FALSE(obj == Ref<SceneObject>(b));
    // Equal references must also hash alike: obj and copy collapse into one entry and b adds the
    // second, so three inputs leave two.
    std::unordered_set<Ref<SceneObject>> set{obj, copy, Ref<SceneObject>(b)};
    EXPECT_EQ(set.size(), 2u);

    destroy_now(b);  // takes leaf and its component
    EXPECT_FALSE(obj);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_TRUE(base == nullptr);
    EXPECT_TRUE(copy == obj);  // identity stays after death
    // a new object reusing the slot is not the old one
    SceneObject& fresh = make_object("fresh");
    EXPECT_FALSE(Ref<SceneObject>(&fresh) == obj);
    EXPECT_FALSE(obj);
}

struct Handler {
    virtual ~Handler() = default;
    virtual int handle() = 0;
};
// Handler is a second base, so the Handler and Component subobjects lie at different addresses and
// a reference to the interface cannot be matched to the component by raw pointer.
struct Listening : Component, Handler {
    int handle() override { return 42; }
};

TEST_F(Objects, RefsToAnInterfaceOfAComponent) {
    auto& l = leaf->add_component<Listening>();
    std::vector<Ref<Handler>> handlers{Ref<Handler>(&l)};
    EXPECT_EQ(handlers[0]->handle(), 42);
    EXPECT_TRUE(handlers[0] == Ref<Component>(&l));  // same identity as the component
    EXPECT_EQ(ref_cast<Listening>(handlers[0]).get(), &l);
    destroy_now(&l);
    EXPECT_TRUE(handlers[0] == nullptr);
}

TEST_F(Objects, RefCastFindsDerivedTypes) {
    auto& s = leaf->add_component<Special>();
    Ref<Component> base = &s;
    EXPECT_EQ(ref_cast<Special>(base).get(), &s);
    // A cast to an unrelated type gives an empty reference, not an exception.
    EXPECT_EQ(ref_cast<Transform>(base).get(), nullptr);
}

TEST_F(Objects, ChildrenKeepTheirOrderWhateverLeavesAndMoves) {
    SceneObject& grid = make_object("grid");
    std::vector<SceneObject*> kids;
    // Name and vector index agree, so kids[i] is the child called i even after its sibling index
    // has shifted. Entries of destroyed children dangle and must not be dereferenced.
    for (int i = 0; i < 12; ++i) kids.push_back(&make_object(std::to_string(i), &grid));
    // Leaving from the front, the middle and the back, with reads between and without.
    for (int i : {0, 5, 6, 11}) destroy_now(kids[i]);
    EXPECT_EQ(grid.child_count(), 8u);
    // Unlike the destroys above, no read of the children separates this one from the reparenting,
    // so the next read has to reflect both changes.
    destroy_now(kids[2]);
    kids[8]->set_parent(kids[7]);
    // Without 0, 5, 6 and 11 the list is 1 2 3 4 7 8 9 10; then 2 is destroyed and 8 moves under
    // 7, which leaves these six.
    const std::vector<std::string> left{"1", "3", "4", "7", "9", "10"};
    std::vector<std::string> seen;
    for (const auto& c : grid.children()) seen.push_back(c->name());
    EXPECT_EQ(seen, left);
    for (std::size_t i = 0; i < left.size(); ++i) EXPECT_EQ(grid.child(i).name(), left[i]);
    EXPECT_EQ(kids[9]->sibling_index(), 4u);
    // Six children remain, so 5 is the last valid index.
    EXPECT_THROW((void)grid.child(6), std::out_of_range);

    destroy_now(kids[3]);
    kids[10]->set_as_first_sibling();  // a move right after a leave
    seen.clear();
    for (const auto& c : grid.children()) seen.push_back(c->name());
    // With 3 gone the list is 1 4 7 9 10; 10 jumps to the front and the rest keep their order, so
    // 4 lands at index 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "1", "4", "7", "9"}));
    EXPECT_EQ(kids[4]->sibling_index(), 2u);
    EXPECT_EQ(grid.find_child("9"), kids[9]);
}

TEST_F(Objects, LayersAreZeroToThirtyOne) {
    leaf->set_layer(31);
    leaf->set_layer(32);
    leaf->set_layer(-1);
    // Out-of-range values are rejected, not clamped: 32 and -1 leave the 31 set before.
    EXPECT_EQ(leaf->layer(), 31);
    EXPECT_EQ(log().count(LogKind::Error), 2u);
}

}  // namespace
}  // namespace engine
