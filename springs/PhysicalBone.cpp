/*
 * Turns a node tree into a table of simulated bones and drives them. Setup walks the tree depth
 * first, so a parent has a lower index than its children, and the later loops run in index order
 * to have each parent turned before its children read their positions. DoUpdate solves a step and,
 * with smooth tweening, sets the pose back to where the tween begins; DoSimpleUpdate then moves
 * the pose between steps. The parallel tables share one index, which is also the bone's id.
 */
#include "springs/PhysicalBone.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/PhysicalBoneCollider.h"

namespace Farhold {

using engine::Vec3;

Vec3 axis_vector(int axis) {
    switch (axis) {
        case x:
            return {1, 0, 0};
        case xReverse:
            return {-1, 0, 0};
        case yReverse:
            return {0, -1, 0};
        case z:
            return {0, 0, 1};
        case zReverse:
            return {0, 0, -1};
        // The axis is a plain int, so y and any value outside the enum both end up here as +y.
        default:
            return {0, 1, 0};
    }
}

void PhysicalBone::describe(engine::Fields& f) {
    using C = PhysicalBone;
    f.add("globalVelocityScale", &C::globalVelocityScale);
    f.add("gravity", &C::gravity);
    f.add("mass", &C::mass);
    f.add("smoothTweening", &C::smoothTweening);
    f.add("highStiffnessTweenFix", &C::highStiffnessTweenFix);
    f.add("energyDecay", &C::energyDecay);
    f.add("stiffness", &C::stiffness);
    f.add("airFriction", &C::airFriction);
    f.add("radius", &C::radius);
    f.add("radiusScale", &C::radiusScale);
    f.add("rotationLimit", &C::rotationLimit);
    f.add("maxRotationAngle", &C::maxRotationAngle);
    f.add("rotationAxis", &C::rotationAxis);
    f.add("boneAxis", &C::boneAxis);
    f.add("selfCollision", &C::selfCollision);
    f.add("useGlobalColliders", &C::useGlobalColliders);
    f.add("colliderFriction", &C::colliderFriction);
    f.add("localColliders", &C::localColliders);
}

void PhysicalBone::start() {
    Initialize();
}

namespace {
struct TooManyBones : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

void PhysicalBone::Initialize() {
    // maxDeep doubles as the "already set up" mark: it stays 0 until setupBone has returned with
    // at least one bone.
    if (maxDeep != 0) return;
    boneAxisValue = axis_vector(boneAxis);
    prevBoneAxis = boneAxis;
    boneCount = 0;
    try {
        maxDeep = setupBone(transform(), 0);
    } catch (const TooManyBones& e) {
        // The throw leaves the recursion with the tables partly filled. They are emptied so that
        // half a chain is never simulated, and maxDeep 0 lets a later call try again.
        engine::log_error(e.what());
        maxDeep = 0;
        boneCount = 0;
        std::fill(softBones.begin(), softBones.end(), nullptr);
        std::fill(boneTransform.begin(), boneTransform.end(), engine::Ref<engine::Transform>());
    }
}

// Returns the deepest bone level below this node. For A > B > C, C has no children and returns 2,
// so A and B become bones with depths 1 and 2 and the result is 2. A childless root returns 0.
int PhysicalBone::setupBone(engine::Transform& node, int depth) {
    const engine::SceneObject& o = node.object();
    // Leaves are passed over before the limit is tested: they only shape their parent's tip and
    // take no slot.
    if (o.child_count() == 0) return depth;
    if (boneCount >= MAX_BONE_COUNT)
        throw TooManyBones("Warning: The bone count can't greater than " + std::to_string(MAX_BONE_COUNT) +
                           " :" + name());
    Vec3 tip(0.0f);
    for (const auto& child : o.children()) tip += child->transform().position();
    tip /= float(o.child_count());
    const auto i = std::size_t(boneCount);
    boneTransform[i] = engine::Ref<engine::Transform>(&node);
    // A record already in the slot is kept; only an empty slot gets a default one.
    if (!boneAttribute[i]) boneAttribute[i] = std::make_shared<BoneAttribute>();
    softBones[i] = std::make_unique<PhysicalBoneBase>(node, boneAttribute[i], tip, depth + 1, boneCount);
    ++boneCount;
    int deepest = depth + 1;
    for (const auto& child : o.children())
        deepest = std::max(deepest, setupBone(child->transform(), depth + 1));
    return deepest;
}

// The slot must hold a bone, its node must still exist, and its attribute must not freeze it.
bool PhysicalBone::simulated(int i) const {
    const auto k = std::size_t(i);
    return softBones[k] && boneTransform[k] && !(boneAttribute[k] && boneAttribute[k]->freezed);
}

void PhysicalBone::bone_settings(int i, Vec3& hinge, float& limit, Vec3& vs) const {
    const BoneAttribute* a = boneAttribute[std::size_t(i)].get();
    Vec3 axis(0.0f);
    // 360 means no limit: the bones act only on limits under 180, so the default maxRotationAngle
    // of 180 does not restrict anything either.
    limit = 360;
    if (a && a->rotationLimit) {
        axis = a->rotationAxis;
        limit = a->maxRotationAngle;
    } else if (rotationLimit) {
        axis = rotationAxis;
        limit = maxRotationAngle;
    }
    // The axis is given in the root's local space and turned to world here. A zero axis is passed
    // on as zero, which leaves the bone free, instead of being normalized.
    hinge = engine::sqr_magnitude(axis) > 0 ? engine::normalize(transform().transform_direction(axis))
                                            : Vec3(0.0f);
    vs = a && a->useIndividualVelocityScale ? a->velocityScale : globalVelocityScale;
}

// How far the first simulated bone's node has moved since the positions were last recorded. That
// one offset serves the whole chain.
Vec3 PhysicalBone::tween_fix() const {
    if (!highStiffnessTweenFix) return Vec3(0.0f);
    for (int i = 0; i < boneCount; ++i) {
        if (simulated(i)) return boneTransform[std::size_t(i)]->position() - prevBonePos[std::size_t(i)];
    }
    return Vec3(0.0f);
}

void PhysicalBone::DoUpdate(Vec3 force, const std::vector<PhysicalBoneCollider*>& colliders, float steps,
                            Vec3 managerPosition, float dt) {
    m_local.clear();
    for (const auto& c : localColliders) {
        if (PhysicalBoneCollider* lc = c.get(); lc && lc->is_active_and_enabled()) {
            // Each usable collider is brought up to date before a bone is tested against it.
            lc->DoUpdate();
            m_local.push_back(lc);
        }
    }
    if (boneAxis != prevBoneAxis) {
        boneAxisValue = axis_vector(boneAxis);
        prevBoneAxis = boneAxis;
    }
    PhysicalBoneBase::Step s;
    s.gravity = gravity;
    s.energyDecay = energyDecay;
    s.mass = mass;
    s.stiffness = stiffness;
    s.airFriction = airFriction;
    s.radius = radius;
    s.radiusScale = radiusScale;
    s.boneAxis = boneAxisValue;
    s.force = force;
    s.selfCollision = selfCollision;
    s.softBones = &softBones;
    s.colliderFriction = colliderFriction;
    s.globalColliders = useGlobalColliders ? &colliders : nullptr;
    s.localColliders = &m_local;
    // The fraction is cut off and at least one sub-step runs: 2.7 gives 2, 0.4 gives 1.
    s.steps = std::max(1, int(steps));
    s.managerPosition = managerPosition;
    s.dt = dt;
    for (int i = 0; i < boneCount; ++i) {
        if (!simulated(i)) continue;
        // The step record is shared by all bones, so these three fields are overwritten for each
        // one and no setting carries over.
        bone_settings(i, s.hingeAxis, s.angleLimit, s.velocityScale);
        softBones[std::size_t(i)]->DoUpdate(s);
    }
    if (!smoothTweening) return;
    PhysicalBoneBase::Tween w;
    w.boneAxis = boneAxisValue;
    w.managerPosition = managerPosition;
    w.fix = tween_fix();
    // This needs a pass of its own. preSmoothUpdate turns nodes back toward the earlier solution,
    // and in the solver loop a child would then be solved from a parent already turned back.
    for (int i = 0; i < boneCount; ++i) {
        if (!simulated(i)) continue;
        bone_settings(i, w.hingeAxis, w.angleLimit, w.velocityScale);
        softBones[std::size_t(i)]->preSmoothUpdate(w);
    }
    // Recorded last, because tween_fix above still needs the positions of the step before;
    // recording earlier would make the offset zero.
    if (highStiffnessTweenFix) {
        for (int i = 0; i < boneCount; ++i) {
            if (const engine::Transform* t = boneTransform[std::size_t(i)].get())
                prevBonePos[std::size_t(i)] = t->position();
        }
    }
}

void PhysicalBone::DoSimpleUpdate(Vec3 managerPosition, float fraction) {
    PhysicalBoneBase::Tween w;
    w.boneAxis = boneAxisValue;
    w.managerPosition = managerPosition;
    w.fix = tween_fix();
    for (int i = 0; i < boneCount; ++i) {
        if (!simulated(i)) continue;
        bone_settings(i, w.hingeAxis, w.angleLimit, w.velocityScale);
        if (smoothTweening)
            softBones[std::size_t(i)]->smoothUpdate(w, fraction);
        else
            softBones[std::size_t(i)]->simpleUpdate(w);
    }
}

bool PhysicalBone::setBoneAttribute(const std::string& nodeName, std::shared_ptr<BoneAttribute> attribute) {
    if (!attribute) return false;
    for (std::size_t i = 0; i < boneTransform.size() && boneTransform[i]; ++i) {
        if (boneTransform[i]->object().name() == nodeName) {
            boneAttribute[i] = std::move(attribute);
            return true;
        }
    }
    return false;
}

// Of several bones with the same name, the first in setup order answers. The result is the shared
// record itself, or null when no name matches.
std::shared_ptr<BoneAttribute> PhysicalBone::getBoneAttribute(const std::string& nodeName) const {
    for (std::size_t i = 0; i < boneTransform.size() && boneTransform[i]; ++i) {
        if (boneTransform[i]->object().name() == nodeName) return boneAttribute[i];
    }
    return nullptr;
}

void PhysicalBone::addLocalCollider(PhysicalBoneCollider* collider) {
    localColliders.emplace_back(collider);
}

// Drops every entry for this collider, so one that was added twice is gone after one call. Passing
// null drops the entries whose collider is gone.
void PhysicalBone::removeLocalCollider(PhysicalBoneCollider* collider) {
    std::erase_if(localColliders, [collider](const auto& c) { return c.get() == collider; });
}

}  // namespace Farhold
