// The room's cameras: the rig's pinch between its nearest and farthest, and a scene camera chosen on
// the room screen, switched behind the fade with the day's clock and the scripts paused, then the room
// camera back the same way.

#include <gtest/gtest.h>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "life/ManagerCtrl.h"
#include "life/schedule.h"
#include "room_ui/CamRootControl.h"
#include "room_ui/CharacterCameraCtrl.h"
#include "room_ui/MaskManager.h"
#include "room_ui/SwitchOpenSceneCamera.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

using RoomCameras = RoomSceneTest;

// Overshoots both limits to check the clamps. A smaller local z is nearer, and 0.4 for 400 pixels
// means 0.001 units per pixel.
TEST_F(RoomCameras, APinchMovesTheCameraNearerOrFartherWithinItsLimits) {
    CamRootControl* rig = CamRootControl::_instance.get();
    ASSERT_NE(rig, nullptr);
    auto distance = [&] { return rig->m_cam->transform().local_position().z; };
    // Finger 0 stays at x = 100 and finger 1 shares its y, so the distance between them is exactly
    // apart. Both touches are queued before the step, so one frame sees the pair.
    auto fingers = [&](float apart, engine::TouchPhase phase) {
        engine::input().queue_touch(0, {100, 300}, phase);
        engine::input().queue_touch(1, {100 + apart, 300}, phase);
        step();
    };
    const float start = distance();
    fingers(100, engine::TouchPhase::began);
    fingers(200, engine::TouchPhase::moved);  // the first sample only measures
    EXPECT_FLOAT_EQ(distance(), start);
    fingers(600, engine::TouchPhase::moved);  // spread by 400 pixels: 0.4 nearer
    EXPECT_NEAR(distance(), start - 0.4f, 1e-4f);
    // 3400 pixels more ask for 3.4 units; the clamp stops the camera at the near limit.
    fingers(4000, engine::TouchPhase::moved);
    EXPECT_FLOAT_EQ(distance(), CamRootControl::kNearest);
    // Spreads the fingers further while the camera is already at the near limit, to give the
    // closing pinch its full length.
    fingers(9000, engine::TouchPhase::moved);
    fingers(1, engine::TouchPhase::moved);  // pinched in by 9000 pixels
    EXPECT_FLOAT_EQ(distance(), CamRootControl::kFarthest);
}

