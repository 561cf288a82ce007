#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "springs/TargetLookSet.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;

// A pure turn about y as the rig makes it: the turn's w is set to 1 when its z is 0, which shortens
// a turn of a degrees to 2 atan(sin(a / 2)).
float as_turned(float degrees) {
    return 2 * std::atan(std::sin(degrees * engine::deg2rad / 2)) * engine::rad2deg;
}

class TargetLookSetTest : public spring_test::SpringTest {
  protected:
    // A character facing +z with a head at 1.5 whose rest facing is marked 0.2 ahead of it (in the
    // character, not in the head: nothing but the rig turns the head, and no clip poses it).
    TargetLookSet& rig() {
        girl = &make_object("girl");
        head = &make_object("Head", girl);
        head->transform().set_local_position({0, 1.5f, 0});
        engine::SceneObject& ahead = make_object("ahead", girl);
        ahead.transform().set_local_position({0, 1.5f, 0.2f});
        ball = &make_object("ball");
        engine::SceneObject& holder = make_object("look");
        holder.set_active(false);
        auto& look = holder.add_component<TargetLookSet>();
        look.RootObj = girl;
        look.CenterObj = head;
        look.CenterObjGol = &ahead;
        look.OperationObj = {head};
        look.LookTargetObj = ball;
        holder.set_active(true);
        return look;
    }
    // Puts the ball on a circle around the head, `degrees` to the right of straight ahead.
    void ball_at(float degrees) {
        const float r = degrees * engine::deg2rad;
        ball->transform().set_position({2 * std::sin(r), 1.5f, 2 * std::cos(r)});
    }
    [[nodiscard]] float yaw() const {
        return engine::delta_angle(0, head->transform().local_euler_angles().y);
    }

    engine::SceneObject* girl = nullptr;
    engine::SceneObject* head = nullptr;
    engine::SceneObject* ball = nullptr;
};

TEST_F(TargetLookSetTest, TheHeadTurnsTowardTheTargetOverTheBlendAndBackWhenLetGo) {
    auto& look = rig();
    ball_at(45);
    step(20);
    EXPECT_GT(yaw(), 1.0f);
    EXPECT_LT(yaw(), 30.0f);
    step(200);
    EXPECT_NEAR(yaw(), as_turned(45), 0.1f);
    step(100);
    EXPECT_NEAR(yaw(), as_turned(45), 0.1f);  // and stays there

    look.TargetLook = false;
    step(10);
    EXPECT_LT(yaw(), as_turned(45) - 1);
    EXPECT_GT(yaw(), 30.0f);  // easing back, a share each frame
    step(600);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);
}

TEST_F(TargetLookSetTest, FreeRollTurnsAtOnceAndLimitsHoldTheTurn) {
    struct Case {
        float target, expected;
    };
    const Case cases[] = {{20, as_turned(20)}, {50, 30}, {-50, -30}, {-20, -as_turned(20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        restart_run();
        auto& look = rig();
        look.FreeRoll = true;
        look.FixY = true;
        look.MiniRange = {0, -30, 0};
        look.MaxRange = {0, 30, 0};
        ball_at(c.target);
        step(1);
        EXPECT_NEAR(yaw(), c.expected, 0.5f);
    }
}

TEST_F(TargetLookSetTest, ATargetBehindIsHeldOrLetGo) {
    auto turn_after = [this](std::initializer_list<float> path, bool reset) {
        restart_run();
        auto& look = rig();
        look.FreeRoll = true;
        look.ResetRoll = reset;
        for (float at : path) {
            ball_at(at);
            step(1);
        }
        return yaw();
    };
    EXPECT_NEAR(turn_after({100, 119}, false), as_turned(119), 0.1f);  // still in front
    EXPECT_NEAR(turn_after({100, 150}, false), as_turned(100), 0.1f);  // behind: the last turn is held
    EXPECT_NEAR(turn_after({100, 150}, true), 0.0f, 0.1f);             // or the head goes back to rest
    // Behind, passing from the right side of the character to its left lets go too.
    EXPECT_NEAR(turn_after({100, 150, 170}, false), as_turned(100), 0.1f);
    EXPECT_NEAR(turn_after({100, 150, -150}, false), 0.0f, 0.1f);
}

TEST_F(TargetLookSetTest, AddRollTakesAShareOfTheSignedTurn) {
    auto& look = rig();
    look.FreeRoll = true;
    look.AddRoll = 0.5f;
    ball_at(-10);
    step(1);
    EXPECT_NEAR(yaw(), -as_turned(10) / 2, 0.05f);
    look.AddRoll = 0;
    step(1);
    EXPECT_NEAR(yaw(), 0.0f, 0.1f);
}

}  // namespace
