// Ray casts against the world, all colliders or one.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;

// Null both when nothing was hit and when the collider is static.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attached_rigidbody() : nullptr;
}
// Needs a hit: collider must not be null here or in transform().
SceneObject& RaycastHit::object() const {
    return collider->object();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}

namespace {

// The length check keeps normalize() from dividing by zero, and a NaN in the direction makes the
// length NaN, which is refused too.
bool usable(const Ray& ray) {
    const float length = glm::length(ray.direction);
    return std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z) &&
           std::isfinite(length) && length > 1e-12f;
}

// GJK for rays against convex shapes: the default sub-simplex cast misses boxes on long rays.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// How far a ray must go: the distance asked for, but no further than the far corner of everything
// the world holds (Bullet needs a finite end, and float precision suffers far beyond the scene).
float reach(btDbvtBroadphase& broadphase, const Ray& ray, float max_distance) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float far = 0.0f;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose low or high for x, y and z, so 0..7 visits each corner; 5
        // (binary 101) is high x, low y, high z.
        const Vec3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        far = std::max(far, distance(ray.origin, corner));
    }
    // An unbounded or NaN box gives no usable distance, so a large finite one stands in.
    if (!std::isfinite(far)) far = 1e6f;
    // The extra unit keeps a surface at the far corner within the ray. With that corner 20 away,
    // an endless ray is cut to 21, while one of 5 stays 5.
    return std::min(max_distance, far + 1.0f);
}

