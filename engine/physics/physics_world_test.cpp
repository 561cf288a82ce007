/*
 * Builds small scenes through the component interface, runs fixed steps and compares ray queries,
 * notifications, body motion and joints with values worked out by hand. The fixture's helpers make
 * one object per collider and return the collider, from which a test reaches the object and its
 * other components. Notifications travel from the physics step through Listener into the shared
 * list g_heard, which is emptied for each test and then searched by exact text. Changes to a scene
 * before a step are part of what is tested, so the place of each step call matters.
 */
#include "engine/physics/physics_world.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Hears every notification of its object, as "<object>.<method>(<other>)".
std::vector<std::string> g_heard;

// All six handlers go through note, so each notification gets the same text form and the same
// check of the other collider.
struct Listener : Behaviour {
    void note(const char* method, SceneObject* other) {
        // With a zone hearing a ball this gives "zone.OnTriggerEnter(ball)"; a null other object
        // is written as "?" instead of being dereferenced.
        g_heard.push_back(object().name() + "." + method + "(" + (other ? other->name() : "?") + ")");
        // While a handler runs, the world must name as other collider one that sits on the very
        // object passed as argument, or none when the argument is null.
        EXPECT_EQ(physics().other_collider() ? &physics().other_collider()->object() : nullptr, other);
    }
    void trigger_enter(SceneObject* o) { note("OnTriggerEnter", o); }
    void trigger_stay(SceneObject* o) { note("OnTriggerStay", o); }
    void trigger_exit(SceneObject* o) { note("OnTriggerExit", o); }
    void collision_enter(SceneObject* o) { note("OnCollisionEnter", o); }
    void collision_stay(SceneObject* o) { note("OnCollisionStay", o); }
    void collision_exit(SceneObject* o) { note("OnCollisionExit", o); }
    // Binds the notification names to the handlers. The tests look for the text that note writes,
    // so a name changed here must also change in its handler.
    static void describe_methods(Methods& m) {
        m.add("OnTriggerEnter", &Listener::trigger_enter);
        m.add("OnTriggerStay", &Listener::trigger_stay);
        m.add("OnTriggerExit", &Listener::trigger_exit);
        m.add("OnCollisionEnter", &Listener::collision_enter);
        m.add("OnCollisionStay", &Listener::collision_stay);
        m.add("OnCollisionExit", &Listener::collision_exit);
    }
};

class Physics : public testing::EngineTest {
  protected:
    // The list is a global that outlives a fixture. GoogleTest builds a new fixture for each test,
    // so clearing here keeps one test's lines out of the next one's counts.
    Physics() { g_heard.clear(); }

    // Position and layer are set before the collider is added, so it starts out in its final
    // place. The size is the full edge length: the default box reaches half a unit to each side of
    // its position.
    BoxCollider& box(std::string name, Vec3 position, Vec3 size = vec3_one, int layer = 0) {
        SceneObject& o = make_object(std::move(name));
        o.transform().set_position(position);
        o.set_layer(layer);
        auto& c = o.add_component<BoxCollider>();
        c.set_size(size);
        return c;
    }
    SphereCollider& sphere(std::string name, Vec3 position, float radius = 0.5f) {
        SceneObject& o = make_object(std::move(name));
        o.transform().set_position(position);
        auto& c = o.add_component<SphereCollider>();
        c.set_radius(radius);
        return c;
    }
    // Counts whole-line matches, so a test can tell a notification sent once from one sent twice.
    std::size_t heard(const std::string& line) const {
        return std::size_t(std::count(g_heard.begin(), g_heard.end(), line));
    }
};

// Starts at z = -10 and runs along +z, so the distance of a hit is its z plus 10.
const Ray kAlongZ{Vec3(0, 0, -10), vec3_forward};

TEST_F(Physics, RaycastFindsTheNearestColliderOnTheMaskWithinTheDistance) {
    box("near", Vec3(0, 0, 0));
    box("far", Vec3(0, 0, 5), vec3_one, 8);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast(kAlongZ, hit));
    EXPECT_EQ(hit.object().name(), "near");
    // The near box spans z from -0.5 to 0.5, so the ray enters it after 10 - 0.5 = 9.5 units; the
    // normal at that face points back at the ray.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The mask has one bit per layer. With only bit 8 set the near box on layer 0 no longer blocks
    // the far one.
    ASSERT_TRUE(physics().raycast(kAlongZ, hit, no_distance_limit, 1 << 8));
    EXPECT_EQ(hit.object().name(), "far");
    // The limits lie on either side of the hit at 9.5: 9.0 ends short of the face, 9.6 just passes
    // it.
    EXPECT_FALSE(physics().raycast(kAlongZ, hit, 9.0f));
    EXPECT_TRUE(physics().raycast(kAlongZ, hit, 9.6f));
    // Layer 2 is left out unless asked for.
    box("hidden", Vec3(0, 0, -5)).object().set_layer(ignore_raycast_layer);
    // The hidden box would be hit after 4.5 units, ahead of "near", if its layer counted by
    // default.
    ASSERT_TRUE(physics().raycast(kAlongZ, hit));
    EXPECT_EQ(hit.object().name(), "near");
}

