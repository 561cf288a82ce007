#pragma once
// The physics world of a run, on Bullet: colliders (collider.h, terrain.h), rigid bodies
// (rigidbody.h) and joints (configurable_joint.h) mirrored into a Bullet dynamics world, ray casts
// against them, and contact and trigger notifications.
//
// Frame loop: once per fixed step, after fixed_update, the world mirrors what moved in the scene
// (placement and shape changes), simulates one step, writes the bodies' new placement back to
// their objects and then delivers notifications. Queries mirror first too, so a ray cast sees an
// object moved in the same frame. Nothing is simulated while the time scale is 0.
//
// Notifications are named methods with the other collider's object as their value (and the other
// Collider itself in other_collider() during the call), sent to both colliders' objects and, when a
// collider's body sits on another object, to the body's object too:
//   triggers  "OnTriggerEnter", "OnTriggerStay", "OnTriggerExit": a trigger and any collider, when
//             at least one of the two has a Rigidbody (kinematic or not);
//   contacts  "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit": two solid colliders, when at
//             least one of them moves with a dynamic (not kinematic) body.
// Enter and exit come in the step the touch begins and ends, stay in every step between. A collider
// that is disabled or destroyed while touching sends no exit.
//
// Ray casts hit the nearest collider on a layer of the mask (triggers too unless told not to),
// or give every collider the ray crosses, nearest first, once each. A ray with a direction that is
// zero or not finite hits nothing; the distance limit defaults to no limit.

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/camera.h"  // Ray
#include "engine/scene/layers.h"

class btRigidBody;

namespace engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};   // of the surface hit, unit length
    float distance = 0;  // from the ray's origin
    Collider* collider = nullptr;

    [[nodiscard]] Rigidbody* rigidbody() const;
    [[nodiscard]] SceneObject& object() const;
    [[nodiscard]] Transform& transform() const;
};

enum class TriggerHits { hit, ignore };

inline constexpr float no_distance_limit = std::numeric_limits<float>::infinity();

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] Vec3 gravity() const { return m_gravity; }
    void set_gravity(Vec3 gravity);

    // The nearest hit; false (hit untouched) when there is none.
    bool raycast(const Ray& ray, RaycastHit& hit, float max_distance = no_distance_limit,
                 int layer_mask = default_raycast_layers, TriggerHits triggers = TriggerHits::hit);
    // Every collider the ray crosses within the distance, nearest first.
    [[nodiscard]] std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance = no_distance_limit,
                                                      int layer_mask = default_raycast_layers,
                                                      TriggerHits triggers = TriggerHits::hit);

    // During a contact or trigger notification: the collider on the other side; null otherwise.
    [[nodiscard]] Collider* other_collider() const { return m_other; }

    // Colliders the world holds (enabled, with a shape that could be built).
    [[nodiscard]] std::size_t collider_count() const;
    // No collider is enabled (cheaper than counting: pointer events ask every frame).
    [[nodiscard]] bool empty() const;

    // Mirrors the scene into Bullet: the world does this itself before each step and query.
    void sync();
    // One step of dt seconds (the frame loop's physics hook calls it with the fixed step).
    void step(float dt);

    // --- for the physics components ---
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(ConfigurableJoint& joint);
    void remove(ConfigurableJoint& joint);
    // The mirrored state of a component is stale (a setting changed).
    void changed(Collider& collider);
    void changed(ConfigurableJoint& joint);
    // rebuild: mass or kinematic changed, so Bullet's body is made again (velocities kept).
    void changed(Rigidbody& body, bool rebuild);
    // A Rigidbody came or went, so colliders may move with another body.
    void attachments_changed();
    // Bullet's body of a Rigidbody, built if need be; null while it has none.
    [[nodiscard]] btRigidBody* bullet_body(const Rigidbody& body);
    // A collider's own ray cast (Collider::raycast).
    bool raycast_one(const Collider& collider, const Ray& ray, RaycastHit& hit, float max_distance);
    // A collider's world box, when it is in the world.
    [[nodiscard]] bool world_bounds(const Collider& collider, Vec3& min, Vec3& max);

    struct Impl;

  private:
    void deliver_touches();
    // The nearest hit (every: the nearest of each collider, unsorted).
    std::vector<RaycastHit> cast(const Ray& ray, float max_distance, int layer_mask, TriggerHits triggers,
                                 bool every);

    std::unique_ptr<Impl> m_impl;
    Vec3 m_gravity{0.0f, -9.81f, 0.0f};
    Collider* m_other = nullptr;
};

// The world of this run; its first use joins the frame loop's physics phase.
[[nodiscard]] PhysicsWorld& physics();
// The world when this run has one, else null (for components leaving it).
[[nodiscard]] PhysicsWorld* physics_if_started();

}  // namespace engine
