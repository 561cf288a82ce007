#pragma once
// head_mouse_rotation: a standalone orbit controller on a camera: the mouse wheel or a pinch moves the
// camera along its own z (0.5 to 5), a drag turns its root in pitch (held to -80..80) and yaw, and a
// height slider lifts the root.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "room_ui/pointer_drag.h"

namespace engine {
class UISlider;
}

class head_mouse_rotation : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "head_mouse_rotation";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    pointer_drag m_drag;  // the held pointer that turns the rig
    engine::Vec3 m_angle{0.0f};
    float m_dis = 0;
    bool m_press = false;
    engine::Ref<engine::SceneObject> m_cam_root;  // turned and lifted
    engine::Ref<engine::UISlider> m_slider;       // its height
    float m_max_height = 1.75f;
    engine::Vec2 m_lastPt1{0.0f};
    engine::Vec2 m_lastPt2{0.0f};
    int m_InputCount = 0;
    bool m_bIsDoubleFinger = false;

    // The pointer went down on, and came up from, the view's touch area.
    void press() { m_press = true; }
    void release() { m_press = false; }

    void on_enable() override;
    void start() override;
    void update() override;
};
