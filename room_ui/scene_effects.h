#pragma once
// Small components of the room's looks and sounds:
//   light_flicker           runs its light's colour through a gradient, a cycle every 1 / m_speed s
//   SetEnvironmentLighting  sets the scene's ambient light when enabled
//   play_sound              plays its clips once each, each after its own delay, when enabled (while
//                           the player's sound is on at that moment)
//   trigger_collide         tells the bus when something touches or enters its object (key: the
//                           object's name) and leaves it ("exit_" + the name, with the other collider)
// Main thread only.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class light_flicker : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "light_flicker";
    static void describe(engine::Fields& f);

    float m_speed = 1;
    engine::Gradient m_color;
    float m_time = 0;  // where in the gradient, 0 to 1

    void update() override;
};

class SetEnvironmentLighting : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SetEnvironmentLighting";
    static void describe(engine::Fields& f);

    engine::Color m_color{0.2f, 0.2f, 0.2f, 1};

    void on_enable() override;
};

class play_sound : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "play_sound";
    static void describe(engine::Fields& f);

    std::vector<float> m_delays;       // one per clip: seconds after enabling
    std::vector<std::string> m_clips;  // sound names, as the game's sounds are named

    void on_enable() override;

  private:
    engine::Task play_after(float delay, std::string clip);
};

class trigger_collide : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "trigger_collide";
    static void describe_methods(engine::Methods& m);

    void touched(engine::SceneObject* other);
    void left(engine::SceneObject* other);
};
