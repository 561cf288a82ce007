// The room camera's drag tilt, in the room as the game registers it: the rig's holder carries the
// tilt, its camera child turns a few degrees under a drag and eases back, while the holder keeps the
// place and turn the rig's own views give it.

#include <gtest/gtest.h>

#include "app/registration.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_test_fixture.h"

namespace {

class RoomCameraTilt : public engine::testing::UITest {
  protected:
    void SetUp() override {
        app::register_game();
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        ASSERT_TRUE(engine::load_scene("roomyj"));
        step();
        holder = engine::find_object("camera_root/Main Camera");
        camera = engine::find_object("camera_root/Main Camera/Camera");
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    [[nodiscard]] float camera_yaw() const {
        return engine::delta_angle(0, camera->transform().local_euler_angles().y);
    }

    engine::SceneObject* holder = nullptr;
    engine::SceneObject* camera = nullptr;
};

TEST_F(RoomCameraTilt, ADragTiltsTheRoomCameraUpToFiveDegreesAndItEasesBack) {
    EXPECT_EQ(engine::Camera::main(), camera->get_component<engine::Camera>()) << "the room's main camera";
    const engine::Quat holder_turn = holder->transform().local_rotation();
    engine::input().queue_mouse_move({300, 700});
    engine::input().queue_mouse_button(0, true);
    step();
    engine::input().queue_mouse_move({340, 700});  // 40 px: 2 degrees
    step();
    EXPECT_NEAR(camera_yaw(), 2, 0.05f);
    engine::input().queue_mouse_move({700, 700});  // far more: no more than 5
    step();
    EXPECT_NEAR(camera_yaw(), 5, 0.05f);
    engine::input().queue_mouse_button(0, false);
    step();
    for (int i = 0; i < 600; ++i) step();
    EXPECT_NEAR(camera_yaw(), 0, 0.1f) << "back at rest once released";
    EXPECT_EQ(holder->transform().local_rotation(), holder_turn) << "the tilt is the camera's own";
}

}  // namespace
