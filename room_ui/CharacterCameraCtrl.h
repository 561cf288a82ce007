#pragma once
// CharacterCameraCtrl: owns the photo camera, the camera the room is shown and photographed through
// (the story camera set changes it), and small presets for its camera holder; a scene singleton
// (_instance). The holder's default place is what the scene gave it: resetCam puts it back there and
// the makeup close-up is a fixed step in from it, so the presets never drift however often they run.

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

class CharacterCameraCtrl : public engine::Behaviour,
                            public scene_singleton<CharacterCameraCtrl, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "CharacterCameraCtrl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::Camera> m_PhotoCamera;  // the photo camera
    engine::Ref<engine::SceneObject> m_cam;     // the camera holder
    engine::Vec3 ResetPos{0.0f};                // a remembered local position of this object
    engine::Vec3 m_angle{0.0f};                 // the angles of the last moveCamForTarot

    // The camera the scene gave, which the room goes back to after a scene camera.
    [[nodiscard]] engine::Camera* room_camera() const { return m_room_camera.get(); }

    void SetCameraPos();
    void ReSetCameraPos();
    void resetCam();
    void MoveCamForMakeup();
    void moveCamForTarot();

    void awake() override;
    void on_destroy() override;

  private:
    engine::Ref<engine::Camera> m_room_camera;
    engine::Vec3 m_holder_default{0.0f};  // the holder's local position in the scene
};