TEST_F(Physics, RaycastAllGivesEveryColliderOnceNearestFirst) {
    // Made out of distance order on purpose: creation order is c, a, b, t, so the expected list
    // can only come from sorting.
    box("c", Vec3(0, 0, 6));
    sphere("a", Vec3(0, 0, -4));
    box("b", Vec3(0, 0, 1));
    auto& trigger = box("t", Vec3(0, 0, 3));
    trigger.set_trigger(true);
    box("aside", Vec3(5, 0, 0));
    const auto hits = physics().raycast_all(kAlongZ);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object().name());
    // The entry distances are 5.5 for a, 10.5 for b, 12.5 for t and 15.5 for c. The trigger is
    // listed by default, and "aside" lies off the ray.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "t", "c"}));
    EXPECT_EQ(
        physics().raycast_all(kAlongZ, no_distance_limit, default_raycast_layers, TriggerHits::ignore).size(),
        3u);
    // A limit of 10 reaches only a; 11 also takes in b at 10.5.
    EXPECT_EQ(physics().raycast_all(kAlongZ, 10.0f).size(), 1u);
    EXPECT_EQ(physics().raycast_all(kAlongZ, 11.0f).size(), 2u);
}

TEST_F(Physics, RayOfNoUsableDirectionHitsNothing) {
    // Spans -50 to 50 on every axis, so a miss below cannot come from the ray passing the box by.
    box("b", Vec3(0, 0, 0), Vec3(100, 100, 100));
    RaycastHit hit;
    const float nan = std::nanf("");
    // In turn: no direction, a NaN direction, a NaN origin and an infinite direction. Both query
    // forms must answer with no hit.
    for (const Ray& ray : {Ray{Vec3(0, 0, -10), vec3_zero}, Ray{Vec3(0, 0, -10), Vec3(nan, 0, 1)},
                           Ray{Vec3(nan, 0, 0), vec3_forward}, Ray{Vec3(0, 0, -10), Vec3(0, 0, INFINITY)}}) {
        EXPECT_FALSE(physics().raycast(ray, hit));
        EXPECT_TRUE(physics().raycast_all(ray).empty());
    }
}

TEST_F(Physics, ColliderRaycastTestsThatColliderAlone) {
    auto& front = box("front", Vec3(0, 0, 0));
    auto& back = sphere("back", Vec3(0, 0, 4), 1.0f);
    RaycastHit hit;
    // The sphere's front is at z = 3, 13 units along the ray. The front box stands in between but
    // is not consulted.
    ASSERT_TRUE(back.raycast(kAlongZ, hit, 100.0f));
    EXPECT_EQ(hit.collider, &back);
    EXPECT_NEAR(hit.distance, 13.0f, 1e-3f);
    EXPECT_FALSE(back.raycast(kAlongZ, hit, 12.0f));
    EXPECT_FALSE(back.raycast(Ray{Vec3(3, 0, -10), vec3_forward}, hit, 100.0f));
    // A disabled collider gives no hit even when asked directly.
    front.set_enabled(false);
    EXPECT_FALSE(front.raycast(kAlongZ, hit, 100.0f));
}

