#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "springs/bone_math.h"

namespace {

using engine::Quat;
using engine::Vec3;

class BoneMath : public engine::testing::EngineTest {};

TEST_F(BoneMath, PosRotSetIsTheTurnBetweenTheDirectionsInTheNodesAxes) {
    engine::SceneObject& node = make_object("node");
    node.transform().set_local_rotation(engine::angle_axis(90, {0, 1, 0}));  // its forward is world +x
    // A turn about its own x axis has no z component, so its w is set to 1: 45 degrees come out as
    // 2 atan(sin 22.5) = 41.88.
    const Vec3 e = bones::pos_rot_set({0, 0, 0}, {1, 1, 0}, {1, 0, 0}, node.transform());
    EXPECT_NEAR(engine::delta_angle(0, e.x), -41.882f, 1e-3f);
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    // A turn about its own z axis keeps its w, and so its size.
    const Vec3 roll = bones::pos_rot_set({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, node.transform());
    EXPECT_NEAR(engine::angle(engine::quat_from_euler(roll), engine::angle_axis(90, {0, 0, 1})), 0.0f, 1e-2f);
    // No direction, no turn.
    EXPECT_EQ(bones::pos_rot_set({1, 1, 1}, {1, 1, 1}, {0, 1, 0}, node.transform()), Vec3(0.0f));
}

TEST_F(BoneMath, FixingSetClampsEachLimitedAxisAroundTheBase) {
    const bones::AngleLimits y_30{false, true, false, {0, -30, 0}, {0, 30, 0}};
    struct Case {
        float base_y, turn_y, expected_y;
    };
    const Case cases[] = {
        {0, 20, 20}, {0, 50, 30}, {0, 330, 330}, {0, 300, 330}, {350, 20, 20}, {350, 60, 20}, {10, 200, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base_y << " " << c.turn_y);
        const Quat q = bones::fixing_set(engine::quat_from_euler({0, c.turn_y, 0}),
                                         engine::quat_from_euler({0, c.base_y, 0}), y_30);
        EXPECT_NEAR(engine::delta_angle(engine::euler_from_quat(q).y, c.expected_y), 0.0f, 1e-3f);
    }
    const Quat free = engine::quat_from_euler({12, 34, 56});
    EXPECT_EQ(bones::fixing_set(free, engine::quat_identity, {}), free);
    // With both limits at 0 a fixed axis keeps the base angle exactly; the others are left.
    const Quat held = bones::fixing_set(engine::quat_from_euler({25, 40, 0}), engine::quat_identity,
                                        {true, false, false, {}, {}});
    EXPECT_NEAR(engine::euler_from_quat(held).x, 0.0f, 1e-3f);
    EXPECT_NEAR(engine::euler_from_quat(held).y, 40.0f, 1e-3f);
}

TEST_F(BoneMath, APoseOffsetGivesThePoseBeforeItsOwnTurn) {
    bones::PoseOffset offset;
    const Quat animated = engine::angle_axis(20, {1, 0, 0});
    EXPECT_EQ(offset.frame_pose(animated), animated);
    const Quat turned = animated * engine::angle_axis(10, {0, 1, 0});
    offset.wrote(animated, turned);
    EXPECT_EQ(offset.frame_pose(turned), animated);  // nothing reposed it
    const Quat reposed = engine::angle_axis(25, {1, 0, 0});
    EXPECT_EQ(offset.frame_pose(reposed), reposed);
}

}  // namespace
