#pragma once
// MuzzleFlashAnimateEx: flickers a muzzle flash. Every 0.1 s it shows one of its flash variants at
// random, and every 0.05 s, while its own object is on, it blinks its light (on with a range of 10,
// then off), so the flash light flickers at 10 Hz; with its object off the light stays off. The
// timers run from its start, also while its object is off.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class MuzzleFlashAnimateEx : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "MuzzleFlashAnimateEx";
    static constexpr float k_flash_every = 0.05f;
    static constexpr float k_variant_every = 0.1f;
    static constexpr float k_light_range = 10.0f;
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::vector<engine::Ref<engine::SceneObject>> m_bullet;
    engine::Ref<engine::SceneObject> m_light;

    void start() override;
    void flash();
    void bullet();
};
