/*
 * Keeps a Bullet dynamics world in step with the scene's colliders, rigid bodies and joints.
 * Adding, removing or changing a component mostly just marks entries in Impl as stale; sync() then
 * has Mirror bring Bullet up to date in a fixed order: attachments, colliders, bodies, joints. A
 * solid collider that can move with a body becomes a child of that body's compound shape, while
 * others stand alone as collision objects. step() syncs, simulates, writes dynamic bodies back to
 * their transforms and then delivers touches. Bullet holds raw pointers to what the entries own,
 * so things are taken out of the world before they are freed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::JointEntry;

namespace {

// Surfaces combine their friction and bounce by average, as the game's scenes were tuned for.
btScalar average_friction(const btCollisionObject* a, const btCollisionObject* b) {
    // Surfaces of 0.2 and 0.6 give 0.4, where Bullet's own rule would multiply them to 0.12.
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar average_restitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

bool is_finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool is_finite(const Mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) return false;
        }
    }
    return true;
}

// Whether a Bullet object moves with a body (a body itself, or a collider standing alone that has
// one): pairs of two objects that never move are never tested.
bool moves(const btCollisionObject* o) {
    // A body counts even when it is kinematic. A standalone collider counts when it has an owner,
    // such as a trigger carried by a rigid body.
    if (o->getUserIndex() == detail::kBodyObject) return true;
    return o->getUserIndex() == detail::kColliderObject &&
           static_cast<const ColliderEntry*>(o->getUserPointer())->owner;
}

// Bullet asks this for two objects whose boxes overlap, before it makes a pair of them. Both group
// and mask tests must pass, so a body added with group 0 and mask 0 pairs with nothing.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        return moves(static_cast<const btCollisionObject*>(p0->m_clientObject)) ||
               moves(static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Scale has no place in a btTransform; it goes into the shape itself when ensure_shape builds it.
btTransform to_bt(Vec3 position, Quat rotation) {
    return btTransform(detail::bt(rotation), detail::bt(position));
}

btTransform to_bt(const Mat4& m) {
    // Mat4 is indexed column first and btMatrix3x3 takes its values row by row, so the first three
    // arguments are row 0 of columns 0, 1 and 2. The translation is column 3.
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

// Where a collider's shape stands in the world: its object's position and rotation, moved by the
// shape's offset.
btTransform shape_placement(const ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    // A shape that does not turn with its object keeps its offset along the world axes too. With
    // offset (0,1,0) on an object turned 90 degrees about z, a turning shape sits at (-1,0,0) from
    // the object and a non-turning one at (0,1,0).
    const Quat turn = e.collider->turns_with_object() ? t.rotation() : quat_identity;
    return to_bt(t.position() + rotate(turn, e.built.offset), turn);
}

// Does nothing for a collider without an object of its own, so callers need not check. The object
// leaves the world before it is freed, because the world keeps a raw pointer to it.
void remove_standalone(btDiscreteDynamicsWorld& world, ColliderEntry& e) {
    if (!e.object) return;
    world.removeCollisionObject(e.object.get());
    e.object.reset();
}

}  // namespace

// Gives build_body the velocities stored in the Rigidbody itself, which apply while no Bullet body
// exists. The angular one is in degrees per second.
struct detail::PendingMotion {
    static Vec3 velocity(const Rigidbody& r) { return r.m_velocity; }
    static Vec3 angular_velocity(const Rigidbody& r) { return r.m_angular_velocity; }
};

float detail::convex_margin(float smallest_extent) {
    // The margin is 0.04 from an extent of 0.2 upwards and shrinks below that: an extent of 0.1
    // gives 0.02, so a thin shape is not swallowed by its margin.
    return std::min(0.04f, 0.2f * smallest_extent);
}

// ---- Impl ----

PhysicsWorld::Impl::Impl() : filter(std::make_unique<PairFilter>()) {
    // The pair cache keeps a raw pointer, so the filter has to live as long as the cache uses it.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    // In return, code that moves a static object must call updateSingleAabb itself, as
    // place_collider does; otherwise its box stays at the old place and contacts there are missed.
    world.setForceUpdateAllAabbs(false);  // static objects are updated when they move
    // These two callbacks are globals of Bullet, so they hold for every Bullet world in the
    // process, not just this one.
    gCalculateCombinedFrictionCallback = &average_friction;
    gCalculateCombinedRestitutionCallback = &average_restitution;
}

PhysicsWorld::Impl::~Impl() {
    // Constraints refer to their bodies, so they go first, then the bodies, then the standalone
    // colliders. Entries that never got a Bullet object are skipped.
    for (auto& j : joints) {
        if (j->constraint) world.removeConstraint(j->constraint.get());
    }
    for (auto& b : bodies) {
        if (b->body) world.removeRigidBody(b->body.get());
    }
    for (auto& c : colliders) remove_standalone(world, *c);
}

// A linear search by address. A null rigidbody matches no entry, so callers may pass the result of
// a failed lookup straight in.
BodyEntry* PhysicsWorld::Impl::body_of(const Rigidbody* rigidbody) const {
    for (const auto& b : bodies) {
        if (b->rigidbody == rigidbody) return b.get();
    }
    return nullptr;
}

// Turns what Bullet reports back into a Collider. The user index tells which entry type the user
// pointer holds, so the two must be set together. For a body, child is the index within its
// compound; a negative or too large one gives null.
Collider* PhysicsWorld::Impl::collider_at(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    if (object->getUserIndex() == detail::kColliderObject) {
        return static_cast<const ColliderEntry*>(object->getUserPointer())->collider;
    }
    if (object->getUserIndex() == detail::kBodyObject) {
        const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
        if (child >= 0 && std::size_t(child) < b->children.size())
            return b->children[std::size_t(child)]->collider;
    }
    return nullptr;
}

// ---- the world ----

namespace {

// The passes that carry scene state into Bullet. It holds just a reference to Impl, so a temporary
// one can be made wherever a single pass is needed.
struct Mirror {
    PhysicsWorld::Impl& impl;

    // Must run before a body leaves the world or is freed, since constraints hold references to
    // their bodies. Joints left without a constraint are marked to be built again in a later joint
    // pass.
    void drop_joints_on(BodyEntry& body) {
        for (auto& j : impl.joints) {
            if (j->constraint && (j->a == &body || j->b == &body)) {
                impl.world.removeConstraint(j->constraint.get());
                j->constraint.reset();
                j->a = j->b = nullptr;
            }
            if (j->a == nullptr) j->rebuild = true;
        }
    }

    void assign_attachments() {
        for (auto& up : impl.colliders) {
            ColliderEntry& e = *up;
            Collider& c = *e.collider;
            // Only bodies the world holds (enabled ones) carry colliders.
            BodyEntry* owner_entry = impl.body_of(c.attached_rigidbody());
            Rigidbody* owner = owner_entry ? owner_entry->rigidbody : nullptr;
            // The owner is the rigid body that carries the collider; the body is the entry whose
            // compound holds its shape. A trigger, or a collider that cannot move with a body, has
            // an owner but no body, and so stands alone as a kinematic object.
            BodyEntry* body = owner && !c.is_trigger() && c.can_move_with_body() ? owner_entry : nullptr;
            if (owner != e.owner || body != e.body) {
                // Both the body it leaves and the body it joins need a new compound.
                if (e.body) e.body->rebuild = true;
                if (body) body->rebuild = true;
                remove_standalone(impl.world, e);  // placed again below, with the right filter
                e.owner = owner;
                e.body = body;
                e.child = -1;
                // An all-zero matrix equals no ordinary placement, so place_collider will not take
                // its early way out for this entry.
                e.placed = Mat4(0.0f);
            }
        }
        impl.attachments_dirty = false;
    }

    // Builds the shape when it is stale or the scale changed; false while there is none.
    bool ensure_shape(ColliderEntry& e) {
        const Vec3 scale = e.collider->transform().lossy_scale();
        // The result of the last build is kept even when it was a refusal, so a refused shape is
        // neither rebuilt nor logged again until the scale or the shape changes.
        if (!e.shape_dirty && scale == e.built_scale) return e.built.shape != nullptr;
        // The standalone object points at the old shape, so it must go before the shape is
        // replaced. place_collider makes a new one afterwards.
        remove_standalone(impl.world, e);
        if (e.body) e.body->rebuild = true;
        e.built = e.collider->build_shape(scale);
        e.built_scale = scale;
        e.shape_dirty = false;
        // The offset goes straight into a placement, so a bad one is turned into a refusal here
        // and handled with the others below.
        if (e.built.refused.empty() && !is_finite(e.built.offset)) {
            e.built = detail::refuse("its centre is not finite");
        }
        if (!e.built.refused.empty()) {
            log_errorf("{} of \"{}\" refused: {}; the object has no collider", e.collider->type_name(),
                       e.collider->object().path(), e.built.refused);
            e.built.shape.reset();
            return false;
        }
        e.built.shape->setUserPointer(&e);
        return true;
    }

    void place_collider(ColliderEntry& e) {
        Collider& c = *e.collider;
        const Mat4& m = c.transform().local_to_world();
        if (!e.shape_dirty && m == e.placed) return;
        if (!is_finite(m)) {
            if (e.placed != m) {
                log_errorf(
                    "{} of \"{}\" refused: its object's placement is not finite; the object has no collider",
                    c.type_name(), c.object().path());
            }
            remove_standalone(impl.world, e);
            // The body still has this shape as a child. Its rebuild leaves the shape out, because
            // build_body skips entries whose stored placement is not finite.
            if (e.body && e.child >= 0) e.body->rebuild = true;
            e.placed = m;
            return;
        }
        // Read before ensure_shape, which may build the first shape; a body needs a new compound
        // when a shape appears that was not there before.
        const bool had_shape = e.built.shape != nullptr;
        if (!ensure_shape(e)) {
            e.placed = m;
            return;
        }
        // Stored before the bodies are placed, since build_body reads it to decide whether the
        // shape belongs in the compound.
        e.placed = m;
        if (e.body) {
            // A child of a body's compound: the body places it (build_body, place_body).
            if (!had_shape || e.child < 0)
                e.body->rebuild = true;
            else if (!e.body->rebuild)
                update_child(*e.body, e);
            return;
        }
        if (!e.object) {
            e.object = std::make_unique<btCollisionObject>();
            e.object->setCollisionShape(e.built.shape.get());
            e.object->setUserIndex(detail::kColliderObject);
            e.object->setUserPointer(&e);
            // Material, trigger flag and owner are read just when the object is made. A changed
            // collider is marked shape_dirty, which makes ensure_shape remove the object so that
            // new values are picked up here.
            e.object->setFriction(c.material().dynamic_friction);
            e.object->setRestitution(c.material().bounciness);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (c.is_trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // A carried collider moves, so it is marked kinematic instead of static; the pair
            // filter lets it meet static colliders for the same reason.
            if (e.owner)
                flags =
                    (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
            e.object->setCollisionFlags(flags);
            e.object->setWorldTransform(shape_placement(e));
            impl.world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                          btBroadphaseProxy::AllFilter);
            // Objects that never move need no box update each step; ones carried by a body stay awake
            // so what they pass over is tested.
            e.object->forceActivationState(e.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            return;
        }
        // The object is already in the world, so moving it is enough; its box must be refreshed by
        // hand because the world does not update the boxes of resting objects.
        e.object->setWorldTransform(shape_placement(e));
        impl.world.updateSingleAabb(e.object.get());
    }

    // Gives the shape's place in the body's own space, without scale. With neither object turned,
    // a body at (1,0,0) and a shape centred at (3,0,0) give (2,0,0). Moving body and collider
    // together leaves the result the same.
    static btTransform child_placement(const BodyEntry& b, const ColliderEntry& e) {
        const Transform& body = b.rigidbody->transform();
        const Transform& t = e.collider->transform();
        const Quat body_rotation = body.rotation();
        const Quat inverse_rotation = inverse(body_rotation);
        const Vec3 origin = t.position() + rotate(t.rotation(), e.built.offset);
        return to_bt(rotate(inverse_rotation, origin - body.position()), inverse_rotation * t.rotation());
    }

    // Moves a child within the existing compound, which spares a new body. The body's world box is
    // refreshed because the compound's extent may have changed.
    void update_child(BodyEntry& b, const ColliderEntry& e) {
        if (!b.compound || e.child < 0) return;
        b.compound->updateChildTransform(e.child, child_placement(b, e));
        if (b.body) impl.world.updateSingleAabb(b.body.get());
    }

    // Makes the Bullet body from scratch: joints off, velocities saved, old body out, compound
    // refilled, new body in. place_collider must have run for the colliders first, since their
    // shapes and placements are read here. Joints dropped here are built again at the end of the
    // same run.
    void build_body(BodyEntry& b) {
        const Rigidbody& r = *b.rigidbody;
        const Transform& t = r.transform();
        drop_joints_on(b);
        // Velocities given before the body existed, else the old body's.
        btVector3 velocity = detail::bt(detail::PendingMotion::velocity(r));
        // Rigidbody stores degrees per second and Bullet wants radians: 180 becomes about 3.14.
        btVector3 spin = detail::bt(detail::PendingMotion::angular_velocity(r) * deg2rad);
        if (b.body) {
            // A body that already exists has been simulated, so its velocities replace the stored
            // ones.
            velocity = b.body->getLinearVelocity();
            spin = b.body->getAngularVelocity();
            impl.world.removeRigidBody(b.body.get());
            b.body.reset();
        }
        b.children.clear();
        b.compound = std::make_unique<btCompoundShape>(true);
        for (auto& up : impl.colliders) {
            ColliderEntry& e = *up;
            e.child = -1;
            if (e.body != &b || !e.built.shape || !is_finite(e.placed)) continue;
            // The count before adding is the index the new child gets. The children list grows in
            // the same order, which lets collider_at look a child up by its Bullet index.
            e.child = b.compound->getNumChildShapes();
            b.compound->addChildShape(child_placement(b, e), e.built.shape.get());
            b.children.push_back(&e);
        }
        const bool solid = !b.children.empty();
        btCollisionShape* shape = b.compound.get();
        if (!solid) {
            // Bullet wants a shape even for a body that touches nothing.
            if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.1f);
            shape = b.placeholder.get();
        }
        // Mass 0 tells Bullet that forces do not move the body, and inertia then stays zero.
        const float mass = r.is_kinematic() ? 0.0f : r.mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = to_bt(t.position(), t.rotation());
        if (solid) {
            // A Bullet body has one friction and one bounce for its whole compound, so the first
            // child's material speaks for all of them.
            info.m_friction = b.children.front()->collider->material().dynamic_friction;
            info.m_restitution = b.children.front()->collider->material().bounciness;
        }
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(detail::kBodyObject);
        b.body->setUserPointer(&b);
        if (r.is_kinematic()) {
            b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved from code at any moment, so it must not fall asleep.
            b.body->setActivationState(DISABLE_DEACTIVATION);
        }
        if (solid)
            impl.world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter,
                                    btBroadphaseProxy::AllFilter);
        else
            impl.world.addRigidBody(b.body.get(), 0, 0);
        // Has to follow addRigidBody, which gives a dynamic body the world's gravity and would
        // undo the setting of a body that uses none.
        apply_settings(b);
        if (!r.is_kinematic()) {
            b.body->setLinearVelocity(velocity);
            b.body->setAngularVelocity(spin);
        }
        // Remembered so that place_body does not take the current placement for a move made from
        // code.
        b.placed = t.local_to_world();
        b.rebuild = false;
    }

    // The settings a body can change in place.
    void apply_settings(BodyEntry& b) const {
        const Rigidbody& r = *b.rigidbody;
        btRigidBody& body = *b.body;
        // Drag per second as Bullet's damping (the share of speed lost per second).
        body.setDamping(1.0f - std::exp(-std::max(0.0f, r.drag())),
                        1.0f - std::exp(-std::max(0.0f, r.angular_drag())));
        if (r.use_gravity()) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(impl.world.getGravity());
        } else {
            // The flag keeps later changes of the world's gravity away from this body.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        // A sleeping body would not respond to the new settings until something else woke it.
        if (!r.is_kinematic()) body.activate(true);
    }

    // Leaves the body out, builds it, moves it or does nothing, depending on its placement and the
    // rebuild mark.
    void place_body(BodyEntry& b) {
        const Transform& t = b.rigidbody->transform();
        const Mat4& m = t.local_to_world();
        if (!is_finite(m)) {
            if (b.placed != m) {
                log_errorf("Rigidbody of \"{}\": its object's placement is not finite; the body is left out",
                           b.rigidbody->object().path());
            }
            if (b.body) {
                drop_joints_on(b);
                impl.world.removeRigidBody(b.body.get());
                b.body.reset();
            }
            b.placed = m;
            // Stays set while the body is left out, so it is built as soon as the placement is
            // finite again.
            b.rebuild = true;
            return;
        }
        if (b.rebuild) {
            build_body(b);
            return;
        }
        if (m == b.placed) return;
        // Moved from code: a kinematic body follows, a dynamic one is put there.
        const btTransform placement = to_bt(t.position(), t.rotation());
        b.body->setWorldTransform(placement);
        // Bullet derives a kinematic body's velocity from the difference between these two
        // transforms; setting both means the jump itself gives it none.
        b.body->setInterpolationWorldTransform(placement);
        if (!b.rigidbody->is_kinematic()) b.body->activate(true);
        impl.world.updateSingleAabb(b.body.get());
        b.placed = m;
    }

    void build_joint(JointEntry& j) {
        ConfigurableJoint& cj = *j.joint;
        BodyEntry* a = impl.body_of(cj.object().get_component<Rigidbody>());
        Rigidbody* connected = cj.connected_body();
        BodyEntry* b = connected ? impl.body_of(connected) : nullptr;
        // The rebuild mark is left set, so a later run tries again.
        if (!a || !a->body || (connected && (!b || !b->body))) return;  // made once both bodies are
        if (j.constraint) {
            impl.world.removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
        ConfigurableJoint::Frames& frames = cj.frames();
        if (!is_finite(cj.anchor()) || !is_finite(cj.axis()) || !is_finite(cj.secondary_axis())) {
            // Logged once: the mark stays until the anchor and axes are finite, however often the
            // joint is retried.
            if (!j.refused)
                log_errorf("ConfigurableJoint of \"{}\": its anchor or axes are not finite; it joins nothing",
                           cj.object().path());
            j.refused = true;
            j.rebuild = false;
            return;
        }
        j.refused = false;
        // The frames are worked out once and kept with the joint. A later rebuild, after a body
        // was remade for instance, reuses them, so the joint keeps its first rest pose instead of
        // taking the current one.
        if (!frames.set) {
            const Transform& t = cj.transform();
            const Vec3 x = normalize(cj.axis());
            // Takes out the part of the secondary axis that lies along x. Axes (1,0,0) and (1,1,0)
            // give y = (0,1,0); parallel axes leave nothing and fall to the warning below.
            Vec3 y = normalize(cj.secondary_axis() - x * dot(cj.secondary_axis(), x));
            if (x == vec3_zero || y == vec3_zero) {
                log_warningf(
                    "ConfigurableJoint of \"{}\": its axes are zero or parallel; the object's own axes are "
                    "used",
                    cj.object().path());
                frames.in_body = trs(cj.anchor() * t.lossy_scale(), quat_identity, vec3_one);
            } else {
                Mat4 basis(1.0f);
                basis[0] = Vec4(x, 0.0f);
                basis[1] = Vec4(y, 0.0f);
                basis[2] = Vec4(cross(x, y), 0.0f);
                // Body frames carry no scale, so the anchor is scaled here: anchor (0,1,0) on an
                // object of scale 2 lies at (0,2,0).
                basis[3] = Vec4(cj.anchor() * t.lossy_scale(), 1.0f);
                frames.in_body = basis;
            }
            const Mat4 body_world = trs(t.position(), t.rotation(), vec3_one);
            Mat4 connected_world(1.0f);
            if (connected)
                connected_world =
                    trs(connected->transform().position(), connected->transform().rotation(), vec3_one);
            // The same joint frame seen from the other side, so both frames coincide at first and
            // the joint starts without strain. Without a connected body the other side is the
            // world: an unturned, unscaled body at (0,5,0) with anchor (0,1,0) gives (0,6,0).
            frames.in_connected = inverse(connected_world) * body_world * frames.in_body;
            frames.set = true;
        }
        btRigidBody& body_b = b ? *b->body : btTypedConstraint::getFixedBody();
        j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            *a->body, body_b, to_bt(frames.in_body), to_bt(frames.in_connected));
        // Indexes 0 to 2 are movement along the joint's axes and 3 to 5 are turns about them.
        for (int i = 0; i < 6; ++i) {
            float lo = 1.0f, hi = -1.0f;  // free: Bullet reads a low end above the high end so
            const bool angular = i >= 3;
            switch (cj.motion(i)) {
                case JointMotion::locked:
                    lo = hi = 0.0f;
                    break;
                case JointMotion::limited:
                    if (!angular) {
                        lo = -cj.linear_limit().limit;
                        hi = cj.linear_limit().limit;
                    } else if (i == 3) {
                        // The x turn has separate low and high ends; y and z use one angle both
                        // ways, so 30 degrees becomes about -0.524 to 0.524 radians.
                        lo = cj.low_angular_x_limit().limit * deg2rad;
                        hi = cj.high_angular_x_limit().limit * deg2rad;
                    } else {
                        const float limit =
                            (i == 4 ? cj.angular_y_limit() : cj.angular_z_limit()).limit * deg2rad;
                        lo = -limit;
                        hi = limit;
                    }
                    break;
                case JointMotion::free:
                    break;
            }
            // An end that is not finite becomes 0, so no NaN or infinity reaches the solver.
            j.constraint->setLimit(i, std::isfinite(lo) ? lo : 0.0f, std::isfinite(hi) ? hi : 0.0f);
            // Bullet takes one bounce per axis, so the x turn uses that of its high limit for both
            // ends.
            const JointLimit& bounce = !angular ? cj.linear_limit()
                                       : i == 3 ? cj.high_angular_x_limit()
                                       : i == 4 ? cj.angular_y_limit()
                                                : cj.angular_z_limit();
            j.constraint->setBounce(
                i, std::isfinite(bounce.bounciness) ? std::clamp(bounce.bounciness, 0.0f, 1.0f) : 0.0f);
        }
        // The second argument turns off collisions between the two joined bodies.
        impl.world.addConstraint(j.constraint.get(), true);
        a->body->activate(true);
        // drop_joints_on finds the joint through these pointers. The second stays null for a joint
        // to the world.
        j.a = a;
        j.b = b;
        j.rebuild = false;
    }

    // The order matters: attachments decide which body a collider feeds, colliders build shapes
    // and mark bodies stale, bodies take those shapes, and joints need finished bodies.
    void run() {
        if (impl.attachments_dirty) assign_attachments();
        for (auto& e : impl.colliders) place_collider(*e);
        for (auto& b : impl.bodies) place_body(*b);
        for (auto& j : impl.joints) {
            if (j->rebuild) build_joint(*j);
        }
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {
    // Bullet starts with a default gravity of its own, so the member's value is handed over at
    // once.
    m_impl->world.setGravity(detail::bt(m_gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::set_gravity(Vec3 gravity) {
    m_gravity = gravity;
    m_impl->world.setGravity(detail::bt(gravity));
    // Bullet's setGravity passes the new value on to awake bodies; this loop also reaches sleeping
    // ones and wakes them, so a resting body reacts. Bodies that use no gravity are left alone.
    for (auto& b : m_impl->bodies) {
        if (b->body && b->rigidbody->use_gravity()) {
            b->body->setGravity(detail::bt(gravity));
            b->body->activate(true);
        }
    }
}

std::size_t PhysicsWorld::collider_count() const {
    std::size_t n = 0;
    for (const auto& e : m_impl->colliders) {
        if (e->object || e->child >= 0) ++n;
    }
    return n;
}

bool PhysicsWorld::empty() const {
    // Looks at the held entries without syncing, so a collider whose shape was refused still
    // counts as present here.
    return m_impl->colliders.empty();
}

void PhysicsWorld::sync() {
    Impl& impl = *m_impl;
    // With nothing marked and no transform changed since the last run, a query costs just this
    // comparison. Otherwise a full pass runs, in which unchanged entries leave early.
    if (!impl.dirty && impl.synced_changes == Transform::changes()) return;
    Mirror{impl}.run();
    impl.synced_changes = Transform::changes();
    impl.dirty = false;
}

void PhysicsWorld::step(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f)) return;
    sync();
    Impl& impl = *m_impl;
    // Zero substeps makes Bullet simulate exactly one step of dt, with no leftover time carried
    // over or interpolated.
    impl.world.stepSimulation(dt, 0, dt);
    // The bodies' new placement goes back to their objects.
    for (auto& b : impl.bodies) {
        // Kinematic bodies follow their objects, not the reverse, and a sleeping body has not
        // moved.
        if (!b->body || b->rigidbody->is_kinematic() || !b->body->isActive()) continue;
        const btTransform& placement = b->body->getWorldTransform();
        Transform& t = b->rigidbody->transform();
        t.set_position(detail::from_bt(placement.getOrigin()));
        t.set_rotation(detail::from_bt(placement.getRotation()));
        // Read back from the transform, because its matrix may differ from Bullet's by rounding.
        // Without this the next sync would take the step's own result for a move from code and
        // wake the body.
        b->placed = t.local_to_world();
    }
    // Runs after all placements are written back, so handlers see every object where the step left
    // it.
    deliver_touches();
}

// Records the collider; its shape and Bullet object are made by the next sync, so several changes
// before then cost one build.
void PhysicsWorld::add(Collider& collider) {
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    e->order = m_impl->next_order++;
    collider.m_entry = e.get();
    m_impl->colliders.push_back(std::move(e));
    m_impl->dirty = true;
    m_impl->attachments_dirty = true;
}

// Does nothing for a collider the world does not hold. The entry owns the shape, so whatever
// points at either must let go before the entry is erased near the end.
void PhysicsWorld::remove(Collider& collider) {
    Impl& impl = *m_impl;
    ColliderEntry* e = collider.m_entry;
    if (!e) return;
    remove_standalone(impl.world, *e);
    if (e->body) {
        e->body->rebuild = true;
        // Its shape goes now: the compound must not point at it until the body is built again.
        if (e->body->body && e->child >= 0) {
            Mirror{impl}.drop_joints_on(*e->body);
            impl.world.removeRigidBody(e->body->body.get());
            e->body->body.reset();
        }
        // Keeps collider_at from returning the removed collider through the body's list.
        std::erase(e->body->children, e);
    }
    // Forgetting its touching pairs is why a removed collider sends no exit.
    std::erase_if(impl.touching, [&](const auto& t) {
        return t.second.a.get() == &collider || t.second.b.get() == &collider;
    });
    std::erase_if(impl.colliders, [&](const auto& up) { return up.get() == e; });
    collider.m_entry = nullptr;
    impl.dirty = true;
}

void PhysicsWorld::add(Rigidbody& body) {
    auto b = std::make_unique<BodyEntry>();
    b->rigidbody = &body;
    m_impl->bodies.push_back(std::move(b));
    m_impl->dirty = true;
    m_impl->attachments_dirty = true;
    // A joint may have been waiting for this body, as its own or as the connected one.
    for (auto& j : m_impl->joints) j->rebuild = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
    Impl& impl = *m_impl;
    BodyEntry* b = impl.body_of(&body);
    if (!b) return;
    Mirror{impl}.drop_joints_on(*b);
    if (b->body) impl.world.removeRigidBody(b->body.get());
    for (auto& e : impl.colliders) {
        // Catches the colliders in the body's compound and also those it merely carries, such as
        // triggers.
        if (e->body != b && e->owner != &body) continue;
        remove_standalone(impl.world, *e);  // placed again as a static collider
        e->body = nullptr;
        e->child = -1;
        e->owner = nullptr;
        e->placed = Mat4(0.0f);
    }
    // Erased last, since the joints and collider entries above pointed at it.
    std::erase_if(impl.bodies, [&](const auto& up) { return up.get() == b; });
    impl.dirty = true;
    impl.attachments_dirty = true;
}

void PhysicsWorld::add(ConfigurableJoint& joint) {
    auto j = std::make_unique<JointEntry>();
    j->joint = &joint;
    m_impl->joints.push_back(std::move(j));
    m_impl->dirty = true;
}

void PhysicsWorld::remove(ConfigurableJoint& joint) {
    Impl& impl = *m_impl;
    auto it = std::find_if(impl.joints.begin(), impl.joints.end(),
                           [&](const auto& j) { return j->joint == &joint; });
    if (it == impl.joints.end()) return;
    if ((*it)->constraint) {
        impl.world.removeConstraint((*it)->constraint.get());
        // A body resting on the joint may be asleep and would hang in place once freed, so it is
        // woken.
        if ((*it)->a) (*it)->a->body->activate(true);
    }
    impl.joints.erase(it);
}

void PhysicsWorld::changed(Collider& collider) {
    // A collider that was never added or is already removed has no entry to mark.
    if (collider.m_entry) collider.m_entry->shape_dirty = true;
    m_impl->dirty = true;
}

void PhysicsWorld::changed(ConfigurableJoint& joint) {
    for (auto& j : m_impl->joints) {
        if (j->joint == &joint) j->rebuild = true;
    }
    m_impl->dirty = true;
}

// Settings such as drag and gravity go straight into the existing body. If there is none yet, the
// build reads them instead.
void PhysicsWorld::changed(Rigidbody& body, bool rebuild) {
    BodyEntry* b = m_impl->body_of(&body);
    if (!b) return;
    if (rebuild || !b->body)
        b->rebuild = true;
    else
        Mirror{*m_impl}.apply_settings(*b);
    m_impl->dirty = true;
}

void PhysicsWorld::attachments_changed() {
    m_impl->attachments_dirty = true;
    m_impl->dirty = true;
}

// Do not keep the pointer across syncs: a rebuild frees this body and makes another.
btRigidBody* PhysicsWorld::bullet_body(const Rigidbody& body) {
    sync();
    BodyEntry* b = m_impl->body_of(&body);
    return b ? b->body.get() : nullptr;
}

namespace {
RunLocal<PhysicsWorld> g_world(RunOrder::physics, [](PhysicsWorld& world) {
    // The hook holds a reference to the world, so the world must stay in place for as long as the
    // hook can run.
    Engine::current().add_hook(
        FramePhase::Physics, [&world] { world.step(Engine::current().time().fixed_delta()); },
        RunOrder::physics);
});
}  // namespace

PhysicsWorld* physics_if_started() {
    return g_world.get_if();
}

PhysicsWorld& physics() {
    return g_world.get();
}

}  // namespace engine
