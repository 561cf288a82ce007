/*
 * Drives the set-up of spring chains and checks two results of it: what the settings and lists
 * hold afterwards, and which lines reach the log. Each test builds a small hierarchy, gives a
 * chain component deliberately wrong, missing or duplicate input, and runs SJDataReset or Init;
 * the last one loads a prefab and lets a step do it. The values checked are those the chain step
 * later reads, such as joint lists, lengths, radii, the rest pose and neighbours. Since the log
 * gathers lines across calls, tests that count repeats clear it between resets.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/object_file.h"
#include "springs/SmoothJoint.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;
using spring_test::refs;

// Reads what only set-up writes.
struct SetupProbe : SmoothJointBase {
    static constexpr const char* component_type_name = "SetupProbe";
    using SmoothJointBase::addfd;
    using SmoothJointBase::collAverage;
    using SmoothJointBase::Init;
    using SmoothJointBase::OldAng;
    using SmoothJointBase::sptOldPos;
    using SmoothJointBase::TargeLength;
};

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class SmoothJointSetup : public spring_test::SpringTest {};

TEST_F(SmoothJointSetup, BadSettingsAreClampedWithTheirLines) {
    struct Case {
        // Text searched for in the log. Its first letter also matters: the loop below expects a
        // line starting with P to come back on a second reset.
        const char* line;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*set)(SmoothJointBase&);
        bool (*fixed)(const SmoothJointBase&);
    };
    // Most rows expect the nearest limit, but AvoidTypu doesn't follow that rule: 2 becomes 0
    // where a clamp would give 1, while 5 becomes 1. The three rows for it pin this down. The
    // FixedTargetOn row expects the setting to be left on, with only a log line.
    const Case cases[] = {
        {"Collision Friction Range: 0 ~ 1", [](SmoothJointBase& c) { c.CollisionFriction = 1.5f; },
         [](const SmoothJointBase& c) { return c.CollisionFriction == 1; }},
        {"Inertia Speed Range: 0 ~ 1", [](SmoothJointBase& c) { c.InertiaSpeed = -1; },
         [](const SmoothJointBase& c) { return c.InertiaSpeed == 0; }},
        {"Inertia Friction Range: 0 ~ 1", [](SmoothJointBase& c) { c.InertiaFriction = 2; },
         [](const SmoothJointBase& c) { return c.InertiaFriction == 1; }},
        {"AvoidTypu Range: 0 ~ 1", [](SmoothJointBase& c) { c.AvoidTypu = 2; },
         [](const SmoothJointBase& c) { return c.AvoidTypu == 0; }},
        {"AvoidTypu Range: 0 ~ 1", [](SmoothJointBase& c) { c.AvoidTypu = -1; },
         [](const SmoothJointBase& c) { return c.AvoidTypu == 0; }},
        {"AvoidTypu Range: 0 ~ 1", [](SmoothJointBase& c) { c.AvoidTypu = 5; },
         [](const SmoothJointBase& c) { return c.AvoidTypu == 1; }},
        {"SpringHardness Range: 0 ~ 1", [](SmoothJointBase& c) { c.SpringHardness = 3; },
         [](const SmoothJointBase& c) { return c.SpringHardness == 1; }},
        {"SpringFriction Range: 0 ~ 1", [](SmoothJointBase& c) { c.SpringFriction = -0.5f; },
         [](const SmoothJointBase& c) { return c.SpringFriction == 0; }},
        {"MovingResistance Range: 0 ~ 1", [](SmoothJointBase& c) { c.MovingResistance = 1.01f; },
         [](const SmoothJointBase& c) { return c.MovingResistance == 1; }},
        {"AddGravity Range: 0 ~ 1", [](SmoothJointBase& c) { c.AddGravity = -2; },
         [](const SmoothJointBase& c) { return c.AddGravity == 0; }},
        {"AddRectify Range: 0 ~ 1", [](SmoothJointBase& c) { c.AddRectify = 9; },
         [](const SmoothJointBase& c) { return c.AddRectify == 1; }},
        {"MaxRange.y Range: + Plus~ 0 ~ 180",
         [](SmoothJointBase& c) {
             // Only y is wrong here; 0 on x and z is already inside the range.
             c.MaxRange = {0, -5, 0};
         },
         [](const SmoothJointBase& c) { return c.MaxRange == Vec3(0, 0, 0); }},
        {"MiniRange.x Range: - Minus~ 0 ~ -180",
         [](SmoothJointBase& c) {
             // The lower limits run from 0 down to -180, so a positive 10 is outside and goes to
             // 0.
             c.MiniRange = {10, 0, 0};
         },
         [](const SmoothJointBase& c) { return c.MiniRange == Vec3(0, 0, 0); }},
        {"Please set it up: FixedTarget & FixedJointNo", [](SmoothJointBase& c) { c.FixedTargetOn = true; },
         [](const SmoothJointBase& c) { return c.FixedTargetOn; }},
        {"You can not change the Array size", [](SmoothJointBase& c) { c.NexToSJData.resize(3); },
         [](const SmoothJointBase& c) { return c.NexToSJData.size() == 2; }},
        {"TwistRestoreSpeed Range: 0 ~", [](SmoothJointBase& c) { c.TwistRestoreSpeed = -30; },
         [](const SmoothJointBase& c) { return c.TwistRestoreSpeed == 0; }},
    };
    const auto joints = make_chain("hair", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new object for each row keeps one row's bad setting out of the next. The joints are
        // shared, as they belong to other objects and outlive the chain destroyed at the end of
        // the loop.
        auto& chain = make_object("chain").add_component<SmoothJoint>();
        chain.JointObj = refs(joints);
        c.set(chain);
        log().clear();
        chain.SJDataReset();
        EXPECT_EQ(log().count(c.line), 1u);
        EXPECT_TRUE(c.fixed(chain));
        log().clear();
        chain.SJDataReset();  // a corrected chain validates quietly
        // The missing target can't be filled in by the reset, so that one complaint is repeated. A
        // new row whose text starts with P would be held to the same expectation.
        EXPECT_EQ(log().count(c.line), c.line[0] == 'P' ? 1u : 0u);
        engine::destroy_now(&chain.object());
    }
}

TEST_F(SmoothJointSetup, RangesOutsideOnSeveralAxesGiveOneLineEach) {
    auto& chain = make_object("chain").add_component<SmoothJoint>();
    // All three axes are outside 0 to 180, hence three lines. In MiniRange only x and y are
    // outside, as -90 is allowed, hence two. The chain has no joints, so the ranges must be
    // checked even then.
    chain.MaxRange = {200, -5, 190};
    chain.MiniRange = {10, -200, -90};
    chain.SJDataReset();
    EXPECT_EQ(chain.MaxRange, Vec3(180, 0, 180));
    EXPECT_EQ(chain.MiniRange, Vec3(0, -180, -90));
    EXPECT_EQ(log().count("MaxRange."), 3u);
    EXPECT_EQ(log().count("MiniRange."), 2u);
}

TEST_F(SmoothJointSetup, ChildAutoSetListsTheActiveHierarchyDepthFirst) {
    const auto joints = make_chain("hair", 3);
    // Sits beside hair2 under hair1, so it must be listed after hair2, as entry 3.
    make_object("side", joints[1]);
    // Inactive, so the list has four entries and not five.
    make_object("off", joints[0]).set_active(false);
    auto& chain = make_object("chain").add_component<SetupProbe>();
    chain.RootObj = joints[0];
    chain.ChildAutoSetOn = true;
    chain.CollisionRadiusAll = 0.02f;
    chain.SJDataReset();
    ASSERT_EQ(chain.JointObj.size(), 4u);
    EXPECT_EQ(chain.JointObj[1]->name(), "hair1");
    EXPECT_EQ(chain.JointObj[2]->name(), "hair2");
    EXPECT_EQ(chain.JointObj[3]->name(), "side");
    EXPECT_TRUE(log().contains("Please proofread. / Array No= 3 / Object Name= side"));
    // No centroid was given. The one filled in is the top of the joints' hierarchy, the same
    // object CentrifugalSet falls back to when it has none.
    EXPECT_EQ(chain.Centroid.get(), &joints[0]->root());
    EXPECT_EQ(chain.CollisionRadius, std::vector<float>(4, 0.02f));
    EXPECT_FLOAT_EQ(chain.collAverage, 0.02f);
    // The request is used up by the reset; a caller who wants the list gathered again has to
    // switch it on again.
    EXPECT_FALSE(chain.ChildAutoSetOn);

    // A root without active children is a chain of one: no segment, and the step turns nothing.
    const auto lone = make_chain("lone", 1);
    auto& one = make_object("one").add_component<SetupProbe>();
    one.RootObj = lone[0];
    one.ChildAutoSetOn = true;
    one.SJDataReset();
    EXPECT_TRUE(log().contains("Child not found"));
    ASSERT_EQ(one.JointObj.size(), 1u);
    EXPECT_EQ(one.addfd, 1.0f);
    // There is one length per joint, and the last has no next joint to measure to. With a single
    // joint that last entry is the whole list, so it is 0.
    EXPECT_EQ(one.TargeLength, std::vector<float>{0.0f});

    auto& none = make_object("none").add_component<SetupProbe>();
    none.ChildAutoSetOn = true;
    none.SJDataReset();
    EXPECT_TRUE(log().contains("Please set it up: RootObj"));
    EXPECT_TRUE(log().contains("or manual setting: JointObj"));
    // With an empty list ready() returns false without a warning, so the step leaves such a chain
    // alone.
    EXPECT_TRUE(none.JointObj.empty());
}

TEST_F(SmoothJointSetup, RadiiAreFittedToTheJointsAndAveraged) {
    const auto joints = make_chain("hair", 4);
    auto& chain = make_object("chain").add_component<SetupProbe>();
    chain.JointObj = refs(joints);
    // Six radii for four joints: the last two are cut before averaging, so (0.1 + 0.3 + 0.2 + 0.4)
    // / 4 = 0.25.
    chain.CollisionRadius = {0.1f, 0.3f, 0.2f, 0.4f, 0.9f, 0.9f};
    chain.SJDataReset();
    EXPECT_EQ(chain.CollisionRadius, (std::vector<float>{0.1f, 0.3f, 0.2f, 0.4f}));
    EXPECT_FLOAT_EQ(chain.collAverage, 0.25f);
    // Missing radii are filled with 0 rather than a copy of the last one, and the zeros count in
    // the average: 0.4 / 4 = 0.1.
    chain.CollisionRadius = {0.4f};
    chain.SJDataReset();
    EXPECT_EQ(chain.CollisionRadius, (std::vector<float>{0.4f, 0, 0, 0}));
    EXPECT_FLOAT_EQ(chain.collAverage, 0.1f);
}

TEST_F(SmoothJointSetup, InitTakesTheRestPoseAndReportsMissingJointsAndTargets) {
    auto joints = make_chain("hair", 3, 0.2f);
    auto& chain = make_object("chain").add_component<SetupProbe>();
    chain.JointObj = refs(joints);
    // The list is now hair0, a hole, hair1, hair2, so hair1 has index 2 and hair2 index 3 in the
    // checks below.
    chain.JointObj.insert(chain.JointObj.begin() + 1, engine::Ref<engine::SceneObject>());
    chain.FixedTarget = {&make_object("target").transform()};
    // Four entries give no joint 7, so this must be reported.
    chain.FixedJointNo = {7};
    chain.AddSpring = {1, 1, 1};
    // Turned before Init, so that a rest pose wrongly stored as no rotation would be 30 degrees
    // off and fail the check on OldAng.
    joints[0]->transform().set_local_rotation(engine::angle_axis(30, {0, 0, 1}));
    chain.Init();
    EXPECT_TRUE(log().contains("Joint Obj not found: 1"));
    EXPECT_TRUE(log().contains("FixedJointNo Range outside"));
    // One over the number of entries, with the hole counted: 1 / 4. WindSet multiplies it by the
    // joint's index, so the last of four joints gets 3 / 4 of the wind.
    EXPECT_FLOAT_EQ(chain.addfd, 0.25f);
    // No length across the hole; the segment from hair1 to hair2 is measured.
    EXPECT_EQ(chain.TargeLength[0], 0.0f);
    EXPECT_NEAR(chain.TargeLength[2], 0.2f, 1e-6f);
    EXPECT_NEAR(engine::angle(chain.OldAng[0], joints[0]->transform().local_rotation()), 0.0f, 1e-3f);
    // frame_pass takes the root's motion as its position minus this one, so a root that hasn't
    // moved since Init gives the springs no push.
    EXPECT_EQ(chain.sptOldPos, joints[0]->transform().position());
}

TEST_F(SmoothJointSetup, ColliderAutoSetGathersGroupsOnceAndDropsDuplicates) {
    engine::SceneObject& body = make_object("body");
    for (const char* part : {"head", "chest"}) {
        engine::SceneObject& g = make_object(part, &body);
        auto& group = g.add_component<SmoothColliderObj>();
        group.SJColliderNumber = 2;
        group.SetSJCollider = true;
        group.ReSetDeta();
    }
    const auto joints = make_chain("hair", 3);
    auto& chain = make_object("chain").add_component<SmoothJoint>();
    chain.JointObj = refs(joints);
    // Two groups of two colliders, gathered twice, make the 8 in the log; dropping the 4 repeats
    // leaves 4 in the list.
    chain.ColliderRootObj = {&body, &body};  // the same groups twice
    chain.ColliderAutoSetOn = true;
    chain.SJDataReset();
    EXPECT_EQ(chain.CollList.size(), 4u);
    EXPECT_EQ(log().count("Duplicate Delete: "), 4u);
    EXPECT_TRUE(log().contains("Duplicate Delete: head_SJCollider_0"));
    EXPECT_TRUE(log().contains("In this ColliderRootObj SmoothColliderObj number: 8 object"));
    EXPECT_TRUE(log().contains("The number of the total. Coll List number: 4 object"));
    EXPECT_FALSE(chain.ColliderAutoSetOn);

    // Gone records are dropped by the next validation.
    engine::destroy_now(chain.CollList[0].get());
    // One record is destroyed and one empty is added, so 5 entries shrink to 3. The auto-set
    // switch is off by now, so the list isn't gathered afresh.
    chain.CollList.push_back({});
    chain.SJDataReset();
    EXPECT_EQ(chain.CollList.size(), 3u);
}

TEST_F(SmoothJointSetup, GroupSJSetFindsNeighboursByTheirFirstJointsName) {
    engine::SceneObject& holder = make_object("chains");
    const auto left = make_chain("L", 3), right = make_chain("R", 3), mine = make_chain("M", 3);
    // Both neighbours sit on the same object, so the object alone can't tell them apart; the first
    // joint of each chain does.
    auto& l = holder.add_component<SmoothJoint>();
    l.JointObj = refs(left);
    auto& r = holder.add_component<SmoothJoint>();
    r.JointObj = refs(right);
    auto& chain = make_object("chain").add_component<SmoothJoint>();
    chain.JointObj = refs(mine);
    chain.SearchSJO = {&holder};
    chain.NexToSJ_0 = left[0];
    chain.NexToSJ_1 = right[0];
    chain.GroupAutoSetOn = true;
    chain.SJDataReset();
    EXPECT_EQ(chain.NexToSJData[0].get(), &l);
    EXPECT_EQ(chain.NexToSJData[1].get(), &r);
    EXPECT_TRUE(log().contains("Please proofread. / Group Target number: 2"));
    EXPECT_TRUE(log().contains("1 / Get SmoothJoint.JointObj.name = R0"));

    // Only the second name set: its chain is the one neighbour, in entry 0.
    chain.NexToSJ_0 = {};
    chain.GroupAutoSetOn = true;
    chain.SJDataReset();
    // GroupSet reads only entry 0 when either neighbour is missing. A lone neighbour left in entry
    // 1 would exert no group force at all.
    EXPECT_EQ(chain.NexToSJData[0].get(), &r);
    EXPECT_EQ(chain.NexToSJData[1].get(), nullptr);

    chain.SearchSJO.clear();
    chain.NexToSJ_1 = {};
    chain.GroupAutoSetOn = true;
    chain.SJDataReset();
    EXPECT_TRUE(log().contains("Please set it up: Search SJO"));
    EXPECT_TRUE(log().contains("One of Root Obj is needed: NexToSJ_0 or NexToSJ_1"));
}

TEST_F(SmoothJointSetup, AChainIsSetUpFromAPrefabFile) {
    // SpringHardness 2 is out of range on purpose, and FixedJointNo is left out although a target
    // is given; set-up has to deal with both.
    const auto file = nlohmann::json::parse(R"({
        "name": "ribbon", "children": [
          {"name": "body", "children": [{"name": "ball", "position": [0, -0.3, 0.05], "components": [
            {"type": "SmoothColliderObj", "Radius": [0.05]}]}]},
          {"name": "r0", "children": [{"name": "r1", "position": [0, -0.1, 0], "children": [
            {"name": "r2", "position": [0, -0.1, 0]}]}],
           "components": [{"type": "SmoothJoint", "RootObj": "@ribbon/r0", "ChildAutoSetOn": true,
                           "RadiusAllOn": true, "CollisionRadiusAll": 0.01,
                           "ColliderRootObj": ["@ribbon/body"], "ColliderAutoSetOn": true,
                           "AddSpring": [0.5, 0.5, 0.5], "IKRangeOn": [true], "FixedTarget": ["@ribbon/body"],
                           "WindOn": true, "Wind": [0.01, 0, 0], "SpringHardness": 2}]}]})");
    engine::ObjectFileRead read = engine::read_object(file, "ribbon.prefab.json");
    ASSERT_EQ(read.problems, 0);
    engine::SceneObject& ribbon = engine::active_scene().adopt(std::move(read.roots.at(0)));
    // No reset is called by the test: the chain has to be set up by the time this step ends.
    step();
    auto* chain = ribbon.find("r0")->get_component<SmoothJoint>();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->JointObj.size(), 3u);
    EXPECT_EQ(chain->JointObj[2]->name(), "r2");
    EXPECT_EQ(chain->CollisionRadius, std::vector<float>(3, 0.01f));
    EXPECT_EQ(chain->SpringHardness, 1.0f);
    EXPECT_TRUE(log().contains("SpringHardness Range: 0 ~ 1"));
    // The list is filled to match the single target. Joint number 0 holds nothing: VectorIKSet
    // clears the entry for joint 0, and IKAveragePosSet skips it.
    EXPECT_EQ(chain->FixedJointNo, std::vector<int>{0});
    EXPECT_TRUE(chain->IKRangeOn.at(0));
    // The group made its sphere from its stored radius when it woke.
    ASSERT_EQ(chain->CollList.size(), 1u);
    EXPECT_EQ(chain->CollList[0]->ThisRadius, 0.05f);
}

}  // namespace
