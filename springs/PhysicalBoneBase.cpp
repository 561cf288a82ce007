/*
 * Integrates one bone's tip from its last two positions, corrects it for length, friction, angle
 * limit and collisions, and turns the node toward the result. bonePos is the current solution and
 * tmpBPos the one a sub-step earlier; their difference is the velocity, so whatever writes either
 * one changes the motion. After DoUpdate, preSmoothUpdate fixes the start of the tween in
 * prevBPos2, and smoothUpdate blends from there to bonePos without changing it.
 */
#include "springs/PhysicalBoneBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/PhysicalBoneCollider.h"

namespace Farhold {

using engine::Vec3;

void BoneAttribute::describe(engine::Fields& f) {
    using A = BoneAttribute;
    f.add("freezed", &A::freezed);
    f.add("useIndividualAttribute", &A::useIndividualAttribute);
    f.add("useIndividualVelocityScale", &A::useIndividualVelocityScale);
    f.add("velocityScale", &A::velocityScale);
    f.add("mass", &A::mass);
    f.add("stiffness", &A::stiffness);
    f.add("airFriction", &A::airFriction);
    f.add("useIndividualRadius", &A::useIndividualRadius);
    f.add("radius", &A::radius);
    f.add("rotationLimit", &A::rotationLimit);
    f.add("rotationAxis", &A::rotationAxis);
    f.add("maxRotationAngle", &A::maxRotationAngle);
}

namespace {
// Chain space and back (see the header).
Vec3 to_chain(Vec3 world, Vec3 vs, Vec3 gp) {
    return world - (engine::vec3_one - vs) * gp;
}
Vec3 to_world(Vec3 chain, Vec3 vs, Vec3 gp) {
    return chain + (engine::vec3_one - vs) * gp;
}
// The normal must be unit length or zero, since the offset is not divided by its length; zero
// means no hinge.
Vec3 onto_hinge_plane(Vec3 p, Vec3 through, Vec3 normal) {
    if (engine::sqr_magnitude(normal) == 0) return p;
    return p - normal * engine::dot(p - through, normal);
}
}  // namespace

// Current and previous tip start out equal, so the bone begins without velocity.
PhysicalBoneBase::PhysicalBoneBase(engine::Transform& node, std::shared_ptr<BoneAttribute> attr, Vec3 tip,
                                   int depth, int index)
    : gameObject(&node.object()),
      transform(&node),
      bLength(engine::distance(node.position(), tip)),
      prevPosition(node.position()),
      tmpBPos(tip),
      prevBPos(tip),
      prevBPos2(tip),
      bonePos(tip),
      oriPos(tip),
      oriVec(tip - node.position()),
      pBPos(tip),
      deep(depth),
      id(index),
      oriRotation(node.local_rotation()),
      oriPosition(node.local_position()),
      attribute(std::move(attr)) {}

void PhysicalBoneBase::DoUpdate(const Step& s) {
    if (!transform) return;
    const Vec3 vs = s.velocityScale, gp = s.managerPosition;
    const Vec3 P = to_chain(transform->position(), vs, gp);
    float mass = s.mass, stiffness = s.stiffness, airFriction = s.airFriction, radius = s.radius;
    if (attribute && attribute->useIndividualAttribute) {
        mass = attribute->mass;
        stiffness = attribute->stiffness;
        airFriction = attribute->airFriction;
    }
    if (attribute && attribute->useIndividualRadius) radius = attribute->radius;
    const float R = radius * s.radiusScale;
    // The decay is raised to the bone's depth, so deeper bones lose more speed: 0.99 at depth 3
    // gives about 0.970. The power is redone only when the setting changes; the initial -1 forces
    // the first one.
    if (s.energyDecay != prevEnergeDecay) {
        energeValue = std::pow(s.energyDecay, float(deep));
        prevEnergeDecay = s.energyDecay;
    }
    const float e = energeValue, dt = s.dt;
    const int n = std::max(s.steps, 1);
    for (int k = 1; k <= n; ++k) {
        // The tween starts from the step before the last, however many steps the frame took.
        prevBPos = bonePos;
        // Back to the rest rotation before it is read, so the spring pulls toward the rest
        // direction under the parent's present pose. Otherwise it would pull to wherever the bone
        // already points.
        transform->set_local_rotation(oriRotation);
        // The pivot is spread over the sub-steps: with four, the first uses a quarter of the way
        // from the last pivot to the new one. This keeps a fast move from reaching the tip as one
        // jerk.
        const Vec3 base = engine::lerp(prevPosition, P, float(k) / float(n));
        const engine::Quat rot = transform->rotation();
        const Vec3 v = (bonePos - tmpBPos) / dt;
        const Vec3 F = engine::rotate(rot, s.boneAxis * stiffness) - v * airFriction;
        const Vec3 a = F + Vec3(0, -s.gravity, 0) + s.force;
        // Verlet step: the last displacement, damped by e, is carried on and the acceleration
        // added. The result is then put back at bone length from the pivot.
        pBPos = bonePos + (bonePos - tmpBPos) * e + a * (dt * dt);
        pBPos = keep_length(pBPos, base);

        // The contact dates from an earlier sub-step, as this one has not collided yet. Only
        // motion along the surface is reduced: friction 3 against a tangential pull of 4 keeps
        // 0.25 of it, and friction above the pull keeps none.
        if (s.colliderFriction && contactCollider) {
            const Vec3 world_tip = to_world(bonePos, vs, gp);
            const Vec3 f = getColliderFriction(world_tip, mass, a, engine::magnitude((bonePos - tmpBPos) * e),
                                               contactCollider);
            if (engine::sqr_magnitude(f) > 0) {
                const Vec3 nrm = getColliderNormal(world_tip, contactCollider);
                const Vec3 aT = a - nrm * engine::dot(a, nrm);
                const Vec3 d = pBPos - bonePos;
                const float nn = engine::sqr_magnitude(nrm);
                const Vec3 dN = nn > 0 ? nrm * (engine::dot(d, nrm) / nn) : Vec3(0.0f);
                const Vec3 dT = d - dN;
                const float aTl = engine::magnitude(aT);
                // No tangential pull to hold against: friction holds the tip still along the surface.
                const float keep = aTl > 0 ? std::clamp(1 - engine::magnitude(f) / aTl, 0.0f, 1.0f) : 0.0f;
                pBPos = keep_length(bonePos + dN + dT * keep, base);
            }
        }

        if (s.angleLimit < 180) {
            const Vec3 d = pBPos - base;
            const float ang = engine::angle(oriVec, d);
            const float oo = engine::dot(oriVec, oriVec);
            if (ang > s.angleLimit && oo > 0) {
                // The tip is rebuilt from its part along oriVec plus a sideways part of tan(limit)
                // times that length. For a unit bone at 60 degrees and a limit of 45, both parts
                // are 0.5, which is 45 degrees.
                const Vec3 proj = oriVec * (engine::dot(d, oriVec) / oo);
                const Vec3 u = engine::normalize(d - proj);
                const Vec3 side = u * engine::magnitude(proj) * std::tan(s.angleLimit * engine::deg2rad);
                pBPos = base + proj + side;
                // Past 90 degrees proj points against oriVec. A limit under 90 needs it flipped
                // forward; a limit over 90 has a negative tangent, so the side part is flipped
                // instead.
                if (ang > 90) pBPos -= s.angleLimit < 90 ? proj * 2.0f : side * 2.0f;
                pBPos = keep_length(pBPos, base);
            }
        }

        contactColliderCount = 0;
        const Vec3 world_prev = to_world(bonePos, vs, gp), world_base = to_world(base, vs, gp);
        // Each collider starts from the position the one before it left, so list order can matter.
        auto collide_all = [&](const std::vector<PhysicalBoneCollider*>* list) {
            if (!list) return;
            for (const PhysicalBoneCollider* c : *list)
                pBPos = to_chain(DoCollision(to_world(pBPos, vs, gp), world_prev, world_base, R, c), vs, gp);
        };
        collide_all(s.globalColliders);
        collide_all(s.localColliders);

        // A pair is tested only from the bone with the higher id, which gives way; the other has
        // already had its turn.
        if (s.selfCollision && s.softBones) {
            // Bones sit at their id in the table: the ones before this one are the first `id`.
            for (int j = 0; j < id && std::size_t(j) < s.softBones->size(); ++j) {
                const PhysicalBoneBase* other = (*s.softBones)[std::size_t(j)].get();
                if (!other) continue;
                const float r2 = other->attribute && other->attribute->useIndividualRadius
                                     ? other->attribute->radius
                                     : s.radius;
                // Bones that overlap at rest are left to overlap.
                if (engine::distance(oriPos, other->oriPos) >= R + r2)
                    pBPos = DoSelfSphereCollision(pBPos, base, R, other->bonePos, r2);
            }
        }

        if (s.colliderFriction && contactCollider) {
            const Vec3 w = to_world(pBPos, vs, gp);
            // The contact is kept while the tip is within a radius 10 percent larger, so a slight
            // lift does not end friction at once. Passing false keeps this probe from recording a
            // contact.
            const Vec3 tested = DoCollision(w, world_prev, world_base, R * 1.1f, contactCollider, false);
            if (engine::sqr_magnitude(tested - w) < 1e-10f) contactCollider = nullptr;
        }

        // The old position must be saved before it is overwritten, or the next sub-step would see
        // no velocity.
        tmpBPos = bonePos;
        bonePos = pBPos;
    }
    bonePos = onto_hinge_plane(bonePos, P, s.hingeAxis);
    turn_toward(s.boneAxis, bonePos - P, 360);
    prevPosition = P;
}

// The limit counts from the node's present rotation, so callers that pass a real one restore the
// rest rotation first. A turn of 90 degrees with a limit of 45 is blended halfway. The turn is in
// world space and so multiplies from the left.
void PhysicalBoneBase::turn_toward(Vec3 boneAxis, Vec3 to, float limit) {
    const Vec3 from = engine::rotate(transform->rotation(), boneAxis);
    engine::Quat q = engine::from_to_rotation(from, to);
    if (limit < 180) {
        const float angle = engine::angle(engine::quat_identity, q);
        if (angle > limit) q = engine::lerp(engine::quat_identity, q, limit / angle);
    }
    transform->set_rotation(q * transform->rotation());
}

void PhysicalBoneBase::preSmoothUpdate(const Tween& w) {
    if (!transform) return;
    const Vec3 P = to_chain(transform->position(), w.velocityScale, w.managerPosition);
    prevBPos2 = onto_hinge_plane(prevBPos + w.velocityScale * w.fix, P, w.hingeAxis);
    transform->set_local_position(oriPosition);
    turn_toward(w.boneAxis, prevBPos2 - P, 360);
}

void PhysicalBoneBase::smoothUpdate(const Tween& w, float t) {
    if (!transform) return;
    transform->set_local_rotation(oriRotation);
    const Vec3 P = to_chain(transform->position(), w.velocityScale, w.managerPosition);
    // Blending two tips cuts straight across the arc: halfway between directions 90 degrees apart
    // the length is only about 0.71 of the bone, so keep_length restores it before the hinge is
    // applied.
    pBPos = engine::lerp(prevBPos2, bonePos, t) + w.velocityScale * w.fix;
    pBPos = onto_hinge_plane(keep_length(pBPos, P), P, w.hingeAxis);
    turn_toward(w.boneAxis, pBPos - P, w.angleLimit);
}

// Without tweening the node is aimed straight at the solution. Unlike smoothUpdate, this stores
// the hinge projection in bonePos, so the next step starts from it.
void PhysicalBoneBase::simpleUpdate(const Tween& w) {
    if (!transform) return;
    transform->set_local_rotation(oriRotation);
    const Vec3 P = to_chain(transform->position(), w.velocityScale, w.managerPosition);
    bonePos = onto_hinge_plane(bonePos, P, w.hingeAxis);
    turn_toward(w.boneAxis, bonePos - P, w.angleLimit);
}

}  // namespace Farhold
