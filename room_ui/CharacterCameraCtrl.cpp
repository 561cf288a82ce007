/*
 * Places the camera holder from a default recorded in awake, and can store and restore this
 * object's own position. resetCam and the makeup close-up move only the holder, while
 * moveCamForTarot moves this object as well.
 */
#include "room_ui/CharacterCameraCtrl.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// How far the makeup close-up steps in from the default place, and the angle both look from.
constexpr engine::Vec3 kMakeupStep{-0.055f, 0.06f, -0.504f};
constexpr engine::Vec3 kFaceAngles{17.02219f, -175.5533f, 0};

}  // namespace

void CharacterCameraCtrl::describe(engine::Fields& f) {
    f.add("m_PhotoCamera", &CharacterCameraCtrl::m_PhotoCamera);
    f.add("m_cam", &CharacterCameraCtrl::m_cam);
    f.add("ResetPos", &CharacterCameraCtrl::ResetPos);
}

void CharacterCameraCtrl::describe_methods(engine::Methods& m) {
    m.add("SetCameraPos", &CharacterCameraCtrl::SetCameraPos);
    m.add("ReSetCameraPos", &CharacterCameraCtrl::ReSetCameraPos);
    m.add("resetCam", &CharacterCameraCtrl::resetCam);
    m.add("MoveCamForMakeup", &CharacterCameraCtrl::MoveCamForMakeup);
    m.add("moveCamForTarot", &CharacterCameraCtrl::moveCamForTarot);
}

void CharacterCameraCtrl::awake() {
    (void)claim_instance();
    // Kept apart because m_PhotoCamera can be replaced later, while room_camera must go on
    // returning the scene's own.
    m_room_camera = m_PhotoCamera;
    if (m_cam) m_holder_default = m_cam->transform().local_position();
}

void CharacterCameraCtrl::on_destroy() {
    if (release_instance()) stop_all_tasks();
}

void CharacterCameraCtrl::SetCameraPos() {
    ResetPos = transform().local_position();
}

// Restores the position only, not the angles; call SetCameraPos first to choose the place.
void CharacterCameraCtrl::ReSetCameraPos() {
    transform().set_local_position(ResetPos);
}

void CharacterCameraCtrl::resetCam() {
    if (!m_cam) return;
    m_cam->transform().set_local_position(m_holder_default);
    m_cam->transform().set_euler_angles(kFaceAngles);
}

void CharacterCameraCtrl::MoveCamForMakeup() {
    if (!m_cam) return;
    // Added to the stored default, not to the current place: a default of (0, 0, 1) gives (-0.055,
    // 0.06, 0.496) on each call.
    m_cam->transform().set_local_position(m_holder_default + kMakeupStep);
    m_cam->transform().set_euler_angles(kFaceAngles);
}

// resetCam does not undo the move of this object; a caller that needs the old place back can call
// SetCameraPos before and ReSetCameraPos after.
void CharacterCameraCtrl::moveCamForTarot() {
    transform().set_local_position({0, 1.462f, 0.001f});
    transform().set_euler_angles({0, 0, 0});
    m_angle = {0, 0, 0};
    if (!m_cam) return;
    m_cam->transform().set_local_position({0, 0, 1.15f});
    m_cam->transform().set_euler_angles({21.86f, 180, 0});
}
