/*
 * Runs spring chains step by step in a small test scene and checks where the joints end up. A test
 * builds a line of joints, hangs a chain component on a holder object, moves the root or changes a
 * setting, steps the scene, and then reads joint transforms, collider state or the log. Tests that
 * compare settings put the whole scenario in a lambda that calls restart_run first, so each run
 * starts afresh. Settings that the chain reads while it sets itself up have to be in place before
 * the first step.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "springs/SmoothJoint.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

class SmoothJointStep : public spring_test::SpringTest {
  protected:
    // The chain wakes with its joints set, as one read from a file does.
    template <class Chain = SmoothJoint>
    Chain& chain_on(const std::vector<engine::SceneObject*>& joints, const std::string& name = "chain") {
        // The holder is switched off before the component is added and on again once the lists are
        // filled; otherwise the chain would wake with no joints. The radius list gets one entry
        // per joint, so both lists share an index.
        engine::SceneObject& holder = make_object(name);
        holder.set_active(false);
        auto& chain = holder.add_component<Chain>();
        chain.JointObj = refs(joints);
        chain.CollisionRadius.assign(joints.size(), 0.01f);
        holder.set_active(true);
        return chain;
    }
    static Vec3 at(const engine::SceneObject* o) { return o->transform().position(); }
    static bool finite(const std::vector<engine::SceneObject*>& joints) {
        for (const auto* j : joints) {
            if (!bones::is_finite(at(j)) || !bones::is_finite(j->transform().rotation())) return false;
        }
        return true;
    }
    // Degrees of joint i's local rotation away from its rest one about z, signed.
    static float swing_z(const engine::SceneObject* j) {
        // The signed difference from 0 makes an angle read as 350 count as -10, so taking its
        // absolute value gives the true size of the swing.
        return engine::delta_angle(0, j->transform().local_euler_angles().z);
    }
};

TEST_F(SmoothJointStep, AChainLagsBehindItsRootAndHangsStraightDownAgain) {
    const auto joints = make_chain("hair", 5);
    chain_on(joints);
    engine::SceneObject& anchor = *find("hair");
    step(3);  // initialise, wait a frame, first step
    EXPECT_NEAR(at(joints[4]).x, 0.0f, 1e-5f);
    EXPECT_NEAR(at(joints[4]).y, -0.4f, 1e-4f);
    // Twenty steps of 0.01 carry the root 0.2 along x, one small move before each step, so the tip
    // has something to lag behind the whole time.
    for (int f = 0; f < 20; ++f) {
        anchor.transform().set_position(anchor.transform().position() + Vec3(0.01f, 0, 0));
        step();
    }
    EXPECT_LT(at(joints[4]).x, at(joints[0]).x - 0.05f);  // the tip trails the moving root
    advance_seconds(6);
    const Vec3 root = at(joints[0]), tip = at(joints[4]);
    EXPECT_NEAR(tip.x, root.x, 0.005f);
    EXPECT_NEAR(tip.y, root.y - 0.4f, 0.001f);
    // Neighbouring joints must still be 0.1 apart: the spring may turn the bones but not stretch
    // them.
    for (std::size_t i = 1; i < joints.size(); ++i)
        EXPECT_NEAR(engine::distance(at(joints[i - 1]), at(joints[i])), 0.1f, 1e-4f);
}

TEST_F(SmoothJointStep, TheFrameEditionAndTheFixedStepEditionAgreeOnAStillScene) {
    // Both hang from a slanted rest pose, so gravity has work to do.
    const auto fixed = make_chain("a", 6, 0.08f, engine::normalize(Vec3(1, -1, 0)));
    const auto framed = make_chain("b", 6, 0.08f, engine::normalize(Vec3(1, -1, 0)), {0, 0, 0});
    chain_on<SmoothJoint>(fixed, "fixed");
    chain_on<SmoothJoint_j>(framed, "framed");
    // The two components are compared after they have settled, not on the way, since they may take
    // different paths to the same hanging pose.
    advance_seconds(8);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(engine::distance(at(fixed[i]), at(framed[i])), 0.0f, 1e-4f);
    }
    // Unbent, the tip would lie at x = 5 * 0.08 * 0.7071 = 0.283. Requiring less than 0.233 shows
    // that the chains agree after moving, not because both stood still.
    EXPECT_LT(at(fixed[5]).x, 0.08f * 5 * 0.7071f - 0.05f);  // it did sag
}

TEST_F(SmoothJointStep, ASphereColliderPushesTheJointsOutAndItsGroupGivesWay) {
    const auto joints = make_chain("hair", 5);
    SmoothColliderObj* group = nullptr;
    // The ball starts overlapping the chain: joints 2 and 3 hang at y = -0.2 and -0.3, each about
    // 0.058 from the centre, while ball and joint radius together make 0.07.
    SmoothColliderClass& ball = make_sphere("ball", {0.03f, -0.25f, 0}, 0.06f, &group);
    group->CollisionAction = true;
    auto& chain = chain_on(joints);
    chain.CollList = {&ball};
    chain.PressureOn = true;
    bool captured = false;
    for (int f = 0; f < 100; ++f) {
        step();
        // The hit is remembered across the steps, because the ball may have moved clear of the
        // chain by the last one.
        captured = captured || ball.ThisHitNumber >= 0;
    }
    EXPECT_TRUE(captured);
    const Vec3 centre = ball.ThisTransform->position();
    // The least distance is the ball's 0.06 plus the joint's 0.01, with 0.005 of slack for joints
    // still being pushed out.
    for (const auto* j : joints) EXPECT_GE(engine::distance(at(j), centre), 0.07f - 0.005f) << j->name();
    EXPECT_GT(centre.x, 0.03f);           // pushed away from the chain
    EXPECT_LT(at(joints[4]).x, -0.005f);  // and the chain bent away from the ball
}

TEST_F(SmoothJointStep, AGroupGivesWayByAddImpactTimesThePush) {
    SmoothColliderObj* group = nullptr;
    SmoothColliderClass& ball = make_sphere("ball", {0, 0, 0}, 0.1f, &group);
    group->AddImpact = 2;
    step();
    // The test writes the push itself, with no chain in the scene, so the group's answer can be
    // checked against an exact number.
    ball.ThisHitNormal = {0.01f, 0, 0};
    step();
    EXPECT_NEAR(group->transform().position().x, 0.0f, 1e-6f);  // CollisionAction is off
    group->CollisionAction = true;
    // The push is not written again, so this step acts on the same 0.01 as before. With AddImpact
    // 2 the group moves by -2 * 0.01 = -0.02, against the push.
    step();
    EXPECT_NEAR(group->transform().position().x, -0.02f, 1e-6f);
    // With no push left the group keeps the place it was moved to; it does not spring back.
    ball.ThisHitNormal = Vec3(0.0f);
    step();
    EXPECT_NEAR(group->transform().position().x, -0.02f, 1e-6f);
}

TEST_F(SmoothJointStep, AngleLimitsHoldAJointAroundItsRestAngle) {
    auto run = [this](bool limited) {
        restart_run();
        const auto joints = make_chain("hair", 5);
        auto& chain = chain_on(joints);
        chain.FixZ = limited;
        // The range is set in both runs and only FixZ differs, so the comparison also shows that
        // the range has no effect while FixZ is off.
        chain.MiniRange = {0, 0, -10};
        chain.MaxRange = {0, 0, 10};
        engine::SceneObject& anchor = *find("hair");
        step(3);
        float widest = 0;
        for (int f = 0; f < 60; ++f) {
            // The root moves for 15 steps, 0.6 in all, and then stands still for 45, so the swing
            // back is measured as well as the lag.
            if (f < 15) anchor.transform().set_position(anchor.transform().position() + Vec3(0.04f, 0, 0));
            step();
            // The loop covers joints 1 to 3 of the five and leaves out the root and the tip.
            for (std::size_t i = 1; i + 1 < joints.size(); ++i)
                widest = std::max(widest, std::fabs(swing_z(joints[i])));
        }
        return widest;
    };
    // The free run has to pass 15 degrees, or staying under 10 in the limited run would prove
    // nothing.
    EXPECT_GT(run(false), 15.0f);
    EXPECT_LE(run(true), 10.0f + 1e-3f);
}

TEST_F(SmoothJointStep, WindSwaysAChainOnlyWithASpeed) {
    auto sway = [this](float speed) {
        restart_run();
        // Both runs start from the same random seed, which leaves WindSpeed as the one difference
        // between them.
        engine::set_random_seed(7);
        const auto joints = make_chain("hair", 5);
        auto& chain = chain_on(joints);
        chain.WindOn = true;
        chain.Wind = {0.02f, 0, 0};
        chain.WindSpeed = speed;
        float widest = 0;
        for (int f = 0; f < 150; ++f) {
            step();
            // The widest reading is kept because a swaying tip can be back near the middle on the
            // last step.
            widest = std::max(widest, std::fabs(at(joints[4]).x));
        }
        return widest;
    };
    // At speed 0 the wind must not even make the chain lean steadily, although its strength is
    // set.
    EXPECT_LT(sway(0), 1e-5f);
    EXPECT_GT(sway(0.3f), 0.01f);
}

TEST_F(SmoothJointStep, ATargetHoldsItsJointAlwaysOrOnlyWithinItsRange) {
    auto tip_after = [this](bool in_range_only, Vec3 target_at, bool& captured) {
        restart_run();
        const auto joints = make_chain("hair", 5);
        engine::SceneObject& target = make_object("target");
        target.transform().set_position(target_at);
        engine::SceneObject& holder = make_object("chain");
        // The holder is built by hand here, because the target settings must also be in place
        // before the chain wakes.
        holder.set_active(false);
        auto& chain = holder.add_component<SmoothJoint>();
        chain.JointObj = refs(joints);
        chain.FixedTargetOn = true;
        // The three lists go by the same index: entry 0 holds joint 4, the tip, to the target and
        // says whether the range applies to it.
        chain.FixedTarget = {&target.transform()};
        chain.FixedJointNo = {4};
        chain.IKRangeOn = {in_range_only};
        chain.IKRange = 0.1f;
        holder.set_active(true);
        step(60);
        // The range list may be empty, so it is checked before entry 0 is read; an empty list
        // counts as not captured.
        captured = !chain.RangeHitIK().empty() && chain.RangeHitIK()[0];
        return at(joints[4]);
    };
    bool captured = false;
    // From the resting tip the near target is about 0.063 away, inside the range of 0.1, and the
    // far one about 0.316, well outside it.
    const Vec3 rest(0, -0.4f, 0), near_target(0.06f, -0.38f, 0), far_target(0.3f, -0.3f, 0);
    // Held always, the tip goes a good way toward even a far target.
    EXPECT_LT(engine::distance(tip_after(false, far_target, captured), far_target),
              engine::distance(rest, far_target) - 0.1f);
    // Held within range only: a far target is out of range and pulls nothing; a near one holds it.
    EXPECT_NEAR(engine::distance(tip_after(true, far_target, captured), rest), 0.0f, 1e-3f);
    // The flag is overwritten by each run, so it must be checked before the next call.
    EXPECT_FALSE(captured);
    EXPECT_LT(engine::distance(tip_after(true, near_target, captured), near_target),
              engine::distance(rest, near_target) - 0.02f);
    EXPECT_TRUE(captured);
}

TEST_F(SmoothJointStep, TwistRestoreTurnsAJointBackAtItsSpeed) {
    auto twist_after = [this](bool restore, int steps) {
        restart_run();
        const auto joints = make_chain("hair", 4);
        engine::SceneObject& holder = make_object("chain");
        holder.set_active(false);
        auto& chain = holder.add_component<SmoothJoint>();
        chain.JointObj = refs(joints);
        chain.TwistRestoreY = restore;
        chain.TwistRestoreSpeed = 300;
        holder.set_active(true);
        step(3);
        joints[3]->transform().set_local_rotation(
            engine::angle_axis(40, {0, 1, 0}));  // the tip: no turn moves it
        step(steps);
        return engine::delta_angle(0, joints[3]->transform().local_euler_angles().y);
    };
    EXPECT_NEAR(twist_after(false, 10), 40.0f, 0.01f);
    // The joints show the chain one step behind its last step.
    EXPECT_NEAR(twist_after(true, 6), 40.0f - 5 * 0.02f * 300, 0.5f);
    // At 300 degrees a second a step of 0.02 s turns 6 degrees. Six steps show five turns, 40 - 30
    // = 10; ten steps show nine, 54, which is more than 40, so the joint must stop at its rest
    // angle and not turn past it.
    EXPECT_NEAR(twist_after(true, 10), 0.0f, 0.01f);
}

TEST_F(SmoothJointStep, HangingJointsSquashALittleAlongTheirLength) {
    auto scale_of = [this](bool scaled_at_setup) {
        restart_run();
        const auto joints = make_chain("hair", 4);
        auto& chain = chain_on(joints);
        chain.MoveAndScaleOn = true;
        chain.ScaleRange = scaled_at_setup ? Vec3(1) : Vec3(0.0f);
        step(1);  // Init takes the rest scales only when ScaleRange is set then
        // From here both runs have the same ScaleRange, so any difference comes from what was
        // stored during the first step.
        chain.ScaleRange = Vec3(1);
        step(10);
        return std::vector<Vec3>{joints[0]->transform().local_scale(), joints[2]->transform().local_scale()};
    };
    const auto squashed = scale_of(true);
    EXPECT_EQ(squashed[0], Vec3(1));  // the root joint takes no squash of its own
    EXPECT_LT(squashed[1].y, 1.0f - 0.01f);
    EXPECT_GT(squashed[1].y, 0.95f);
    EXPECT_NEAR(squashed[1].x, 1.0f, 1e-3f);
    EXPECT_EQ(scale_of(false)[1], Vec3(1));  // no rest scales, no scaling
}

TEST_F(SmoothJointStep, BadChainsStayStillAndFinite) {
    struct Case {
        const char* what;
        const char* line;  // logged once, or nothing
        // The function gets the joints by reference, so a case can alter the joints themselves as
        // well as the list made from them.
        std::vector<engine::Ref<engine::SceneObject>> (*joints)(std::vector<engine::SceneObject*>&);
    };
    const Case cases[] = {
        {"a missing joint", "a joint is missing, the chain stays still",
         [](std::vector<engine::SceneObject*>& j) {
             auto r = refs(j);
             r[2] = {};
             return r;
         }},
        {"a root that is its own child", nullptr,
         [](std::vector<engine::SceneObject*>& j) {
             auto r = refs(j);
             r.push_back(j[0]);
             return r;
         }},
        {"a zero-length bone", nullptr,
         [](std::vector<engine::SceneObject*>& j) {
             j[2]->transform().set_local_position(Vec3(0.0f));
             return refs(j);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart_run();
        auto joints = make_chain("hair", 5);
        auto& chain = chain_on(joints);
        // The bad list replaces the good one before the first step, so the chain sets itself up
        // from it. The radii are sized again because the repeated root makes six entries.
        chain.JointObj = c.joints(joints);
        chain.CollisionRadius.assign(chain.JointObj.size(), 0.01f);
        const Vec3 tip = at(joints[4]);
        find("hair")->transform().set_position({0.05f, 0, 0});
        step(100);
        EXPECT_TRUE(finite(joints));
        if (c.line) {
            EXPECT_EQ(log().count(c.line), 1u);
            // A chain that stays still keeps its shape and is carried along by its parent: the tip
            // shifts by just the 0.05 the root moved.
            EXPECT_EQ(at(joints[4]) - Vec3(0.05f, 0, 0), tip);
        }
    }
}

TEST_F(SmoothJointStep, AChainThatGoesOutOfRangeIsPutBackAtRestWithOneWarning) {
    const auto joints = make_chain("hair", 5, 0.1f, engine::normalize(Vec3(1, -1, 0)));
    auto& chain = chain_on(joints);
    step(3);
    chain.Gravity = std::numeric_limits<float>::quiet_NaN();
    // The bad gravity stays for all 20 steps, yet one warning is expected: the chain must not log
    // again on every step.
    step(20);
    EXPECT_EQ(log().count(engine::LogKind::Warning, "back to rest"), 1u);
    EXPECT_TRUE(finite(joints));
    EXPECT_NEAR(at(joints[4]).x, 0.4f * 0.7071f, 1e-4f);  // still at its rest pose
    chain.Gravity = -0.01635f;
    step(20);
    EXPECT_TRUE(finite(joints));
    EXPECT_LT(at(joints[4]).x, 0.4f * 0.7071f - 0.01f);  // moving again

    // The second upset comes through the root's position instead of a setting. The total of two
    // warnings at the end means this one was logged once too.
    find("hair")->transform().set_position(Vec3(std::numeric_limits<float>::quiet_NaN()));
    step(5);
    find("hair")->transform().set_position(Vec3(0.0f));
    step(50);
    EXPECT_TRUE(finite(joints));
    EXPECT_EQ(log().count(engine::LogKind::Warning, "back to rest"), 2u);
}

TEST_F(SmoothJointStep, SixHundredJointsStepLikeFive) {
    const auto joints = make_chain("long", 600, 0.01f, engine::normalize(Vec3(1, -1, 0)));
    auto& chain = make_object("chain").add_component<SmoothJoint>();
    // Only the root is given; the chain has to collect the other 599 joints from the hierarchy
    // during set-up.
    chain.RootObj = joints[0];
    chain.ChildAutoSetOn = true;
    step(30);
    EXPECT_EQ(chain.JointObj.size(), 600u);
    EXPECT_TRUE(finite(joints));
    // Held straight, the tip would be at x = 599 * 0.01 * 0.7071, about 4.24; anything less shows
    // that the long chain gave way under gravity.
    EXPECT_LT(at(joints[599]).x, 599 * 0.01f * 0.7071f);
}

}  // namespace
