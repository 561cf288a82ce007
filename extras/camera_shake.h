#pragma once
// effect_test: the camera shake and the slow-motion recovery. On "shake_cam" it shakes its camera
// around the camera's rest position (taken when it starts) by the amplitude, which runs out at 3
// units a second of game time; the camera stays where the last shaken frame left it. Each frame it
// also eases the hub's game-speed factor back to 1 after a slow-motion step, faster the slower it
// is, and sets the engine's time scale from it.
// (The file is not named after the component: a name ending in "_test" marks a test file here.)

#include <memory>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class effect_test : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "effect_test";
    static void describe(engine::Fields& f);

    float m_speed = 1;                       // base time scale
    engine::Ref<engine::SceneObject> m_cam;  // the camera that shakes
    float m_shake = 0;                       // current amplitude, world units
    engine::Vec3 m_cur_cam_pos{0.0f};        // the camera's rest position

    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void shake(float dt);
    void recover_game_speed(float dt);
};
