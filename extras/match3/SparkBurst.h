#pragma once
// SparkBurst: the kit's little bursts of light, made of sprites that fly out and fade (tweens), for
// cleared gems, bought continues and stars. Play() bursts from the component's own object; emit()
// bursts anywhere under a parent.

#include <string>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class SparkBurst : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SparkBurst";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    struct Settings {
        std::string sprite = "spark";
        int count = 8;
        float distance = 90;  // UI units the sparks fly
        float duration = 0.5f;
        int size = 26;
        engine::Color colour = engine::Color::white();
        int depth = 50;

        static void describe(engine::Fields& f);
    };

    Settings settings;

    void Play();
    // A burst at `at` in the parent's space; the sparks are destroyed when they have faded.
    static void emit(engine::SceneObject& parent, engine::Vec3 at, const Settings& settings);
};
