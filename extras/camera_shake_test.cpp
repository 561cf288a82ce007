// The camera shake on "shake_cam" and the slow-motion recovery of the game speed.

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/camera_shake.h"

namespace {

class CameraShake : public test_hub::HubTest {
  protected:
    CameraShake() {
        cam = &make_object("camera");
        cam->transform().set_position({0, 1, -5});
        shaker = &make_object("effects").add_component<effect_test>();
        shaker->m_cam = cam->ref();
        step();
    }
    float distance_from_rest() const {
        return glm::length(cam->transform().position() - engine::Vec3{0, 1, -5});
    }

    engine::SceneObject* cam = nullptr;
    effect_test* shaker = nullptr;
};

TEST_F(CameraShake, ShakesWithinTheAmplitudeUntilItRunsOut) {
    sys::shake_cam(1);
    delivered();  // the shaker hears it and shakes in the same frame
    EXPECT_NEAR(shaker->m_shake, 1 - 0.02f * 3, 1e-4);
    EXPECT_GT(distance_from_rest(), 0);
    float biggest = 0;
    for (int i = 0; i < 20; ++i) {
        step();
        biggest = std::max(biggest, distance_from_rest());
    }
    EXPECT_LE(biggest, std::sqrt(3.0f));
    EXPECT_LE(shaker->m_shake, 0);  // gone after a third of a second
    const engine::Vec3 left_at = cam->transform().position();
    step();
    EXPECT_EQ(cam->transform().position(), left_at);  // not put back
}

TEST_F(CameraShake, ANewAmountReplacesTheShakeAndZeroEndsIt) {
    for (float amount : {0.5f, 0.0f, -1.0f}) {
        SCOPED_TRACE(amount);
        auto request = std::make_shared<s_message>("shake_cam");
        request->m_floats.push_back(amount);
        shaker->message(request);
        EXPECT_EQ(shaker->m_shake, amount);
        EXPECT_TRUE(request->m_remove);
    }
    const engine::Vec3 before = cam->transform().position();
    step();
    EXPECT_EQ(cam->transform().position(), before);
}

TEST_F(CameraShake, SlowMotionRecoversFasterTheSlowerItIs) {
    sys& hub = make_hub();
    hub.m_game_speed = 0.5f;
    step();
    // 0.5 grows by dt / 0.5 each frame: 0.02 of real time at the scale the frame had.
    EXPECT_GT(hub.m_game_speed, 0.5f);
    advance_seconds(1);
    EXPECT_FLOAT_EQ(hub.m_game_speed, 1);
    EXPECT_FLOAT_EQ(time().time_scale(), 1);

    shaker->m_speed = 1.5f;  // at full speed the time scale is the base one (the hub writes its own later)
    shaker->update();
    EXPECT_FLOAT_EQ(time().time_scale(), 1.5f);

    hub.m_game_speed = 0;  // stopped: back at once
    step();
    EXPECT_FLOAT_EQ(hub.m_game_speed, 1);
}

TEST_F(CameraShake, LeavesTheBusWhenDestroyed) {
    engine::destroy(&shaker->object());
    step();
    sys::shake_cam(1);
    delivered();
    EXPECT_EQ(cam->transform().position(), (engine::Vec3{0, 1, -5}));
}

}  // namespace
