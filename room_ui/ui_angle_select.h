#pragma once
// ui_angle_select: choosing by head angle in the headset view. The pitch and yaw of m_angle_root
// aim at one of six objects (two columns of three rows); an aim held for the dwell time becomes the
// selection, which hears "OnHover" true, and the old one "OnHover" false.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class ui_angle_select : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_angle_root;
    std::vector<engine::Ref<engine::SceneObject>>
        m_select_list;  // left column rows 0..2, right column rows 0..2
    engine::Ref<engine::SceneObject> m_old_select;
    float m_wait = 0.5f;

    // Which of the six an aim of (pitch, yaw) picks, each angle in degrees of any range.
    [[nodiscard]] static int aimed_index(float pitch, float yaw);

    void update() override;

    static void describe(engine::Fields& f);
};
