// The physical bones' collisions: a bone tip of radius r pushed out of spheres, capsules, boxes,
// terrain and other tips, the contact normal and the contact friction of a collider's material.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/terrain.h"
#include "springs/PhysicalBoneBase.h"
#include "springs/PhysicalBoneCollider.h"

namespace Farhold {

using engine::Vec3;

// Keeps the last recorded collider and adds up the hits, so after a tip has touched several
// colliders contactCollider holds the latest one. Neither field is reset here.
void PhysicalBoneBase::record_contact(const PhysicalBoneCollider& c, bool record) {
    if (!record) return;
    contactCollider = &c;
    ++contactColliderCount;
}

// Returns p unchanged when nothing is touched, otherwise the corrected tip. The shape methods read
// the world values that the collider's DoUpdate writes, so those must be current before this call.
// q matters to terrain alone, where p - q is the tip's motion.
Vec3 PhysicalBoneBase::DoCollision(Vec3 p, Vec3 q, Vec3 pivot, float r, const PhysicalBoneCollider* c,
                                   bool record) {
    // A collider that is switched off, or whose shape was refused, is not there.
    if (!c || !c->usable()) return p;
    // One distance test against a bound around the whole shape spares far tips the exact work:
    // with PERadius 0.5 and r 0.1, a tip more than 0.6 from position stops here.
    if (engine::distance(p, c->position) > c->PERadius + r) return p;
    switch (c->colliderType) {
        case Sphere:
            return DoSphereCollision(p, pivot, r, *c, record);
        case Capsule:
            return DoCapsuleCollision(p, pivot, r, *c, record);
        case Box:
            return DoBoxCollision(p, r, *c, record);
        case Terrain:
            return DoTerrainCollision(p, pivot, r, p - q, *c, record);
        default:
            return p;
    }
}

Vec3 PhysicalBoneBase::DoSphereCollision(Vec3 p, Vec3 pivot, float r, const PhysicalBoneCollider& c,
                                         bool record) {
    return DoSphereCollision(p, pivot, r, c, c.position, record);
}

// The centre is passed in so that a capsule can use this for its round ends. The tip moves out
// along the line from centre to p, then keep_length brings it back to bone length from the pivot.
Vec3 PhysicalBoneBase::DoSphereCollision(Vec3 p, Vec3 pivot, float r, const PhysicalBoneCollider& c,
                                         Vec3 centre, bool record) {
    if (engine::distance(p, centre) > c.radius + r) return p;
    const Vec3 out = centre + engine::normalize(p - centre) * (c.radius + r);
    record_contact(c, record);
    return keep_length(out, pivot);
}

// Works as the sphere case does, with the other tip's radius in place of the collider's, but
// leaves the contact fields alone.
Vec3 PhysicalBoneBase::DoSelfSphereCollision(Vec3 p, Vec3 pivot, float r, Vec3 other,
                                             float otherRadius) const {
    if (engine::distance(p, other) > r + otherRadius) return p;
    return keep_length(other + engine::normalize(p - other) * (r + otherRadius), pivot);
}

Vec3 PhysicalBoneBase::DoCapsuleCollision(Vec3 p, Vec3 pivot, float r, const PhysicalBoneCollider& c,
                                          bool record) {
    Vec3 e0, e1;
    c.capsule_ends(e0, e1);
    const Vec3 axis = e1 - e0;
    const Vec3 a = p - e0, b = p - e1;
    // When p lies before e0, a points against the axis; when p lies past e1, b points along it. In
    // both cases the nearest part of the capsule is a cap, which is handled as a sphere.
    if (engine::dot(a, axis) < 0) return DoSphereCollision(p, pivot, r, c, e0, record);
    if (engine::dot(b, -axis) < 0) return DoSphereCollision(p, pivot, r, c, e1, record);
    // The double cross product keeps the part of a at right angles to the axis, so n points from
    // the axis to the tip and d is the distance between them. With radius 0.5, r 0.1 and d 0.3,
    // the tip moves out by 0.3.
    const Vec3 n = engine::normalize(engine::cross(engine::cross(axis, a), axis));
    const float d = std::fabs(engine::dot(n, a));
    if (d > c.radius + r) return p;
    record_contact(c, record);
    return keep_length(p + n * (c.radius + r - d), pivot);
}

// Takes no pivot, so unlike the sphere and capsule cases the result is not brought back to bone
// length here.
Vec3 PhysicalBoneBase::DoBoxCollision(Vec3 p, float r, const PhysicalBoneCollider& c, bool record) {
    const Vec3 lp = c.transformInverse(p);
    const Vec3 h = c.halfSize;
    // The point of the box nearest to the tip, in the box's own axes. It equals lp exactly when
    // the tip's centre is inside, which is how the two cases below are told apart.
    const Vec3 cl = glm::clamp(lp, -h, h);
    if (engine::sqr_magnitude(cl - lp) > r * r) return p;
    Vec3 out;
    if (lp == cl) {
        // Inside: out through the nearest face, the first in the order +x, -x, +y, -y, +z, -z on a tie.
        const std::array<float, 6> faces = {h.x - lp.x, lp.x + h.x, h.y - lp.y,
                                            lp.y + h.y, h.z - lp.z, lp.z + h.z};
        std::size_t best = 0;
        for (std::size_t i = 1; i < faces.size(); ++i) {
            if (faces[i] < faces[best]) best = i;
        }
        Vec3 target = cl;
        // Faces come in pairs, so index 3 (-y) gives axis 1 and, being odd, the negative side.
        const int axis = int(best / 2);
        target[axis] = best % 2 == 0 ? h[axis] : -h[axis];
        out = lp - engine::normalize(lp - target) * (faces[best] + r);
    } else {
        // Outside but within r: a tip 0.05 off a face with r 0.1 moves another 0.05 away from it.
        out = lp + engine::normalize(lp - cl) * (r - engine::distance(cl, lp));
    }
    record_contact(c, record);
    return c.transform(out);
}

Vec3 PhysicalBoneBase::DoTerrainCollision(Vec3 p, Vec3 pivot, float r, Vec3 motion,
                                          const PhysicalBoneCollider& c, bool record) {
    const engine::TerrainCollider* terrain = c.terCollider.get();
    if (!terrain) return p;
    const Vec3 n = c.terrain_normal(p);
    engine::RaycastHit hit;
    Vec3 h;
    // A hit along the normal means the tip is under the surface, up to r + 1 deep. Otherwise the
    // ray goes the other way, and counts only if the ground is within r.
    if (terrain->raycast({p, n}, hit, r + 1)) {
        h = hit.point;
    } else if (terrain->raycast({p, -n}, hit, r + 1) && hit.distance <= r) {
        h = hit.point;
    } else {
        return p;
    }
    const Vec3 out = h + n * r;
    record_contact(c, record);
    const Vec3 v = out - pivot;
    // A bone that runs level with the surface or away from it needs no laying down, so the
    // pushed-out tip stands as it is.
    if (engine::dot(-n, v) <= 0) return out;
    const float nn = engine::sqr_magnitude(n);
    const Vec3 proj = -n * (engine::dot(v, -n) / nn);
    const float pl = engine::magnitude(proj);
    // The surface is further from the pivot than the bone can reach, and the square root at the
    // end would be of a negative number.
    if (pl > bLength) return out;
    // The bone points into the ground: lay it along the surface, the way it leant or moved.
    auto in_plane = [&](Vec3 w) { return w - n * (engine::dot(w, n) / nn); };
    Vec3 u = in_plane(v);
    if (engine::sqr_magnitude(u) < 1e-10f) u = in_plane(motion);
    // The bone stands straight into the ground and did not move sideways, so a random direction
    // decides which way it falls.
    if (engine::sqr_magnitude(u) < 1e-10f) {
        engine::Random& random = engine::random();
        u = in_plane(
            Vec3(random.range_float(0.1f, 1), random.range_float(0.1f, 1), random.range_float(0.1f, 1)));
    }
    // The part towards the ground and the part along it form a right triangle with the bone as its
    // long side: for bLength 1 and pl 0.6, the tip lies 0.8 along the surface.
    return pivot + proj + engine::normalize(u) * std::sqrt(bLength * bLength - pl * pl);
}

// Splits the capsule into the same three zones as DoCapsuleCollision, so that the normal agrees
// with the push. A null collider or an unlisted type gives a zero vector.
Vec3 PhysicalBoneBase::getColliderNormal(Vec3 p, const PhysicalBoneCollider* c) {
    if (!c) return Vec3(0.0f);
    switch (c->colliderType) {
        case Sphere:
            return engine::normalize(p - c->position);
        case Capsule: {
            Vec3 e0, e1;
            c->capsule_ends(e0, e1);
            const Vec3 axis = e1 - e0, a = p - e0;
            if (engine::dot(a, axis) < 0) return engine::normalize(p - e0);
            if (engine::dot(p - e1, -axis) < 0) return engine::normalize(p - e1);
            return engine::normalize(engine::cross(engine::cross(axis, a), axis));
        }
        case Terrain:
            return c->terrain_normal(p);
        case Box: {
            const Vec3 lp = c->transformInverse(p);
            const Vec3 cl = glm::clamp(lp, -c->halfSize, c->halfSize);
            // Subtracting two transformed points cancels the position and leaves the direction
            // turned into world space.
            return engine::normalize(c->transform(lp) - c->transform(cl));
        }
        default:
            return Vec3(0.0f);
    }
}

Vec3 PhysicalBoneBase::getColliderFriction(Vec3 p, float mass, Vec3 acceleration, float speed,
                                           const PhysicalBoneCollider* c) {
    if (!c || !c->collider) return Vec3(0.0f);
    const Vec3 F = acceleration * mass;
    Vec3 n = getColliderNormal(p, c);
    if (engine::sqr_magnitude(n) == 0) n = engine::vec3_up;
    if (engine::dot(-n, F) <= 0) return Vec3(0.0f);  // not pressing into the surface
    // The force is split into Fn, which presses into the surface, and Ft, which runs along it.
    // Friction takes its size from Fn and its direction from Ft.
    const Vec3 Fn = -n * (engine::dot(F, -n) / engine::sqr_magnitude(n));
    const Vec3 Ft = F - Fn;
    if (speed < 0.001f) {
        const Vec3 f = -engine::normalize(Ft) * (c->material.static_friction * engine::magnitude(Fn));
        // Static friction can cancel the pull but not reverse it: with a limit of 2 and a pull of
        // 0.5, the result is exactly -0.5 along the pull.
        return engine::magnitude(f) > engine::magnitude(Ft) ? -Ft : f;
    }
    return -engine::normalize(Ft) * (c->material.dynamic_friction * engine::magnitude(Fn));
}

}  // namespace Farhold
