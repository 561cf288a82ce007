#pragma once
// CamRootControl: the room's orbit rig, a scene singleton (_instance). The rig's object stands on the
// heroine's spot; its child m_cam, the camera holder, carries the room camera at a distance along the
// rig's local z, turned back towards her. A one-finger (or mouse) drag over the room turns the rig
// about its vertical axis, 0.2 degrees a pixel; a two-finger pinch, or the mouse wheel, moves the
// holder nearer or farther, between 0.5 and 5; a height slider lifts the rig. Pages call its presets:
// the room's default view (resetCam), the makeup close-up and the table view.
//
// The room's touch area is the room itself: a pointer that goes down where no interface widget takes
// it (on nothing, or on a scene object) presses it, and lifting every pointer releases it, so drags
// that start on a button never turn the camera. press and release are also named methods for scenes
// that bind a touch area of their own.
//
// Main thread only.

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "room_ui/pointer_drag.h"

namespace engine {
class Camera;
class UISlider;
}  // namespace engine

class CamRootControl : public engine::Behaviour,
                       public scene_singleton<CamRootControl, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "CamRootControl";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Nearest and farthest the holder may be from the rig.
    static constexpr float kNearest = 0.5f, kFarthest = 5.0f;

    engine::Ref<engine::Camera> m_PhotoCamera;
    engine::Ref<engine::Camera> m_arCamera;
    engine::Ref<engine::Camera> m_defCamera;
    float m_max_distance = 3.5f;
    float m_max_height = 1.75f;
    engine::Ref<engine::SceneObject> m_cam;               // the camera holder
    engine::Ref<engine::SceneObject> m_camHeightControl;  // the height panel; its child "slider"
    float m_camHeightBack = 0.82f;                        // the slider value resetCam restores
    // resetCam goes back to the view the scene opened with (the dress-up scene's whole body) instead
    // of the room's default view.
    bool m_resetToOpening = false;
    int m_camHeightControlIsShow = 0;
    pointer_drag m_drag;         // the held pointer that turns the rig
    engine::Vec3 m_angle{0.0f};  // the rig's Euler angles; y accumulates drags
    float m_dis = 0;             // finger distance of the last pinch sample, 0 for none
    bool m_press = false;        // the pointer went down on the room
    engine::Vec2 m_lastPt1{0.0f};
    engine::Vec2 m_lastPt2{0.0f};
    int m_InputCount = 0;
    bool m_bIsDoubleFinger = false;  // a pinch happened since no finger last touched

    void press();
    void release();
    void changeCamHeight(float value);
    void changeCamDistance(float value);
    void setPhotoCamera(const std::string& cam);
    void resetCam();
    void MoveCamForMakeup();
    void moveCamForTarot();
    void showCamHeightControl();
    void hideCamHeightControl();

    void awake() override;
    void on_enable() override;
    void update() override;
    void on_destroy() override;

  private:
    struct view {
        engine::Vec3 root_position{0.0f}, root_angles{0.0f}, cam_position{0.0f}, cam_angles{0.0f};
    };
    view m_opening;  // as the scene placed the rig and its holder

    [[nodiscard]] engine::UISlider* height_slider() const;
    void set_holder_distance(float z);
    // Presses on the room, releases when nothing touches; the wheel zooms while over the room.
    void follow_pointer_over_room();
    void pinch();
    void drag();
    engine::Task settle_height_panel();
};