TEST_F(Physics, TheWorldsNearestHitIsTheNearestOfEveryColliderAlone) {
    // Long slanted rays through a grid of boxes and spheres: Bullet's default ray test against
    // convex shapes skipped near boxes on such rays.
    std::vector<Collider*> all;
    // The index unfolds into a 4 x 4 x 4 grid with 3 units between centres, odd ones boxes and
    // even ones spheres. For i = 37: x = 1, y = 9 % 4 = 1, z = 2, so a box at (3, 3, 6).
    for (int i = 0; i < 64; ++i) {
        const Vec3 p = Vec3(i % 4, (i / 4) % 4, i / 16) * 3.0f;
        if (i % 2)
            all.push_back(&box("b" + std::to_string(i), p));
        else
            all.push_back(&sphere("s" + std::to_string(i), p));
    }
    // The fixed seed keeps the ray number in a failure message tied to the same ray on the next
    // run.
    Random random(3);
    for (int r = 0; r < 100; ++r) {
        const Vec3 from(random.range_float(-40, 50), random.range_float(-40, 50), -30.0f);
        // Targets lie within the span of the grid's centres. No target is more than about 81 units
        // from its origin, well inside the limit of 200 used for both searches.
        const Vec3 to(random.range_float(0, 9), random.range_float(0, 9), random.range_float(0, 9));
        const Ray ray{from, normalize(to - from)};
        const Collider* nearest = nullptr;
        float best = 200.0f;
        for (const Collider* c : all) {
            RaycastHit hit;
            // The best distance so far is passed as the limit, so a later collider replaces the
            // current one only when it is hit within that distance.
            if (c->raycast(ray, hit, best)) {
                best = hit.distance;
                nearest = c;
            }
        }
        RaycastHit hit;
        const bool found = physics().raycast(ray, hit, 200.0f);
        // Two misses agree as null against null; otherwise the very same collider must be found,
        // not merely an equal distance.
        EXPECT_EQ(found ? hit.collider : nullptr, nearest) << "ray " << r;
        if (found && nearest) EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << r;
    }
}

TEST_F(Physics, CollidersFollowTheirObjectAndItsScale) {
    auto& b = box("b", Vec3(0, 0, 0));
    RaycastHit hit;
    b.transform().set_position(Vec3(3, 0, 0));
    // No step has run since the move, so the query itself has to see the new placement. The box
    // now spans x from 2.5 to 3.5, clear of the ray at x = 0.
    EXPECT_FALSE(physics().raycast(kAlongZ, hit));
    // Scaled by 8 the box spans x from -1 to 7 and is back on the ray; scaled by 4 in depth, its
    // front face is at z = -2.
    b.transform().set_local_scale(Vec3(8, 1, 4));
    ASSERT_TRUE(physics().raycast(kAlongZ, hit));
    EXPECT_NEAR(hit.point.z, -2.0f, 1e-3f);
    const Bounds bounds = b.bounds();
    EXPECT_NEAR(bounds.min.x, -1.0f, 0.05f);
    EXPECT_NEAR(bounds.max.x, 7.0f, 0.05f);
}

TEST_F(Physics, DegenerateShapesAreRefusedWithOneLine) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> make;
    };
    const float nan = std::nanf("");
    const std::vector<Case> cases = {
        {"zero size", [](SceneObject& o) { o.add_component<BoxCollider>().set_size(Vec3(1, 0, 1)); }},
        {"zero radius", [](SceneObject& o) { o.add_component<SphereCollider>().set_radius(0); }},
        {"capsule axis", [](SceneObject& o) { o.add_component<CapsuleCollider>().set_direction(5); }},
        {"no mesh", [](SceneObject& o) { o.add_component<MeshCollider>(); }},
        {"nan placement",
         [nan](SceneObject& o) {
             // Placed before the collider is added, so the collider meets the NaN position from
             // the start.
             o.transform().set_local_position(Vec3(nan, 0, 0));
             o.add_component<BoxCollider>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a run of its own, so the collider count of zero is not affected by the
        // object of the case before.
        restart_run();
        SceneObject& o = make_object("o");
        c.make(o);
        RaycastHit hit;
        EXPECT_FALSE(physics().raycast(Ray{Vec3(0, 0, -10), vec3_forward}, hit));
        // The query above and these three steps each give the world a chance to look at the shape
        // again, yet exactly one error may be logged in total.
        step(3);
        EXPECT_EQ(physics().collider_count(), 0u);
        EXPECT_EQ(log().count(LogKind::Error, "refused"), 1u);
        // The refused component stays on its object; it is only kept out of the world.
        EXPECT_FALSE(o.get_component<Collider>()->in_world());
        // The next case expects a count of one, so this case's line has to go.
        log().clear();
    }
}

TEST_F(Physics, BodyFallsUnderGravityAndComesToRestOnABox) {
    // Centred half a unit down with a height of 1, the floor has its top at y = 0, so a ball of
    // radius 0.5 comes to rest at y = 0.5.
    box("floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    auto& ball = sphere("ball", Vec3(0, 5, 0), 0.5f);
    auto& body = ball.object().add_component<Rigidbody>();
    step(10);
    EXPECT_LT(ball.transform().position().y, 5.0f);
    EXPECT_LT(body.velocity().y, 0.0f);
    advance_seconds(4.0);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);

    // Without gravity a body keeps its velocity; a kinematic one goes where it is put.
    body.set_use_gravity(false);
    body.set_velocity(Vec3(1, 0, 0));
    advance_seconds(1.0);
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 0.1f);
    body.set_kinematic(true);
    ball.transform().set_position(Vec3(0, 3, 0));
    step(5);
    EXPECT_NEAR(ball.transform().position().y, 3.0f, 1e-5f);
}

