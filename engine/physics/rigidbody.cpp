/*
 * Holds a body's settings in the component and passes them on to its Bullet counterpart while
 * there is one. Enabling adds the component to the physics world and disabling removes it; in
 * between, setters store a value and tell the world through settings_changed. Velocities, forces
 * and sleep go straight to the Bullet body found by bullet(), and velocities fall back on stored
 * fields when it returns null. Angular velocity is in degrees here and in radians in Bullet.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody::describe(Fields& f) {
    f.add("mass", &Rigidbody::m_mass);
    f.add("drag", &Rigidbody::m_drag);
    f.add("angular_drag", &Rigidbody::m_angular_drag);
    f.add("use_gravity", &Rigidbody::m_use_gravity);
    f.add("is_kinematic", &Rigidbody::m_is_kinematic);
}

void Rigidbody::settings_changed(bool rebuild) {
    // Without a started world, or while the component is inactive, the field alone holds the new
    // value. The flag asks for a rebuild: mass and the kinematic state set it, drag and gravity do
    // not.
    if (PhysicsWorld* w = physics_if_started(); w && is_active_and_enabled()) w->changed(*this, rebuild);
}

void Rigidbody::set_mass(float mass) {
    // The finite test is needed for NaN, which is never <= 0. A refused value leaves the old mass
    // in place.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        log_errorf("Rigidbody of \"{}\": mass {} refused, it must be a positive number", object().path(),
                   mass);
        return;
    }
    m_mass = mass;
    settings_changed(true);
}

void Rigidbody::set_drag(float drag) {
    m_drag = drag;
    settings_changed(false);
}

void Rigidbody::set_angular_drag(float drag) {
    m_angular_drag = drag;
    settings_changed(false);
}

void Rigidbody::set_use_gravity(bool on) {
    if (on == m_use_gravity) return;
    m_use_gravity = on;
    settings_changed(false);
}

void Rigidbody::set_kinematic(bool on) {
    // Setting the same value again must not cost a rebuild.
    if (on == m_is_kinematic) return;
    m_is_kinematic = on;
    settings_changed(true);
}

namespace {
// Bullet's body while this one is in the world.
btRigidBody* bullet(const Rigidbody& r) {
    PhysicsWorld* w = physics_if_started();
    return w && r.is_active_and_enabled() ? w->bullet_body(r) : nullptr;
}
}  // namespace

Vec3 Rigidbody::velocity() const {
    // The simulation changes the velocity by itself, so the live value wins; the field only knows
    // what was last set from code.
    if (const btRigidBody* b = bullet(*this)) return detail::from_bt(b->getLinearVelocity());
    return m_velocity;
}

void Rigidbody::set_velocity(Vec3 velocity) {
    m_velocity = velocity;
    if (btRigidBody* b = bullet(*this)) {
        b->setLinearVelocity(detail::bt(velocity));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        b->activate(true);
    }
}

Vec3 Rigidbody::angular_velocity() const {
    if (const btRigidBody* b = bullet(*this)) return detail::from_bt(b->getAngularVelocity()) * rad2deg;
    return m_angular_velocity;
}

void Rigidbody::set_angular_velocity(Vec3 degrees_per_second) {
    m_angular_velocity = degrees_per_second;
    if (btRigidBody* b = bullet(*this)) {
        b->setAngularVelocity(detail::bt(degrees_per_second * deg2rad));
        b->activate(true);
    }
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
    // A kinematic body is moved by its Transform, so pushes are ignored.
    if (m_is_kinematic) return;
    btRigidBody* b = bullet(*this);
    if (!b) {
        // Not simulated yet: what reaches the velocity at once still counts.
        if (mode == ForceMode::impulse)
            m_velocity += force / m_mass;
        else if (mode == ForceMode::velocity_change)
            m_velocity += force;
        // Force and acceleration need a step to act over and are dropped here. An impulse of 10 on
        // mass 2 has already added 5 to the stored velocity.
        return;
    }
    switch (mode) {
        case ForceMode::force:
            b->applyCentralForce(detail::bt(force));
            break;
        case ForceMode::acceleration:
            // Bullet divides by the mass again: 10 on mass 2 is applied as 20 and accelerates the
            // body by 10.
            b->applyCentralForce(detail::bt(force * m_mass));
            break;
        case ForceMode::impulse:
            b->applyCentralImpulse(detail::bt(force));
            break;
        case ForceMode::velocity_change:
            b->setLinearVelocity(b->getLinearVelocity() + detail::bt(force));
            break;
    }
    b->activate(true);
}

void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
    if (m_is_kinematic) return;
    btRigidBody* b = bullet(*this);
    if (!b) return;
    const btVector3 t = detail::bt(torque);
    switch (mode) {
        case ForceMode::force:
            b->applyTorque(t);
            break;
        case ForceMode::acceleration:
            // Inverting the inverse gives the world inertia tensor, the turning counterpart of
            // multiplying by the mass.
            b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::velocity_change:
            b->setAngularVelocity(b->getAngularVelocity() + t);
            break;
    }
    b->activate(true);
}

bool Rigidbody::is_sleeping() const {
    const btRigidBody* b = bullet(*this);
    // A body that is kinematic or not in the world counts as not sleeping.
    return b && !m_is_kinematic && !b->isActive();
}

void Rigidbody::wake_up() {
    if (btRigidBody* b = bullet(*this)) b->activate(true);
}

void Rigidbody::awake() {
    // Data gives values straight to the fields: the ones a body cannot take fall back, said once.
    if (!std::isfinite(m_mass) || m_mass <= 0.0f) {
        log_errorf("Rigidbody of \"{}\": mass {} refused, it must be a positive number; 1 is used",
                   object().path(), m_mass);
        m_mass = 1.0f;
    }
    // Going through pointers lets one check repair both fields: a drag of -1 or NaN becomes 0.
    for (float* drag : {&m_drag, &m_angular_drag}) {
        if (!std::isfinite(*drag) || *drag < 0.0f) {
            log_errorf("Rigidbody of \"{}\": drag {} refused, it must be 0 or more; 0 is used",
                       object().path(), *drag);
            *drag = 0.0f;
        }
    }
}

void Rigidbody::on_enable() {
    physics().add(*this);
}

void Rigidbody::on_disable() {
    if (PhysicsWorld* w = physics_if_started()) w->remove(*this);
}

}  // namespace engine
