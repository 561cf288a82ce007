#pragma once
// The effects scene's own pieces around the scene effects it shows: the fog switched on, a launcher
// that casts sparks at a target now and then, things that circle (a pylon the link follows, a
// walker over the pond), the ball the player taps, the mirror that shows the probe's view, the
// flash buttons (one through a story script), and a mark on each follow-up effect. `dump effects` prints one
// line of what the effects are doing, for headless runs.

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class ReflectionProbe;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace demo {

// Render settings are not scene data: this switches linear fog on for the scene's fog component.
class EffectsFogOn : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsFogOn";
    void awake() override;
};

// Every m_every seconds a copy of m_effect leaves from here with m_target as its goal.
class EffectsLauncher : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsLauncher";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_effect = "effects/cast_spark";
    engine::Ref<engine::SceneObject> m_target;
    float m_every = 1.5f;

    void start() override;
    void update() override;
    void launch();

  private:
    struct Flight {
        engine::Ref<engine::SceneObject> effect;
        engine::Vec3 last_seen{0.0f};
    };
    std::vector<Flight> m_flights;
};

// Circles m_centre at m_radius, m_speed degrees a second, in the horizontal plane.
class EffectsOrbit : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsOrbit";
    static void describe(engine::Fields& f);

    engine::Vec3 m_centre{0.0f};
    float m_radius = 1;
    float m_speed = 45;

    void update() override;

  private:
    float m_angle = 0;
};

// Tapped, the ball jumps with a sideways push; off the floor it falls and goes home.
class EffectsBall : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsBall";
    static void describe_methods(engine::Methods& m);

    void kick();
    [[nodiscard]] int kicks() const { return m_kicks; }

  private:
    int m_kicks = 0;
};

// Shows face m_face of the probe on its renderer.
class EffectsMirror : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsMirror";
    static void describe(engine::Fields& f);

    engine::Ref<engine::ReflectionProbe> m_probe;
    int m_face = 5;

    void late_update() override;
};

// The flash buttons' target: one posts the flash, the other has a story post it.
class EffectsPanel : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsPanel";
    static void describe_methods(engine::Methods& m);

    void flash();
    void story_flash();
};

// On a follow-up effect: says where it came.
class EffectsHit : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoEffectsHit";
    void awake() override;
};

void register_effects_demo_components();

}  // namespace demo