// Follows one switch to the bed camera and back, checking the clock, the pause flag, the fade and
// the photo camera along the way. The clock and the scripts stop as soon as the switch is asked
// for, while the camera itself changes about a second later, once the mask is dark.
TEST_F(RoomCameras, ASceneCameraComesBehindTheFadeWithTheDayPausedAndTheRoomCameraReturns) {
    // The day's clock is built by hand and has to be running first, or finding it stopped later
    // would prove nothing.
    engine::SceneObject& day_object = make_object("ManagerCtrl");
    schedule& day_engine = day_object.add_component<schedule>();
    ManagerCtrl& day = day_object.add_component<ManagerCtrl>();
    day.m_schedule = engine::Ref<schedule>(&day_engine);
    step();
    day.StartGame();
    step();
    ASSERT_TRUE(day_engine.is_invoking("time_update"));
    CharacterCameraCtrl* photo = CharacterCameraCtrl::_instance.get();
    ASSERT_NE(photo, nullptr);
    // Kept from before the switch, to compare with after the return.
    engine::Camera* room_camera = photo->m_PhotoCamera.get();
    engine::SceneObject* bed = find_any("scene_cameras/bed_camera");
    ASSERT_NE(bed, nullptr);
    auto* panel = find_any("ui_root/room_screen/gui/BottomRight/bt_SwitchCamera")
                      ->get_component<SwitchOpenSceneCamera>();
    ASSERT_NE(panel, nullptr);
    MaskManager* mask = MaskManager::_instance.get();
    ASSERT_NE(mask, nullptr);

    panel->click(find_any("ui_root/room_screen/gui/BottomRight/bt_SwitchCamera/fold/bed_camera"));
    step();
    // The clicked button lies under this object, so the switch has to finish while its own panel
    // is inactive in the scene.
    find_any("ui_root/room_screen/gui")->set_active(false);  // a page covers the room meanwhile
    EXPECT_FALSE(day_engine.is_invoking("time_update")) << "the day's clock waits";
    EXPECT_TRUE(sys::_instance->m_pause) << "and so do the scripts";
    advance_seconds(0.9);
    EXPECT_FALSE(bed->active_self()) << "still behind the fade";
    EXPECT_GT(mask->m_alpha.x, 0.8f);
    advance_seconds(0.2);
    EXPECT_TRUE(bed->active_self());
    EXPECT_EQ(photo->m_PhotoCamera.get(), bed->find("Camera")->get_component<engine::Camera>());
    // The waits since the click now add up to 2.2 s, enough for the fade to go dark and clear
    // again.
    advance_seconds(1.1);
    EXPECT_FALSE(mask->m_gui->active_self()) << "the new view is not held black: the fade clears at once";

    panel->click(find_any("ui_root/room_screen/gui/BottomRight/bt_SwitchCamera/fold/MainCamera"));
    step();
    // The clock and the scripts resume right after the click back, before the scene camera has
    // gone.
    EXPECT_TRUE(day_engine.is_invoking("time_update"));
    EXPECT_FALSE(sys::_instance->m_pause);
    advance_seconds(1.1);
    EXPECT_FALSE(bed->active_self()) << "the scene camera goes, behind the fade";
    EXPECT_EQ(photo->m_PhotoCamera.get(), room_camera);
    advance_seconds(2);
    EXPECT_FALSE(mask->m_gui->active_self());
}

// A chapter's scene shows through the chapter camera; switching to a camera the set does not have
// brings the room's own back, as the photo camera too.
TEST_F(RoomCameras, AStoryLeavesTheChapterCameraForTheRoomsOwn) {
    CharacterCameraCtrl* photo = CharacterCameraCtrl::_instance.get();
    ASSERT_NE(photo, nullptr);
    engine::Camera* room_camera = photo->m_PhotoCamera.get();
    engine::SceneObject* chapter = find_any("scene_cameras/chapter_camera");
    ASSERT_NE(chapter, nullptr);
    cmessage_center::post("Open_Chapter_Camera");
    // Two steps are enough for the whole change here, with no wait for a fade.
    step(2);
    EXPECT_TRUE(chapter->active_self());
    EXPECT_EQ(photo->m_PhotoCamera.get(), chapter->find("Camera")->get_component<engine::Camera>());
    auto back = std::make_shared<s_message>("Switching_Scene_Camera");
    back->m_string = {"room"};
    cmessage_center::post(std::move(back));
    step(2);
    EXPECT_FALSE(chapter->active_self());
    EXPECT_EQ(photo->m_PhotoCamera.get(), room_camera);
}

// Each move runs twice to show that it starts from a fixed place: adding to the current position
// would carry the second run farther. The check against 0.1 makes sure the preset moves the camera
// at all, as otherwise the comparison after it would hold even for a preset that does nothing.
TEST_F(RoomCameras, ThePhotoCamerasPresetsReturnToItsDefaultHoweverOftenTheyRun) {
    CharacterCameraCtrl* photo = CharacterCameraCtrl::_instance.get();
    ASSERT_NE(photo, nullptr);
    const engine::Vec3 home = photo->m_cam->transform().local_position();
    photo->MoveCamForMakeup();
    const engine::Vec3 close = photo->m_cam->transform().local_position();
    EXPECT_GT(glm::length(close - home), 0.1f);
    photo->MoveCamForMakeup();
    EXPECT_LT(glm::length(photo->m_cam->transform().local_position() - close), 1e-5f) << "no drift";
    photo->resetCam();
    photo->resetCam();
    EXPECT_LT(glm::length(photo->m_cam->transform().local_position() - home), 1e-5f);
}

}  // namespace
}  // namespace room_ui::testing
