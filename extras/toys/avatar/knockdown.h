#pragma once
// knockdown: lets a walking target fall when a projectile hits it ("OnBulletHit"). It stops its
// walker, drops the "enemy" tag so nothing hits it while it lies, tips over backwards about its feet,
// lies `m_down_time` seconds, gets up and walks on, a target again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

namespace engine {
class SceneObject;
}

class knockdown : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "knockdown";
    static constexpr float k_lying_angle = -90.0f;
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    float m_fall_time = 0.4f;
    float m_down_time = 3.0f;
    int m_falls = 0;  // times it went down

    [[nodiscard]] bool standing() const { return m_phase == phase::standing; }
    void hit(engine::SceneObject* by);
    void update() override;

  private:
    enum class phase { standing, falling, lying, rising };
    void walk(bool on);
    void tilt(float share);

    phase m_phase = phase::standing;
    float m_clock = 0;
    float m_yaw = 0;
    std::string m_tag;
};
