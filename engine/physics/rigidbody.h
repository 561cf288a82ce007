#pragma once
// Rigidbody: puts its object under the physics world's control. A dynamic body falls under gravity,
// is pushed by contacts and forces, and its object's placement follows the simulation; a kinematic
// body follows its object's Transform and pushes others without being pushed. Its colliders are the
// solid ones on its object and below it (down to the next object with a body of its own).
//
// Velocities are world units and degrees per second. Settings changed from code take effect at
// the next step; velocities and forces set before the body is first simulated are kept for it.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class btRigidBody;

namespace engine {

namespace detail {
struct PendingMotion;
}  // namespace detail

enum class ForceMode {
    force,            // mass x acceleration, over the next step
    acceleration,     // over the next step, whatever the mass
    impulse,          // at once, divided by the mass
    velocity_change,  // at once, whatever the mass
};

class Rigidbody final : public Component {
  public:
    static constexpr const char* component_type_name = "Rigidbody";
    static void describe(Fields& f);

    [[nodiscard]] float mass() const { return m_mass; }
    // Refused (with an error) when not a positive finite number.
    void set_mass(float mass);
    [[nodiscard]] float drag() const { return m_drag; }
    void set_drag(float drag);
    [[nodiscard]] float angular_drag() const { return m_angular_drag; }
    void set_angular_drag(float drag);
    [[nodiscard]] bool use_gravity() const { return m_use_gravity; }
    void set_use_gravity(bool on);
    [[nodiscard]] bool is_kinematic() const { return m_is_kinematic; }
    void set_kinematic(bool on);

    [[nodiscard]] Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    [[nodiscard]] Vec3 angular_velocity() const;
    void set_angular_velocity(Vec3 degrees_per_second);
    void add_force(Vec3 force, ForceMode mode = ForceMode::force);
    void add_torque(Vec3 torque, ForceMode mode = ForceMode::force);

    [[nodiscard]] bool is_sleeping() const;
    void wake_up();

    void awake() override;
    void on_enable() override;
    void on_disable() override;

  private:
    friend struct detail::PendingMotion;
    void settings_changed(bool rebuild);

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angular_drag = 0.05f;
    bool m_use_gravity = true;
    bool m_is_kinematic = false;
    // For a body that Bullet does not have yet (set before its first step).
    Vec3 m_velocity{0.0f};
    Vec3 m_angular_velocity{0.0f};
};

}  // namespace engine