// Collects hits of colliders that pass the layer mask and trigger rule: the nearest one, or the
// nearest of each collider.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector() { m_flags = kRayFlags; }

    int layer_mask = all_layers;
    bool hit_triggers = true;
    bool every = false;
    Ray ray;
    float length = 0;
    std::vector<RaycastHit> hits;
    std::unordered_map<const Collider*, std::size_t> index;  // every: where each collider's hit is

    // Replaces Bullet's collision group test. Lone colliders and bodies with at least one collider
    // are tested; a body without children has nothing to hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == detail::kColliderObject) return true;
        return o->getUserIndex() == detail::kBodyObject &&
               !static_cast<const BodyEntry*>(o->getUserPointer())->children.empty();
    }

    // Bullet calls this for each hit it finds, in no order of distance. The return value is the
    // fraction beyond which it may ignore further hits, so it decides whether the ray is
    // shortened.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::collider_at(r.m_collisionObject, child);
        // Layer 3 passes when bit 3 of the mask is set. A rejected hit returns the fraction
        // unchanged, so a filtered collider does not hide what lies behind it.
        if (!c || !((layer_mask >> c->object().layer()) & 1) || (c->is_trigger() && !hit_triggers)) {
            return m_closestHitFraction;
        }
        RaycastHit hit;
        hit.collider = c;
        // The fraction runs from 0 to 1 over the cast length: 0.25 of a 40 unit ray is a hit at
        // 10.
        hit.distance = r.m_hitFraction * length;
        hit.point = ray.point(hit.distance);
        const btVector3 n = normal_in_world
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = normalize(detail::from_bt(n));
        // Returning the hit's own fraction shortens the ray, so a later report can only be nearer
        // and may simply replace the stored one.
        if (!every) {
            hits.assign(1, hit);
            m_collisionObject = r.m_collisionObject;
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
        // One collider can be reported more than once, as when the ray crosses several triangles
        // of a mesh. The map keeps a position in hits rather than a pointer, since the vector may
        // move as it grows.
        auto [it, added] = index.try_emplace(c, hits.size());
        if (added)
            hits.push_back(hit);
        else if (hit.distance < hits[it->second].distance)
            hits[it->second] = hit;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // 1: the ray goes on through
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::cast(const Ray& ray, float max_distance, int layer_mask,
                                           TriggerHits triggers, bool every) {
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!usable(ray) || !(max_distance > 0.0f)) return {};
    // Must come before reach(), which reads the broadphase's box, and before the ray test itself.
    sync();
    RayCollector collector;
    collector.every = every;
    collector.layer_mask = layer_mask;
    collector.hit_triggers = triggers == TriggerHits::hit;
    // The direction has to be of unit length, since distances along the ray are worked out as
    // fraction times length.
    collector.ray = Ray{ray.origin, normalize(ray.direction)};
    collector.length = reach(m_impl->broadphase, collector.ray, max_distance);
    m_impl->world.rayTest(detail::bt(ray.origin), detail::bt(collector.ray.point(collector.length)),
                          collector);
    return std::move(collector.hits);
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float max_distance, int layer_mask,
                           TriggerHits triggers) {
    // On a miss the caller's hit is left as it was.
    const std::vector<RaycastHit> hits = cast(ray, max_distance, layer_mask, triggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Ray& ray, float max_distance, int layer_mask,
                                                  TriggerHits triggers) {
    std::vector<RaycastHit> hits = cast(ray, max_distance, layer_mask, triggers, true);
    // Hits arrive in the order Bullet walks its tree, so they are sorted here; those at equal
    // distance keep that order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

namespace {

// A collider's shape and where it stands, whether it stands alone or is part of a body.
bool placement_of(const ColliderEntry& e, const btCollisionObject*& object, btTransform& placement) {
    // A collider has either its own collision object or a place in a body's compound shape. With
    // neither it is out of the world, and the outputs are not written.
    if (!e.built.shape) return false;
    if (e.object) {
        object = e.object.get();
        placement = e.object->getWorldTransform();
        return true;
    }
    if (e.body && e.body->body && e.child >= 0) {
        object = e.body->body.get();
        // The child transform is relative to the body: with an unturned body at x = 10 and a child
        // at x = 2, the shape stands at x = 12.
        placement = e.body->body->getWorldTransform() * e.body->compound->getChildTransform(e.child);
        return true;
    }
    return false;
}

}  // namespace

// Tests the one shape directly, without the broadphase, so there is no layer mask and no trigger
// rule: a trigger can be hit here. A collider without an entry, or without a placed shape, is a
// miss.
bool PhysicsWorld::raycast_one(const Collider& collider, const Ray& ray, RaycastHit& hit,
                               float max_distance) {
    if (!usable(ray) || !(max_distance > 0.0f)) return false;
    sync();
    const ColliderEntry* e = collider.m_entry;
    const btCollisionObject* object = nullptr;
    btTransform placement;
    if (!e || !placement_of(*e, object, placement)) return false;
    const Ray unit{ray.origin, normalize(ray.direction)};
    // Far enough to cross the whole shape, no further.
    btVector3 lo, hi;
    e->built.shape->getAabb(placement, lo, hi);
    // Distance to the box's centre plus its whole diagonal always reaches past the shape. A unit
    // cube 10 away gives about 11.73, and the ray is then 12.73 long unless max_distance is
    // shorter.
    const float span = distance(ray.origin, detail::from_bt((lo + hi) * 0.5f)) + (hi - lo).length();
    const float length = std::min(max_distance, span + 1.0f);
    const btVector3 from = detail::bt(unit.origin), to = detail::bt(unit.point(length));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = kRayFlags;
    // The ray's ends are passed as transforms without rotation, and the shape and placement
    // separately, so a child of a compound is tested as if it stood alone.
    btCollisionWorld::rayTestSingle(
        btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
        const_cast<btCollisionObject*>(object), e->built.shape.get(), placement, result);
    if (!result.hasHit()) return false;
    hit.collider = const_cast<Collider*>(&collider);
    hit.distance = result.m_closestHitFraction * length;
    hit.point = unit.point(hit.distance);
    hit.normal = normalize(detail::from_bt(result.m_hitNormalWorld));
    return true;
}

// Returns false and leaves min and max alone when the collider has no placed shape; otherwise the
// box is Bullet's own for the shape where it now stands.
bool PhysicsWorld::world_bounds(const Collider& collider, Vec3& min, Vec3& max) {
    sync();
    const ColliderEntry* e = collider.m_entry;
    const btCollisionObject* object = nullptr;
    btTransform placement;
    if (!e || !placement_of(*e, object, placement)) return false;
    btVector3 lo, hi;
    e->built.shape->getAabb(placement, lo, hi);
    min = detail::from_bt(lo);
    max = detail::from_bt(hi);
    return true;
}

}  // namespace engine
