#pragma once
// The behaviours of visual-effect objects, each working on the object that carries it:
//   effect_base          destroys its object after m_destroy seconds; whenever the object ends it
//                        leaves the follow-up effect m_effect where it stood
//   effect_billboard     keeps its forward axis on the main camera
//   effect_cast          flies to m_target_pos at m_speed and ends within one step of it
//   effect_link          stands on m_src, faces m_target and stretches to reach it
//   effect_particle_set  sets its particle system's playback speed when it starts
//   effect_sound         plays a sound m_delay seconds after each enabling (at once without a delay)
// The camera shake (effect_test) is extras/camera_shake.h.

#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class effect_base : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_base";
    static void describe(engine::Fields& f);

    float m_destroy = 0;   // lifetime in seconds; 0 or less: lives until something else ends it
    std::string m_effect;  // template of the effect left where the object ends; empty: none
    std::string m_skill;

    void start() override;
    void on_destroy() override;
};

class effect_billboard : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_billboard";

    void update() override;
};

class effect_cast : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_cast";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_target_pos;
    engine::Ref<engine::SceneObject> m_target_unit;
    float m_speed = 60;  // units a second
    std::string m_effect;
    std::string m_action;

    void update() override;
};

class effect_link : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_link";
    static void describe(engine::Fields& f);

    float m_length = 1;  // the model's length along its forward axis at scale 1
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<engine::SceneObject> m_src;

    void update() override;
};

class effect_particle_set : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_particle_set";
    static void describe(engine::Fields& f);

    float m_speed = 1;

    void start() override;
};

class effect_sound : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "effect_sound";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_sound_name;  // resource path of the clip
    float m_delay = 0;         // seconds after enabling
    float m_time = 0;          // countdown to the sound

    void on_enable() override;
    void update() override;
    void play_sound();
};
