// The look-at solver: the head turns toward its target after the clip posed it, as far as its limit and
// its weight allow, and the eyes follow on from the turned head.

#include "engine/anim/look_at_ik.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Degrees between where a bone faces and the direction to a point, and its yaw.
float off_by(const Transform& bone, Vec3 point) {
    const Vec3 f = bone.forward(), to = normalize(point - bone.position());
    return std::acos(std::clamp(dot(f, to), -1.0f, 1.0f)) * rad2deg;
}
float yaw(const Transform& bone) {
    const Vec3 f = bone.forward();
    return std::atan2(f.x, f.z) * rad2deg;
}

class LookAtIKTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& body = make_object("body");
        SceneObject& head = body.create_child("head");
        head.transform().set_local_position({0, 1.6f, 0});
        SceneObject& eye = head.create_child("eye");
        eye.transform().set_local_position({0.03f, 0.05f, 0.08f});
        target = &make_object("target").transform();
        ik = &body.add_component<LookAtIK>();
        ik->head = Ref<Transform>(&head.transform());
        ik->eyes = {Ref<Transform>(&eye.transform())};
        ik->target = Ref<Transform>(target);
        ik->eyes_weight = 0;
    }
    Transform& head() { return find("body/head")->transform(); }
    // A point at this yaw in front of the head, two metres away.
    Vec3 at_yaw(float degrees) {
        return head().position() +
               rotate(glm::angleAxis(glm::radians(degrees), vec3_up), vec3_forward) * 2.0f;
    }

    Transform* target = nullptr;
    LookAtIK* ik = nullptr;
};

TEST_F(LookAtIKTest, TheHeadTurnsTowardTheTargetWithinItsLimit) {
    struct Case {
        float target_yaw, head_weight, expected_yaw;
    };
    const Case cases[] = {
        {40, 1, 40},                     // within the 70 degree limit: faces it
        {120, 1, 70},                    // beyond: stops at the limit
        {-120, 1, -70}, {40, 0.5f, 20},  // half the weight, half the turn
        {40, 0, 0},                      // no weight: the animated pose
    };
    for (const Case& c : cases) {
        head().set_local_rotation(quat_identity);  // what a clip would write each frame
        target->set_position(at_yaw(c.target_yaw));
        ik->head_weight = c.head_weight;
        step();
        EXPECT_NEAR(yaw(head()), c.expected_yaw, 0.05f) << c.target_yaw << " at weight " << c.head_weight;
    }
}

TEST_F(LookAtIKTest, ItTurnsWhateverPoseTheClipLeftAndTheEyesFollowOn) {
    // A clip holds the head turned 30 degrees to the left each frame; the target is 20 to the right.
    auto clip = std::make_shared<AnimationClip>("look_left");
    const Quat left = glm::angleAxis(glm::radians(-30.0f), vec3_up);
    clip->add_rotation({"head", QuaternionCurve({{0, left}, {1, left}}, Interpolation::linear)});
    clip->set_wrap_mode(WrapMode::Loop);
    auto& player = find("body")->add_component<Animation>();
    player.add_clip(clip);
    target->set_position(at_yaw(20));
    ik->head_limit = 40;  // 50 degrees away: the head gets 40 of them
    ik->eyes_weight = 1;
    ik->eyes_limit = 30;
    step(3);
    EXPECT_NEAR(yaw(head()), 10.0f, 0.05f);
    // The eye sits off the head's centre, so it turns the rest of the way from where it is.
    const Transform& eye = find("body/head/eye")->transform();
    EXPECT_NEAR(off_by(eye, target->position()), 0.0f, 0.05f);

    ik->weight = 0;
    step();
    EXPECT_NEAR(yaw(head()), -30.0f, 0.05f);
}

TEST(LimitedTurn, DegenerateDirections) {
    EXPECT_EQ(limited_turn(Vec3(0), vec3_forward, 90, 1), quat_identity);
    EXPECT_EQ(limited_turn(vec3_forward, vec3_forward * 3.0f, 90, 1), quat_identity);
    // Straight behind still turns (about some axis square to the facing), by the limit.
    const Quat q = limited_turn(vec3_forward, -vec3_forward, 60, 1);
    EXPECT_NEAR(std::acos(std::clamp(dot(rotate(q, vec3_forward), vec3_forward), -1.0f, 1.0f)) * rad2deg,
                60.0f, 0.01f);
}

}  // namespace
}  // namespace engine
