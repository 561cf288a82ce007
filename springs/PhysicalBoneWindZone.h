#pragma once
// PhysicalBoneWindZone: a gusting wind for the physical-bone hair. Its strength follows two noises,
// a slow one and a quick pulse; with useOrvixWindZone it takes its settings from the engine's wind
// zone on the same object every frame. Directional zones blow along their forward axis, spherical
// ones outwards, fading to nothing at their radius. The manager sums every enabled zone.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
class WindZone;
}  // namespace engine

namespace Farhold {

class PhysicalBoneWindZone : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PhysicalBoneWindZone";
    static void describe(engine::Fields& f);

    enum Mode { Directional = 0, Spherical = 1 };

    bool useOrvixWindZone = true;
    engine::Ref<engine::WindZone> windZone;
    int windMode = Directional;
    float windMain = 1;
    float windTurbulence = 1;
    float windPulseFrequency = 0.5f;
    float windPulseMagnitude = 0.01f;
    float radius = 20;
    float prevRand1 = 0, prevRand2 = 0, rand1 = 0, rand2 = 0;
    float windForce = 0;
    float forceTime1 = 1, forceTimer1 = 0;
    float forceTime2 = 0.1f, forceTimer2 = 0;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;

    // Works the current strength out from the two noise values.
    void set_force(float r1, float r2);
    [[nodiscard]] engine::Vec3 getWindForce(const engine::Transform& target) const;

    // The enabled zones on active objects, for the manager.
    [[nodiscard]] static const std::vector<PhysicalBoneWindZone*>& zones();
};

}  // namespace Farhold
