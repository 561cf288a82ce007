#pragma once
// look_at: the room camera rig's part in the heroine's gaze. When enabled it switches her look-at on
// or off, puts her look target ("girl_target") at `m_pos` and takes its child "Camera" at rest; while
// the player drags, the camera tilts by 0.05 degree a pixel, up to `m_cam_angle` each way, and eases
// back to rest once the pointer is released.
//
// The heroine and her target may come into the scene after the rig is enabled: until they are there
// it looks for them each frame, and a look-at solver of hers without a target is given "girl_target"
// and switched on.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class look_at : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "look_at";
    static void describe(engine::Fields& f);

    engine::Vec3 m_pos{0.0f};      // where her look target goes
    bool m_lookat = true;          // she looks at it
    bool m_mouse_position = true;  // dragging tilts the camera
    engine::Ref<engine::SceneObject> m_target;

    // The tilt now, degrees about the camera's x and y axes.
    [[nodiscard]] engine::Vec3 tilt() const { return m_add_pos; }

    void on_enable() override;
    void update() override;

  private:
    // The enable steps of the target and of the heroine; each waits for its object.
    void reach_target();
    bool reach_heroine();

    engine::Ref<engine::SceneObject> m_cam;
    engine::Quat m_base_q{1, 0, 0, 0};
    engine::Vec3 m_base_angle{0.0f};
    engine::Vec3 m_add_pos{0.0f};
    engine::Vec3 m_mouse_start_pos{0.0f};
    bool m_mouse_down = false;
    float m_cam_angle = 5;
    bool m_heroine_reached = false;
};
