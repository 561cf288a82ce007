#pragma once
// select_line: the gaze pointer of the head-mounted view. Each frame a ray from the head camera
// (m_cam) through the gaze target (m_look_at) is cast on the layers of layerMask; the pointer turns to
// the first hit and the marker m_tag sits on it. The objects under the gaze hear "OnHover" (true as
// the gaze arrives, false as it leaves). Resting on a button fills the dwell ring m_wait_show
// (a filled sprite) for 2 s and then clicks: every hit object on the UI layer hears "OnClick", once
// per gaze; looking away and back clicks again after another 2 s.
// Main thread only.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class select_line : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "select_line";
    static void describe(engine::Fields& f);

    static constexpr float kDwellSeconds = 2, kReach = 1000;
    static constexpr int kUiLayer = 5;

    engine::Ref<engine::SceneObject> m_cam;      // the head camera: the gaze starts here
    engine::Ref<engine::SceneObject> m_look_at;  // the gaze goes through here
    engine::Ref<engine::SceneObject> m_wait_show;
    engine::Ref<engine::SceneObject> m_tag;  // sits where the gaze meets something
    int layerMask = 1 << kUiLayer;

    bool m_input_down = false;  // this gaze has clicked already
    float m_wait_time = 0;      // seconds the gaze has rested on the current object
    engine::Ref<engine::SceneObject> m_old_select;
    std::vector<engine::Ref<engine::SceneObject>> m_OnHovers;

    void update() override;

  private:
    void leave_hovers();
    void show_ring(bool on, float fill);
};