TEST_F(Physics, ForcesFollowTheirMode) {
    struct Case {
        ForceMode mode;
        float expected_speed;  // after one step of 0.02 s, mass 2, pushing 10
    };
    // A push of 10 on mass 2 for 0.02 s gives 10 / 2 x 0.02 = 0.1 as a force and 10 x 0.02 = 0.2
    // as an acceleration. As an impulse it gives 10 / 2 = 5, and as a velocity change 10.
    for (const Case& c : {Case{ForceMode::force, 0.1f}, Case{ForceMode::acceleration, 0.2f},
                          Case{ForceMode::impulse, 5.0f}, Case{ForceMode::velocity_change, 10.0f}}) {
        restart_run();
        auto& body = make_object("b").add_component<Rigidbody>();
        body.set_mass(2);
        body.set_use_gravity(false);
        // Lets the body enter the simulation first; a force or acceleration given to a body Bullet
        // does not have yet is dropped by add_force.
        step(1);
        body.add_force(Vec3(10, 0, 0), c.mode);
        step(1);
        EXPECT_NEAR(body.velocity().x, c.expected_speed, 1e-3f) << int(c.mode);
    }
}

TEST_F(Physics, TriggersReportEnterStayAndExitToBothSides) {
    box("zone", Vec3(0, 0, 0), Vec3(2, 2, 2)).set_trigger(true);
    find("zone")->add_component<Listener>();
    auto& ball = sphere("ball", Vec3(-5, 0, 0), 0.25f);
    ball.object().add_component<Listener>();
    auto& body = ball.object().add_component<Rigidbody>();
    body.set_use_gravity(false);
    // The ball touches the zone from x = -1.25 to 1.25, which is 2.5 units at 10 per second, or
    // about 12 steps. After the full second it is at x = 5, well outside.
    body.set_velocity(Vec3(10, 0, 0));  // crosses the zone in about 0.25 s
    advance_seconds(1.0);
    EXPECT_EQ(heard("zone.OnTriggerEnter(ball)"), 1u);
    EXPECT_EQ(heard("ball.OnTriggerEnter(zone)"), 1u);
    EXPECT_GE(heard("zone.OnTriggerStay(ball)"), 5u);
    EXPECT_EQ(heard("zone.OnTriggerExit(ball)"), 1u);
    EXPECT_EQ(heard("ball.OnTriggerExit(zone)"), 1u);
    EXPECT_EQ(heard("zone.OnCollisionEnter(ball)"), 0u);
    // Enter comes before every stay, exit after.
    const auto first = [&](const std::string& s) {
        // A line never heard gives the size of the list, which sorts after everything. The counts
        // checked above are what prove that the exit line exists.
        return std::find(g_heard.begin(), g_heard.end(), s) - g_heard.begin();
    };
    EXPECT_LT(first("zone.OnTriggerEnter(ball)"), first("zone.OnTriggerStay(ball)"));
    EXPECT_LT(first("zone.OnTriggerStay(ball)"), first("zone.OnTriggerExit(ball)"));
}

