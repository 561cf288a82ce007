/*
 * Pins a chain's last joint to a target, puts a sphere beside or far from it, and checks what a
 * SmoothJointCatch does with that target. The two catching tests follow one path: build the pinned
 * chain, hand its holder to a catcher, call Init, step until contact, then read the target's
 * parent and place. The registration test only switches the catcher on, and the avoidance rule is
 * checked as plain arithmetic on points.
 */
#include <gtest/gtest.h>

#include "springs/SmoothJoint.h"
#include "springs/SmoothJointCatch.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

// The pointers stay null until pinned_chain fills them, so a test calls it before using target,
// holder, sphere or group.
class CatchTest : public spring_test::SpringTest {
  protected:
    // A chain hanging from "holder" whose last joint is held by a target below it, and a sphere beside
    // the chain's end.
    SmoothJoint& pinned_chain(Vec3 sphere_at, float sphere_radius = 0.05f) {
        joints = make_chain("hair", 4, 0.1f);
        engine::SceneObject& t = make_object("target");
        t.transform().set_position({0, -0.3f, 0});
        target = &t;
        sphere = &make_sphere("ball", sphere_at, sphere_radius, &group);
        holder = &make_object("holder");
        // The holder stays inactive until the settings are complete, so activation never meets a
        // half-configured chain.
        holder->set_active(false);
        auto& chain = holder->add_component<SmoothJoint>();
        chain.JointObj = refs(joints);
        chain.CollisionRadius.assign(joints.size(), 0.01f);
        chain.CollList = {sphere};
        chain.FixedTargetOn = true;
        chain.FixedTarget = {&t.transform()};
        // Index 3 is the last of the four joints; the target, joint number and range lists run in
        // parallel, one entry per target.
        chain.FixedJointNo = {3};
        chain.IKRangeOn = {engine::BoolItem(true)};
        holder->set_active(true);
        return chain;
    }

    std::vector<engine::SceneObject*> joints;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* holder = nullptr;
    SmoothColliderClass* sphere = nullptr;
    SmoothColliderObj* group = nullptr;
};

TEST_F(CatchTest, OnlyChainsWithTargetsAreRegisteredEachOnce) {
    pinned_chain({5, 5, 5});
    auto& plain = holder->add_component<SmoothJoint>();  // no targets
    plain.JointObj = refs(make_chain("other", 3));
    engine::SceneObject& c = make_object("catcher");
    c.set_active(false);
    auto& group = c.add_component<SmoothJointCatch>();
    group.SmoothJointObj = {holder, nullptr};
    group.SJAutoSetOn = true;
    // Out of range on purpose: 3 has to come back as 1, with the range message in the log.
    group.Friction = 3;
    c.set_active(true);
    EXPECT_EQ(group.SJList.size(), 1u);
    EXPECT_FALSE(group.SJAutoSetOn);
    EXPECT_EQ(group.Friction, 1.0f);
    EXPECT_TRUE(log().contains("Friction Range: 0 ~ 1"));
    EXPECT_TRUE(log().contains("Please set it up: SmoothJointObj"));
    EXPECT_TRUE(log().contains("It has been registered: 1"));
}

TEST_F(CatchTest, AvoidanceRuleKeepsAPointOutsideTheSphereByTheOverlap) {
    const Vec3 c(0, 0, 0);
    EXPECT_EQ(SmoothJointCatchBase::HitTest(c, {0.3f, 0, 0}, 0.2f, 0.1f), Vec3(0.3f, 0, 0))
        << "just touching";
    EXPECT_EQ(SmoothJointCatchBase::HitTest(c, {0.5f, 0, 0}, 0.2f, 0.1f), Vec3(0.5f, 0, 0)) << "apart";
    // The radii sum to 0.3 and the point is 0.2 from the centre, so it moves out by the overlap of
    // 0.1.
    const Vec3 at_radius = SmoothJointCatchBase::HitTest(c, {0, 0.2f, 0}, 0.2f, 0.1f);
    EXPECT_NEAR(at_radius.y, 0.3f, 1e-6f);
}

TEST_F(CatchTest, ACaughtTargetRidesWithTheBodyUntilClearedThenGoesBackToItsBasePose) {
    SmoothJoint& chain = pinned_chain({0.03f, -0.3f, 0});
    engine::SceneObject& c = make_object("catcher");
    auto& catcher = c.add_component<SmoothJointCatch>();
    catcher.SmoothJointObj = {holder};
    // The list is filled after the component was added to its object, so Init is called by hand.
    catcher.Init();
    step(4);
    ASSERT_TRUE(catcher.CatchSet()[0][0]);
    EXPECT_EQ(target->parent(), &group->object()) << "hung under the collider group";
    EXPECT_FALSE(chain.IKRangeOn[0]) << "holding its joint whatever the distance";
    // Kept out of the sphere by the joint's radius.
    EXPECT_GE(engine::distance(target->transform().position(), group->object().transform().position()),
              0.05f + 0.01f - 1e-4f);

    // The body moves off: the target goes with it and stays caught after the contact has ended.
    group->object().transform().set_position({1, -0.3f, 0});
    step(4);
    EXPECT_TRUE(chain.HitPosition().back() == Vec3(0.0f));
    EXPECT_TRUE(catcher.CatchSet()[0][0]);
    // Held about 0.06 from the sphere's centre, the target ends near 0.94 at the lowest once the
    // centre is at 1.
    EXPECT_GT(target->transform().position().x, 0.9f);

    catcher.CatchAllClear();
    step(1);
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_LT(engine::distance(target->transform().position(), Vec3(0, -0.3f, 0)), 1e-5f);
    EXPECT_TRUE(chain.IKRangeOn[0]);
}

TEST_F(CatchTest, ARandomCatchPointLiesJustInsideTheSphereAndWorldPositionsHangNothing) {
    pinned_chain({0.03f, -0.3f, 0});
    engine::SceneObject& c = make_object("catcher");
    auto& catcher = c.add_component<SmoothJointCatch>();
    catcher.SmoothJointObj = {holder};
    catcher.AddRandom = true;
    // Avoidance would push the target out to 0.06, hiding the catch point expected at 0.05 * 0.96
    // = 0.048.
    catcher.AvoidanceOn = false;
    catcher.WorldPos = true;
    catcher.Init();
    step(4);
    ASSERT_TRUE(catcher.CatchSet()[0][0]);
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_NEAR(engine::distance(target->transform().position(), group->object().transform().position()),
                0.05f * 0.96f, 1e-4f);
}

}  // namespace
