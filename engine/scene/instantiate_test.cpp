/*
 * Tests copying with a Behaviour that holds plain values, single refs, a list of refs and a list
 * of records with refs. The tests build a source tree by hand, copy it, and look up the copied
 * objects and components to compare values, flags and the addresses that refs point at. Waking and
 * copying by way of a single component are covered as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Has a ref inside a record, so remapping must go into the entries of a list of records to reach
// it.
struct Waypoint {
    Vec3 at{0.0f};
    Ref<SceneObject> marker;
    static void describe(Fields& f) {
        f.add("at", &Waypoint::at);
        f.add("marker", &Waypoint::marker);
    }
};

struct Link : Behaviour {
    int count = 0;
    std::string label;
    Color tint;
    Ref<SceneObject> target;
    Ref<Transform> anchor;
    Ref<Link> peer;
    std::vector<Ref<SceneObject>> list;
    std::vector<Waypoint> route;
    // Left out of describe, so a copy starts it at 0. The same goes for awake_calls, which
    // therefore counts the calls of one instance.
    int not_described = 0;
    int awake_calls = 0;

    void awake() override { ++awake_calls; }
    static void describe(Fields& f) {
        f.add("count", &Link::count);
        f.add("label", &Link::label);
        f.add("tint", &Link::tint);
        f.add("target", &Link::target);
        f.add("anchor", &Link::anchor);
        f.add("peer", &Link::peer);
        f.add("list", &Link::list);
        f.add("route", &Link::route);
    }
};

class Instantiate : public testing::EngineTest {};

TEST_F(Instantiate, RefsInsideTheCopyPointAtTheCopiesAndRefsOutsideStay) {
    SceneObject& outside = make_object("outside");
    SceneObject& root = make_object("panel");
    SceneObject& ok = make_object("ok", &root);
    ok.transform().set_local_position({1, 2, 3});
    ok.set_layer(5);
    ok.set_tag("Button");
    auto& a = root.add_component<Link>();
    auto& b = ok.add_component<Link>();
    a.count = 7;
    a.label = "hello";
    a.tint = Color{0.1f, 0.2f, 0.3f, 0.4f};
    a.target = &ok;
    a.anchor = &ok.transform();
    // The two components point at each other across objects. The parent is copied before its
    // child, so this ref can be remapped only once the whole tree is in the map.
    a.peer = &b;
    // One target inside the copied tree, one outside and one empty: the three cases that remapping
    // tells apart.
    a.list = {&ok, &outside, nullptr};
    a.route = {{{1, 1, 1}, Ref<SceneObject>(&ok)}, {{2, 2, 2}, Ref<SceneObject>(&outside)}};
    a.not_described = 9;
    b.peer = &a;
    b.target = &outside;

    SceneObject& copy = instantiate(root);
    EXPECT_EQ(copy.name(), "panel(Clone)");
    SceneObject* copy_ok = copy.find("ok");
    // ASSERT ends the test here; EXPECT would go on and use a null pointer below.
    ASSERT_NE(copy_ok, nullptr);
    EXPECT_EQ(copy_ok->layer(), 5);
    EXPECT_EQ(copy_ok->tag(), "Button");
    EXPECT_EQ(copy_ok->transform().local_position(), Vec3(1, 2, 3));

    auto* ca = copy.get_component<Link>();
    auto* cb = copy_ok->get_component<Link>();
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->label, "hello");
    EXPECT_EQ(ca->tint, a.tint);
    EXPECT_EQ(ca->not_described, 0);  // only described fields are copied
    EXPECT_EQ(ca->target.get(), copy_ok);
    EXPECT_EQ(ca->anchor.get(), &copy_ok->transform());
    EXPECT_EQ(ca->peer.get(), cb);
    EXPECT_EQ(cb->peer.get(), ca);
    EXPECT_EQ(cb->target.get(), &outside);
    ASSERT_EQ(ca->list.size(), 3u);
    EXPECT_EQ(ca->list[0].get(), copy_ok);
    EXPECT_EQ(ca->list[1].get(), &outside);
    EXPECT_EQ(ca->list[2].get(), nullptr);
    ASSERT_EQ(ca->route.size(), 2u);
    EXPECT_EQ(ca->route[0].marker.get(), copy_ok);
    EXPECT_EQ(ca->route[1].marker.get(), &outside);
    EXPECT_EQ(ca->route[1].at, Vec3(2, 2, 2));
    // the source is untouched
    EXPECT_EQ(a.target.get(), &ok);
}

TEST_F(Instantiate, TheCopyWakesOnceComplete) {
    auto templ = SceneObject::create_detached("enemy");
    SceneObject& hand = templ->create_child("hand");
    auto& link = templ->add_component<Link>();
    link.target = &hand;
    EXPECT_EQ(link.awake_calls, 0);  // templates never run

    SceneObject& parent = make_object("spawn");
    SceneObject& copy = instantiate(*templ, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    auto* c = copy.get_component<Link>();
    // The count is not copied from the template, so 1 means that the copy itself woke exactly
    // once.
    EXPECT_EQ(c->awake_calls, 1);
    EXPECT_EQ(c->target.get(), copy.find("hand"));
}

TEST_F(Instantiate, InactiveAndDisabledStateIsCopied) {
    SceneObject& root = make_object("root");
    SceneObject& off = make_object("off", &root);
    // The inactive flag is on the child and the disabled component is on the active root, so the
    // two states are checked apart from each other, and the first also below the top object.
    off.set_active(false);
    auto& link = root.add_component<Link>();
    link.set_enabled(false);
    SceneObject& copy = instantiate(root);
    EXPECT_FALSE(copy.find("off")->active_self());
    EXPECT_FALSE(copy.get_component<Link>()->enabled());
}

TEST_F(Instantiate, AComponentCopiesItsObjectAndReturnsTheMatchingCopy) {
    SceneObject& root = make_object("root");
    // Two components of one type on the same object: picking the copy by type alone could return
    // the first, with a count of 1. The 2 checked below shows that the copy of the given component
    // comes back.
    root.add_component<Link>().count = 1;
    auto& second = root.add_component<Link>();
    second.count = 2;
    // Link derives from Component, so the header's template is chosen and the result is a Link&
    // without a cast here.
    Link& copy = instantiate(second);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.object().name(), "root(Clone)");
}

}  // namespace
}  // namespace engine
