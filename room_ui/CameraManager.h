#pragma once
// CameraManager: a camera picker's cameras (its direct children); each switch hides behind the fade.
// RoomCameraCtrl is its page: buttons named after the cameras, "main_cam" for the room camera, and a
// marker that shows the main camera's spot on a small map of the room.

#include <string>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class CameraManager : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CameraManager";

    std::vector<engine::Ref<engine::SceneObject>> m_Cameras;  // the direct children, in child order

    // Tasks the caller starts: the camera of that name (the first when none has it), or the room's.
    engine::Task SelectCamera(std::string name);
    engine::Task SelectMainCamera();

    void awake() override;
};

class RoomCameraCtrl : public engine::Behaviour,
                       public IMessage,
                       public scene_singleton<RoomCameraCtrl, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "RoomCameraCtrl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;  // the picker page
    engine::Ref<CameraManager> camera;
    engine::Ref<engine::SceneObject> m_callTarget;  // the screen that opened the page
    engine::Ref<engine::SceneObject> main_cam;      // the manager's child "main_cam"
    engine::Ref<engine::SceneObject> mainCa_Pos;    // the marker on the map
    float value = 0;                                // map units per scene unit

    void OnClick(engine::SceneObject* button);
    engine::SceneObject* OpenGUI(engine::SceneObject* caller);

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& /*message*/) override {}
};
