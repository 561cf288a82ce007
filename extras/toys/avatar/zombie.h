#pragma once
// zombie: a walking target. It keeps turning slowly towards `m_target` (a share dt x 0.5 of the turn a
// frame, yaw only) and walks level along its facing at `m_speed`, never stopping: at the target it
// overshoots and comes round again.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class zombie : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "zombie";
    static constexpr float k_turn_share = 0.5f;
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_target;
    float m_speed = 2;

    void update() override;

  private:
    bool m_said_no_target = false;
};
