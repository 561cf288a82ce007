// The room camera rig's reset: the room's default view, or in a scene that asks for it (the dress-up
// scene) the view the scene opened with, after the makeup close-up.

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "room_ui/CamRootControl.h"

namespace {

class CameraRig : public engine::testing::EngineTest {
  protected:
    CamRootControl& make_rig(bool reset_to_opening) {
        engine::SceneObject& root = make_object("cam_root");
        root.transform().set_local_position({0, 1.06f, 0});
        root.transform().set_local_euler_angles({-2, 0, 0});
        engine::SceneObject& holder = make_object("holder", &root);
        holder.transform().set_local_position({0, 0, 1.55f});
        holder.transform().set_local_euler_angles({2, 180, 0});
        auto& rig = root.add_component<CamRootControl>();
        rig.m_cam = holder.ref();
        rig.m_resetToOpening = reset_to_opening;
        rig.awake();
        return rig;
    }
};

TEST_F(CameraRig, AfterTheCloseUpTheResetGoesToTheRoomsViewOrBackToTheOpeningOne) {
    CamRootControl& dress_up = make_rig(true);
    dress_up.MoveCamForMakeup();
    dress_up.resetCam();
    EXPECT_EQ(dress_up.transform().local_position(), engine::Vec3(0, 1.06f, 0));
    EXPECT_NEAR(dress_up.m_cam->transform().local_position().z, 1.55f, 1e-5f);
    EXPECT_NEAR(dress_up.transform().local_euler_angles().x, 358, 1e-3f);  // -2 degrees

    restart_run();
    CamRootControl& room = make_rig(false);
    room.MoveCamForMakeup();
    room.resetCam();
    EXPECT_NEAR(room.m_cam->transform().local_position().z, 0.821f, 1e-5f);
}

}  // namespace
