/*
 * Checks the pull on a four-joint chain: the joint poses, the forces handed to the spring chain
 * and the clearing of catches. The tests switch StartMPS, advance a counted number of steps and
 * compare, so the expected figures rest on the default speeds in the header.
 */
#include <gtest/gtest.h>

#include "springs/MoveLPosSet.h"
#include "springs/SmoothJoint.h"
#include "springs/SmoothJointCatch.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

class PullTest : public spring_test::SpringTest {
  protected:
    // Four joints 0.1 apart down from a root, and the pull on them along +z.
    MoveLPosSet& pull(bool graded = false, SmoothJoint* chain = nullptr) {
        // A test that shares its joints with a SmoothJoint builds them first; they are kept here,
        // so both components work on the same chain.
        if (joints.empty()) joints = make_chain("arm", 4);
        engine::SceneObject& o = make_object("pull");
        // The fields are filled while the object is inactive, so the component goes active with
        // its joints and chain already in place.
        o.set_active(false);
        auto& p = o.add_component<MoveLPosSet>();
        p.JointObj = refs(joints);
        p.MoveVec = {0, 0, 0.1f};
        p.MovePower = graded;
        if (chain) p.SmoothJointObj = chain;
        o.set_active(true);
        return p;
    }
    std::vector<engine::SceneObject*> joints;
};

// At 0.2 a step the pull reaches 1 in 5 steps; at 0.005 a step it is at 0.5 after 100 and 0 after
// 200. The last checks are exact, so the pull must end on zero itself.
TEST_F(PullTest, APullShootsOutInFiveStepsAndComesBackInTwoHundred) {
    MoveLPosSet& p = pull();
    p.StartMPS = true;
    step(5);
    EXPECT_NEAR(p.pull(), 1.0f, 1e-5f);
    EXPECT_NEAR(joints[2]->transform().local_position().z, 0.1f, 1e-5f);
    EXPECT_EQ(joints[0]->transform().local_position(), Vec3(0.0f)) << "the first joint never moves";
    p.StartMPS = false;
    step(100);
    EXPECT_NEAR(p.pull(), 0.5f, 1e-3f);
    step(100);
    EXPECT_EQ(p.pull(), 0.0f);
    EXPECT_EQ(joints[2]->transform().local_position(), Vec3(0, -0.1f, 0));
}

TEST_F(PullTest, AGradedPullMovesEachJointItsShareAndRestHoldsTheBasePose) {
    MoveLPosSet& p = pull(true);
    p.StartMPS = true;
    step(5);
    // Joint k gets k/4 of MoveVec: 0.075 for the last joint, 0.025 for the second.
    EXPECT_NEAR(joints[3]->transform().local_position().z, 0.1f * 3 / 4, 1e-5f);
    EXPECT_NEAR(joints[1]->transform().local_position().z, 0.1f * 1 / 4, 1e-5f);
    // At rest the joints are put back every frame, whatever moved them.
    p.StartMPS = false;
    step(201);
    joints[2]->transform().set_local_position({1, 1, 1});
    joints[2]->transform().set_local_euler_angles({0, 30, 0});
    step(1);
    EXPECT_EQ(joints[2]->transform().local_position(), Vec3(0, -0.1f, 0));
    EXPECT_LT(engine::angle(joints[2]->transform().local_rotation(), engine::quat_identity), 1e-3f);
}

TEST_F(PullTest, TheChainGetsItsForcesOnlyWhileThePullIsOutAndItsCatchesClearWhenBack) {
    joints = make_chain("arm", 4);
    engine::SceneObject& h = make_object("holder");
    h.set_active(false);
    auto& chain = h.add_component<SmoothJoint>();
    chain.JointObj = refs(joints);
    chain.MovingResistance = 0.8f;
    chain.Gravity = -0.02f;
    h.set_active(true);
    engine::SceneObject& c = make_object("catcher");
    auto& catcher = c.add_component<SmoothJointCatch>();
    catcher.SJList = {&chain};
    catcher.CatchSet({{true}});
    MoveLPosSet& p = pull(false, &chain);
    p.SJCatchObj = &catcher;
    // A single step at rest takes the resistance from 0.8 to 0, and the same 0.8 must return with
    // the pull.
    step(1);
    EXPECT_FALSE(chain.GravityOn);
    EXPECT_EQ(chain.MovingResistance, 0.0f);
    p.StartMPS = true;
    step(12);
    EXPECT_TRUE(chain.GravityOn);
    EXPECT_NEAR(chain.MovingResistance, 0.8f, 1e-5f);
    EXPECT_NEAR(chain.Gravity, -0.02f, 1e-6f);
    p.StartMPS = false;
    step(201);
    EXPECT_FALSE(chain.GravityOn);
    EXPECT_EQ(chain.MovingResistance, 0.0f);
    EXPECT_FALSE(catcher.CatchSet()[0][0]);
}

}  // namespace
