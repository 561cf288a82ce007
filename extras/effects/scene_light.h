#pragma once
// Scene components of light and air:
//   flash       on "cam_flash" whitens the screen through a full-screen mask and clears it again
//   fog         sets the scene's ambient light and fog colour and distances each time it is enabled
//   LightMover  drifts its light sideways between x 0.50 and 0.84, a new goal every 0.8 s
//   Probe       re-renders the reflection probe on its object every frame
// Main thread only.

#include <memory>

#include "core/IMessage.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class ReflectionProbe;
class SceneObject;
}  // namespace engine

class flash : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "flash";
    static constexpr const char* kFlashKey = "cam_flash";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_mask_white;  // white full-screen mask with a mesh renderer
    float m_white_add = 0;
    float m_speed = 1;
    bool m_bBackChange = false;  // fading out
    float m_alpha = 0;           // current strength
    float m_toWhite = 15;        // rise a second
    float m_outWhite = 0.5f;     // fall a second
    float m_maxWhite = 1;        // where the fall begins

    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};

class fog : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "fog";
    static void describe(engine::Fields& f);

    engine::Color m_color;
    engine::Color m_ambient;
    engine::Vec2 m_dis{0.0f, 300.0f};  // x: where the fog starts, y: where it is whole

    void on_enable() override;
};

class LightMover : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "LightMover";
    static void describe(engine::Fields& f);

    float lerper = 0;         // the world x it drifts to
    float smoothTime = 0.3f;  // seconds
    float velocity = 0;

    void start() override;
    void update() override;

  private:
    engine::Task choose_goals();
};

class Probe : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Probe";

    engine::Ref<engine::ReflectionProbe> probe;  // the probe on its own object

    void awake() override;
    void update() override;
};