TEST_F(Physics, StaticCollidersTellNothingToEachOther) {
    box("zone", Vec3(0, 0, 0), Vec3(2, 2, 2)).set_trigger(true);
    find("zone")->add_component<Listener>();
    // The wall overlaps the zone completely, but neither object has a body, so both listeners must
    // stay silent.
    box("wall", Vec3(0, 0, 0)).object().add_component<Listener>();
    step(5);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(Physics, ContactsReachTheColliderAndTheBodyObject) {
    box("floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10)).object().add_component<Listener>();
    SceneObject& crate = make_object("crate");
    crate.transform().set_position(Vec3(0, 2, 0));
    // The body sits on the crate while the only collider sits on its child, so the two receivers
    // of a contact are different objects.
    crate.add_component<Rigidbody>();
    crate.add_component<Listener>();
    SceneObject& part = make_object("part", &crate);
    part.add_component<BoxCollider>();
    part.add_component<Listener>();
    advance_seconds(2.0);
    // The floor is told of the part, whose collider touched it, not of the crate. The crate hears
    // of the same contact as owner of the body.
    EXPECT_EQ(heard("floor.OnCollisionEnter(part)"), 1u);
    EXPECT_EQ(heard("part.OnCollisionEnter(floor)"), 1u);
    EXPECT_EQ(heard("crate.OnCollisionEnter(floor)"), 1u);
    EXPECT_GT(heard("crate.OnCollisionStay(floor)"), 10u);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);

    // Lifted off, it leaves; a destroyed collider says nothing more.
    crate.get_component<Rigidbody>()->set_kinematic(true);
    crate.transform().set_position(Vec3(0, 5, 0));
    step(2);
    EXPECT_EQ(heard("floor.OnCollisionExit(part)"), 1u);
    g_heard.clear();
    crate.get_component<Rigidbody>()->set_kinematic(false);
    advance_seconds(2.0);
    EXPECT_EQ(heard("floor.OnCollisionEnter(part)"), 1u);
    g_heard.clear();
    // Destroyed while resting on the floor: the floor still listens, but must hear neither an exit
    // nor another stay.
    destroy_now(&part);
    step(3);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(Physics, LockedJointAxesStayLockedAndLimitsHold) {
    // A bar hanging from the world by a joint at its top, pushed about every axis.
    SceneObject& bar = make_object("bar");
    bar.transform().set_position(Vec3(0, 5, 0));
    bar.add_component<BoxCollider>().set_size(Vec3(0.2f, 1, 0.2f));
    // No connected body is set, so the joint holds the bar to the world. No Rigidbody was added by
    // hand either: the check below expects the joint to have brought one.
    auto& joint = bar.add_component<ConfigurableJoint>();
    joint.set_anchor(Vec3(0, 0.5f, 0));
    joint.set_linear_motion(JointMotion::locked, JointMotion::locked, JointMotion::locked);
    joint.set_angular_motion(JointMotion::limited, JointMotion::locked, JointMotion::limited);
    joint.set_angular_x_limits({-10, 0}, {10, 0});
    joint.set_angular_z_limit({10, 0});
    auto* body = bar.get_component<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Force and torque act for one step only, so they are given again before each of the 100
    // steps.
    for (int i = 0; i < 100; ++i) {
        body->add_torque(Vec3(20, 20, 20));
        body->add_force(Vec3(50, 0, 0));
        step(1);
    }
    // The joint's point on the bar began at 5 + 0.5 = 5.5 and must still be there after all the
    // pushing.
    const Vec3 top = bar.transform().transform_point(Vec3(0, 0.5f, 0));
    EXPECT_NEAR(distance(top, Vec3(0, 5.5f, 0)), 0.0f, 0.02f);
    const Vec3 e = bar.transform().euler_angles();
    // Euler angles may come back near 360; delta_angle turns 359 into -1, so a small swing either
    // way reads as small.
    EXPECT_NEAR(delta_angle(0, e.y), 0.0f, 1.0f);
    // The limit of 10 degrees plus one degree of give for the solver.
    EXPECT_LE(std::fabs(delta_angle(0, e.x)), 11.0f);
    EXPECT_LE(std::fabs(delta_angle(0, e.z)), 11.0f);
    EXPECT_GT(std::fabs(delta_angle(0, e.x)) + std::fabs(delta_angle(0, e.z)), 5.0f);  // it did swing
}

TEST_F(Physics, JointToAnotherBodyKeepsTheirRestDistance) {
    SceneObject& anchor = make_object("anchor");
    anchor.transform().set_position(Vec3(0, 5, 0));
    anchor.add_component<Rigidbody>().set_kinematic(true);
    SceneObject& link = make_object("link");
    link.transform().set_position(Vec3(0, 4, 0));
    link.add_component<SphereCollider>().set_radius(0.2f);
    auto& joint = link.add_component<ConfigurableJoint>();
    joint.set_connected_body(anchor.get_component<Rigidbody>());
    // One unit above the link's centre at y = 4, so the joint's point falls on the anchor body's
    // position at y = 5.
    joint.set_anchor(Vec3(0, 1, 0));
    joint.set_linear_motion(JointMotion::locked, JointMotion::locked, JointMotion::locked);
    // Set before the first step, so the component has to keep this velocity until Bullet has the
    // body.
    link.get_component<Rigidbody>()->set_velocity(Vec3(3, 0, 0));
    advance_seconds(1.0);
    EXPECT_NEAR(distance(link.transform().position(), Vec3(0, 5, 0)), 1.0f, 0.02f);
    EXPECT_GT(std::fabs(link.transform().position().x), 0.05f);  // swung, did not fall
}

}  // namespace
}  // namespace engine
