#pragma once
// bullet: a toy weapon's projectile. It flies level along its forward direction for its life (2 s),
// sweeping the stretch it covered each frame for colliders tagged "enemy": each one it crosses is hit
// once (a sound, a hit-effect copy facing back along the shot, and "OnBulletHit" sent to the object
// hit); unless it goes through, a hit spends it. Spent or out of life it switches itself off; the
// weapon that fired it takes it again through bullet::init.

#include <vector>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class bullet : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "bullet";
    static constexpr float k_life = 2.0f;
    static constexpr float k_blood_life = 2.0f;
    static void describe(engine::Fields& f);

    bool m_penetration = false;
    float m_speed = 100;
    engine::Vec3 m_old_pos{0.0f};
    engine::Ray m_ray;
    bool m_destroy = false;
    std::vector<engine::Ref<engine::SceneObject>> m_units;
    engine::Ref<engine::SceneObject> m_blood;
    float m_time = k_life;
    engine::Vec3 m_start_pos{0.0f};

    // Re-arms a spent projectile for another shot.
    void init();
    // True when the object has not been hit by this projectile yet.
    [[nodiscard]] bool is_unit(const engine::SceneObject* object) const;

    void on_enable() override;
    void start() override;
    void update() override;

  private:
    void fly(float dt);
    void hit(engine::SceneObject& target, engine::Vec3 point);
    void switch_off();
};
