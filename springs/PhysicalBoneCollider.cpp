/*
 * Finds the engine collider beside this component once, then on each DoUpdate turns its local
 * shape and the object's transform into world position, rotation and sizes. The point and normal
 * methods at the end read those stored values without refreshing them, so a DoUpdate has to come
 * before any query that follows a move. Scale is worked into the sizes here, which leaves rotation
 * and position as the only steps between local and world points.
 */
#include "springs/PhysicalBoneCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Farhold {

using engine::Vec3;

void PhysicalBoneCollider::describe(engine::Fields& f) {
    using C = PhysicalBoneCollider;
    f.add("colliderType", &C::colliderType);
    f.add("radius", &C::radius);
    f.add("Offset", &C::Offset);
    f.add("length", &C::length);
    f.add("isEnabled", &C::isEnabled);
}

void PhysicalBoneCollider::start() {
    take_collider();
}

// Runs its search once, whichever of start and DoUpdate comes first. The flag is set before the
// lookup, so an object without a collider is not searched again.
void PhysicalBoneCollider::take_collider() {
    if (m_taken) return;
    m_taken = true;
    engine::Collider* c = object().get_component<engine::Collider>();
    if (!c) return;
    collider = engine::Ref<engine::Collider>(c);
    // The friction is taken here alone; DoUpdate refreshes the shape but not the material.
    material = c->material();
    if (auto* s = dynamic_cast<engine::SphereCollider*>(c)) {
        sphCollider = engine::Ref<engine::SphereCollider>(s);
        colliderType = Sphere;
        // Unscaled for now: DoUpdate replaces radius and Offset with values that include the
        // object's scale.
        radius = s->radius();
        Offset = s->center();
    } else if (auto* k = dynamic_cast<engine::CapsuleCollider*>(c)) {
        capCollider = engine::Ref<engine::CapsuleCollider>(k);
        colliderType = Capsule;
        radius = k->radius();
        Offset = k->center();
    } else if (auto* t = dynamic_cast<engine::TerrainCollider*>(c)) {
        terCollider = engine::Ref<engine::TerrainCollider>(t);
        colliderType = Terrain;
    } else if (auto* b = dynamic_cast<engine::BoxCollider*>(c)) {
        boxCollider = engine::Ref<engine::BoxCollider>(b);
        colliderType = Box;
    } else {
        // collider is already set at this point, so this flag is what makes usable() false.
        // Otherwise the default type, a sphere of radius 0.1, would take part.
        isEnabled = false;
        engine::log_error(
            "PhysicalBoneCollider works with sphere, capsule, box and terrain colliders only :" + name());
    }
}

bool PhysicalBoneCollider::usable() const {
    return isEnabled && collider && is_active_and_enabled();
}

void PhysicalBoneCollider::DoUpdate() {
    // Users may refresh a collider before its own start has run.
    take_collider();
    const engine::Transform& t = engine::Component::transform();
    const Vec3 world_scale = t.lossy_scale();
    // Sizes need positive factors, while place() below uses the signed scale so that a mirrored
    // object has its centre on the mirrored side.
    scale = Vec3(std::fabs(world_scale.x), std::fabs(world_scale.y), std::fabs(world_scale.z));
    if (!isEnabled || !collider) return;
    auto place = [&](Vec3 centre) {
        // The centre is scaled along the local axes before it is turned: a centre of (0, 1, 0)
        // under a scale of 2 gives an Offset of (0, 2, 0).
        Offset = centre * world_scale;
        position = t.position() + t.transform_direction(Offset);
    };
    switch (colliderType) {
        case Capsule: {
            const engine::CapsuleCollider* c = capCollider.get();
            if (!c) return;
            place(c->center());
            radius = c->radius();
            length = c->height();
            // capsule_ends takes the forward axis as the capsule's length, so each case supplies
            // the turn from forward to the engine capsule's own direction.
            engine::Quat axis = engine::quat_identity;
            switch (c->direction()) {
                case 0:
                    axis = engine::look_rotation(engine::vec3_right);
                    // The radius follows the larger scale across the axis. The length is then what
                    // remains between the cap centres: height 2 and radius 0.5 at scale 1 leave 2
                    // - 1 = 1.
                    radius *= std::max(scale.y, scale.z);
                    length = c->height() * scale.x - 2 * radius;
                    break;
                case 1:
                    axis = engine::look_rotation(engine::vec3_up, engine::vec3_forward);
                    radius *= std::max(scale.x, scale.z);
                    length = c->height() * scale.y - 2 * radius;
                    break;
                case 2:
                    axis = engine::look_rotation(engine::vec3_forward);
                    radius *= std::max(scale.y, scale.x);
                    length = c->height() * scale.z - 2 * radius;
                    break;
                default:
                    break;
            }
            // A capsule shorter than its two caps becomes a sphere: height 0.5 with radius 0.5
            // would give -0.5.
            length = std::max(length, 0.0f);
            rotation = t.rotation() * axis;
            // Generous on purpose of a bound: the farthest point is only half the length plus the
            // radius away from position.
            PERadius = length + radius;
            break;
        }
        case Sphere: {
            const engine::SphereCollider* c = sphCollider.get();
            if (!c) return;
            place(c->center());
            // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 at
            // scale (1, 2, 1) becomes 1.
            radius = c->radius() * std::max({scale.x, scale.y, scale.z});
            PERadius = radius;
            break;
        }
        case Box: {
            const engine::BoxCollider* c = boxCollider.get();
            if (!c) return;
            place(c->center());
            size = c->size() * world_scale;
            halfSize = size / 2.0f;
            rotation = t.rotation();
            // Half the diagonal reaches the corners: about 0.87 for a unit cube.
            PERadius = engine::magnitude(halfSize);
            break;
        }
        case Terrain: {
            const engine::TerrainCollider* c = terCollider.get();
            if (!c) return;
            position = t.position();
            const auto data = c->data();
            // position is a corner of the terrain, as terrain_normal shows by measuring from it,
            // so the bound is the full diagonal and not half of it.
            PERadius = data ? engine::magnitude(data->size()) : 0.0f;
            break;
        }
        default:
            break;
    }
}

Vec3 PhysicalBoneCollider::transform(Vec3 p) const {
    return engine::rotate(rotation, p) + position;
}

// Undoes transform in reverse order, taking the position off before turning back.
Vec3 PhysicalBoneCollider::transformInverse(Vec3 p) const {
    return engine::rotate(engine::inverse(rotation), p - position);
}

// Places the ends half the length to either side of position; at length 0 both fall on it.
void PhysicalBoneCollider::capsule_ends(Vec3& e0, Vec3& e1) const {
    const Vec3 axis = engine::normalize(engine::rotate(rotation, engine::vec3_forward)) * length;
    e0 = position - axis / 2.0f;
    e1 = position + axis / 2.0f;
}

Vec3 PhysicalBoneCollider::terrain_normal(Vec3 p) const {
    const engine::TerrainCollider* c = terCollider.get();
    const auto data = c ? c->data() : nullptr;
    if (!data) return engine::vec3_up;
    const Vec3 s = data->size();
    // The normal is looked up by the fraction of the way across the terrain: 50 past the corner of
    // one 200 wide is 0.25.
    return data->interpolated_normal((p.x - position.x) / s.x, (p.z - position.z) / s.z);
}

}  // namespace Farhold
