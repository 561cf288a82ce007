#pragma once
// Inside the physics world: the Bullet objects that mirror colliders, bodies and joints. Only the
// physics sources include this (it pulls in Bullet); everything else uses physics_world.h.
//
// Each enabled collider has a ColliderEntry. A solid collider that can move with a body and has an
// attached Rigidbody is a child of that body's compound shape; every other collider (static ones,
// triggers, meshes that are not convex, terrains) is a btCollisionObject of its own, placed where
// its object is. Bullet keeps pointers to the shapes, so entries own them for as long as Bullet
// holds them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class ConfigurableJoint;

namespace detail {

// What a collider's build_shape gives: the shape with its origin's offset from the object (in the
// object's axes, already scaled), or why there is none.
struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;
    Vec3 offset{0.0f};
    std::string refused;  // non-empty: degenerate, with the reason
};

inline ShapeBuild refuse(std::string why) {
    ShapeBuild b;
    b.refused = std::move(why);
    return b;
}

// userIndex of the btCollisionObjects, telling which entry the user pointer is.
enum EntryKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t order = 0;     // when it joined: keeps pair keys and deliveries in a fixed order
    Rigidbody* owner = nullptr;  // the attached body, also for colliders that stand alone
    ShapeBuild built;            // shape and offset (empty while refused or not yet built)
    Vec3 built_scale{0.0f};      // the world scale the shape was made for
    std::unique_ptr<btCollisionObject> object;  // when it stands alone
    BodyEntry* body = nullptr;                  // when it is a child of a body's compound
    int child = -1;                             // its index in that compound
    Mat4 placed{0.0f};                          // the object's matrix last mirrored into Bullet
    bool shape_dirty = true;
    bool logged_refusal = false;  // one line per refusal, not one per step
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // for a body without colliders
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    Mat4 placed{0.0f};
    bool rebuild = true;
};

struct JointEntry {
    ConfigurableJoint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;  // null: the world
    bool rebuild = true;
    bool refused = false;  // its settings cannot make a joint (said once)
};

[[nodiscard]] inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline Vec3 from_bt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
[[nodiscard]] inline Quat from_bt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// Two colliders touching in a step, by their entries' order (lower first).
struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
};
using TouchKey = std::pair<std::uint64_t, std::uint64_t>;

// Margin for convex shapes: Bullet's default, but never more than a fifth of the thinnest extent,
// so small shapes keep their size.
[[nodiscard]] float convex_margin(float smallest_extent);

}  // namespace detail

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Declared in the order Bullet needs them made (and the reverse of how they go).
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<detail::ColliderEntry>> colliders;  // in the order they joined
    std::vector<std::unique_ptr<detail::BodyEntry>> bodies;
    std::vector<std::unique_ptr<detail::JointEntry>> joints;
    std::uint64_t next_order = 1;
    std::uint64_t synced_changes = 0;  // Transform::changes() when last mirrored
    bool dirty = true;                 // a setting or membership changed since
    bool attachments_dirty = true;     // which body each collider moves with must be found again
    std::vector<std::pair<detail::TouchKey, detail::Touch>> touching;  // the last step's, in order

    [[nodiscard]] detail::BodyEntry* body_of(const Rigidbody* rigidbody) const;
    // The collider a Bullet object (and a compound child index) stands for.
    [[nodiscard]] static Collider* collider_at(const btCollisionObject* object, int child);
};

}  // namespace engine
