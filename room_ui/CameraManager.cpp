/*
 * Switches the view between the picker's cameras and the room's photo camera by activating one
 * object and deactivating the others. RoomCameraCtrl turns button names into CameraManager tasks;
 * each task fades in the mask, waits a second, swaps the cameras and fades out. The photo camera
 * is reached through CharacterCameraCtrl at the moment of the swap, so it is whichever one is
 * current then.
 */
#include "room_ui/CameraManager.h"

#include "core/cmessage_center.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "room_ui/CharacterCameraCtrl.h"
#include "room_ui/MaskManager.h"
#include "room_ui/TrainMainPage.h"

namespace {

// Without a mask the switch still takes place after the same wait, just uncovered.
void fade_in() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskIn();
}

void fade_out() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskOut();
}

engine::SceneObject* photo_camera_object() {
    CharacterCameraCtrl* rig = CharacterCameraCtrl::_instance.get();
    return rig && rig->m_PhotoCamera ? &rig->m_PhotoCamera->object() : nullptr;
}

}  // namespace

void CameraManager::awake() {
    m_Cameras.clear();
    // Order matters: SelectCamera falls back to the first entry.
    for (const auto& child : object().children()) m_Cameras.push_back(child->ref());
}

// The name is taken by value because the task outlives the call: OnClick passes a reference to the
// button's own name, which might not last through the wait.
engine::Task CameraManager::SelectCamera(std::string name) {
    fade_in();
    co_await engine::wait_seconds(1);
    if (engine::SceneObject* photo = photo_camera_object()) photo->set_active(false);
    engine::SceneObject* chosen = nullptr;
    for (const auto& c : m_Cameras) {
        if (!c) continue;
        c->set_active(false);
        // When several children share the name, the first one wins.
        if (!chosen && c->name() == name) chosen = c.get();
    }
    if (!chosen && !m_Cameras.empty()) chosen = m_Cameras.front().get();
    if (chosen) chosen->set_active(true);
    fade_out();
}

engine::Task CameraManager::SelectMainCamera() {
    fade_in();
    co_await engine::wait_seconds(1);
    for (const auto& c : m_Cameras) {
        if (c) c->set_active(false);
    }
    if (engine::SceneObject* photo = photo_camera_object()) photo->set_active(true);
    fade_out();
}

void RoomCameraCtrl::describe(engine::Fields& f) {
    f.add("m_gui", &RoomCameraCtrl::m_gui);
    f.add("camera", &RoomCameraCtrl::camera);
    f.add("mainCa_Pos", &RoomCameraCtrl::mainCa_Pos);
}

void RoomCameraCtrl::describe_methods(engine::Methods& m) {
    m.add("OnClick", &RoomCameraCtrl::OnClick);
}

void RoomCameraCtrl::awake() {
    (void)claim_instance();
}

void RoomCameraCtrl::start() {
    value = 28;
    if (camera) {
        engine::SceneObject* c = camera->object().find("main_cam");
        main_cam = c ? c->ref() : engine::Ref<engine::SceneObject>();
    }
    cmessage_center::join(this);
}

void RoomCameraCtrl::on_destroy() {
    if (release_instance()) cmessage_center::leave(this);
}

void RoomCameraCtrl::OnClick(engine::SceneObject* button) {
    if (!button) return;
    TrainMainPage* page = TrainMainPage::_instance.get();
    const std::string& name = button->name();
    // This choice leaves the picker page open; the other buttons, "close" included, hide it and
    // bring back the main page.
    if (name == "main_cam") {
        if (camera) (void)start_task(camera->SelectMainCamera());
        return;
    }
    if (page && page->m_gui) page->m_gui->set_active(true);
    if (m_gui) m_gui->set_active(false);
    if (name != "close" && camera) (void)start_task(camera->SelectCamera(name));
}

engine::SceneObject* RoomCameraCtrl::OpenGUI(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    if (m_gui) m_gui->set_active(true);
    if (mainCa_Pos && main_cam) {
        const engine::Vec3 at = main_cam->transform().local_position();
        // Seen from above: scene x and z become map x and y, both negated, and height is dropped.
        // With value 28, a camera at x 1.5, z -2 puts the marker at (-42, 56).
        mainCa_Pos->transform().set_local_position({-value * at.x, -value * at.z, 0});
    }
    return m_gui.get();
}
