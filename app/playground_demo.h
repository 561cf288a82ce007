#pragma once
// The playground scene's pieces: physics, lights and effects of the engine put to work, so a person
// (and a headless run reading the log) can see them. Crates and a ball fall onto the floor and
// into a glowing zone that throws sparks when something enters it; a chain hangs on joints and is
// kicked now and then; a lamp switches on and off when clicked; a comet circles with a trail.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace demo {

// Clicked (through the main camera's ray onto its collider) it switches its light and its glow.
class PlaygroundLamp : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundLamp";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::Light> m_light;
    engine::Color m_on_colour{1.0f, 0.8f, 0.4f, 1.0f};
    engine::Color m_off_colour{0.25f, 0.22f, 0.2f, 1.0f};

    void start() override;
    void on_click();

  private:
    void show();
};

// A trigger that throws a burst of sparks at whatever enters it.
class PlaygroundZone : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundZone";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::ParticleSystem> m_sparks;
    int m_burst = 40;

    void entered(engine::SceneObject* other);
    void left(engine::SceneObject* other);
};

// Says once where its body first came to rest against something.
class PlaygroundLanding : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundLanding";
    static void describe_methods(engine::Methods& m);

    void landed(engine::SceneObject* on);

  private:
    bool m_landed = false;
};

// Circles a point about the vertical axis.
class PlaygroundOrbit : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundOrbit";
    static void describe(engine::Fields& f);

    engine::Vec3 m_centre{0.0f};
    float m_degrees_per_second = 60.0f;

    void update() override;
};

// Gives its body an impulse every m_interval seconds.
class PlaygroundKick : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundKick";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Vec3 m_impulse{0.3f, 0.0f, 0.0f};
    float m_interval = 4.0f;

    void start() override;
    void kick();
};

// The scene's ambient light, set when it is enabled (the render settings belong to no scene file).
class PlaygroundAmbient : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoPlaygroundAmbient";
    static void describe(engine::Fields& f);

    engine::Color m_sky{0.35f, 0.38f, 0.45f, 1.0f};
    engine::Color m_equator{0.25f, 0.24f, 0.26f, 1.0f};
    engine::Color m_ground{0.12f, 0.1f, 0.1f, 1.0f};

    void on_enable() override;
};

void register_playground_components();

}  // namespace demo
