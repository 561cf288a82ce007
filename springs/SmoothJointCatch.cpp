/*
 * Makes the held targets of spring-bone chains stick where a joint touches a sphere, and returns
 * them later. Waking records each target's base pose; after that every update runs confirmation,
 * which reads the chains' contact points and range flags and sends each target to catch_target or
 * BaseReturnSet. The tables these share are indexed by chain, then by target. Two flags per target
 * drive the cycle: Catch says the target is held, while hitF remembers that it was moved and still
 * has to go back. BasePosSet sizes all the tables, so it must run again when SJList changes.
 */
#include "springs/SmoothJointCatch.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothJoint.h"
#include "springs/bone_math.h"

using engine::Vec3;

// Only settings are registered here; the per-target tables are left out because BasePosSet
// rebuilds them on waking.
void SmoothJointCatchBase::describe(engine::Fields& f) {
    using C = SmoothJointCatchBase;
    f.add("SJAutoSetOn", &C::SJAutoSetOn);
    f.add("SmoothJointObj", &C::SmoothJointObj);
    f.add("SmoothCatchOn", &C::SmoothCatchOn);
    f.add("AvoidanceOn", &C::AvoidanceOn);
    f.add("RangeOutOn", &C::RangeOutOn);
    f.add("WorldPos", &C::WorldPos);
    f.add("Friction", &C::Friction);
    f.add("AddRandom", &C::AddRandom);
    f.add("AddRand", &C::AddRand);
    f.add("SJList", &C::SJList);
}

void SmoothJointCatchBase::describe_methods(engine::Methods& m) {
    m.add("Init", &SmoothJointCatchBase::Init);
    m.add("CatchAllClear", &SmoothJointCatchBase::CatchAllClear);
}

// BasePosSet also runs when no registration was requested, so an SJList filled beforehand gets its
// tables too.
void SmoothJointCatchBase::awake() {
    validate();
    BasePosSet();
}

void SmoothJointCatchBase::update() {
    if (SmoothCatchOn) confirmation();
}

void SmoothJointCatchBase::clamp_friction() {
    if (Friction >= 0 && Friction <= 1) return;
    engine::log("Friction Range: 0 ~ 1");
    Friction = std::clamp(Friction, 0.0f, 1.0f);
}

void SmoothJointCatchBase::validate() {
    clamp_friction();
    if (SJAutoSetOn) {
        SJAutoSetOn = false;
        Init();
    }
}

// With SmoothJointObj empty, the existing SJList and its tables stay untouched. Otherwise the list
// is rebuilt and every catch forgotten, and wherever the targets stand at that moment becomes
// their new base pose.
void SmoothJointCatchBase::Init() {
    clamp_friction();
    if (SmoothJointObj.empty()) return;
    SJList.clear();
    for (const auto& ref : SmoothJointObj) {
        const engine::SceneObject* o = ref.get();
        if (!o) {
            engine::log("Please set it up: SmoothJointObj");
            continue;
        }
        for (SmoothJointBase* chain : o->get_components<SmoothJointBase>()) {
            if (!chain->FixedTarget.empty()) SJList.emplace_back(chain);
        }
    }
    engine::log("It has been registered: " + std::to_string(SJList.size()));
    BasePosSet();
}

void SmoothJointCatchBase::BasePosSet() {
    if (SJList.empty()) return;
    const std::size_t chains = SJList.size();
    for (auto* per_chain : {&basePos, &baseScale, &oldPos, &rndOffset}) per_chain->assign(chains, {});
    baseRot.assign(chains, {});
    Catch.assign(chains, {});
    hitF.assign(chains, {});
    // Sized only while AddRandom is on. If it is switched on later, the size checks in
    // catch_target fail and the plain contact point is used until BasePosSet runs again.
    rndF.assign(AddRandom ? chains : 0, {});
    for (std::size_t c = 0; c < chains; ++c) {
        const SmoothJointBase* chain = SJList[c].get();
        // The rows of a skipped chain stay empty, which is why later code checks the inner sizes
        // before indexing.
        if (!chain || chain->FixedJointNo.empty() || chain->FixedTarget.empty()) continue;
        const std::size_t targets = chain->FixedTarget.size();
        Catch[c].assign(targets, false);
        hitF[c].assign(targets, false);
        basePos[c].assign(targets, Vec3(0.0f));
        baseScale[c].assign(targets, Vec3(1.0f));
        baseRot[c].assign(targets, engine::quat_identity);
        oldPos[c].assign(targets, Vec3(0.0f));
        rndOffset[c].assign(targets, Vec3(0.0f));
        if (AddRandom) rndF[c].assign(targets, false);
        for (std::size_t a = 0; a < targets; ++a) {
            const engine::Transform* t = chain->FixedTarget[a].get();
            if (!t) continue;
            baseRot[c][a] = t->rotation();
            basePos[c][a] = t->position();
            // The scale is local, whereas rotation and position are in world space; BaseReturnSet
            // writes them back the same way.
            baseScale[c][a] = t->local_scale();
        }
    }
}

// Pushes pos1 outward along the line from pos0 when the two spheres overlap. For a point on the
// surface, with radii 0.1 and 0.02, d is 0.1 and the result lies 0.1 + 0.02 = 0.12 from pos0. The
// negated test also hands back pos1 when the distance is not a number.
Vec3 SmoothJointCatchBase::HitTest(Vec3 pos0, Vec3 pos1, float Radius0, float Radius1) {
    const float d = engine::distance(pos0, pos1);
    if (!(d < Radius0 + Radius1)) return pos1;
    const Vec3 n = engine::normalize(pos1 - pos0);
    return pos0 + n * Radius0 + n * (Radius0 + Radius1 - d);
}

void SmoothJointCatchBase::confirmation() {
    if (SJList.empty() || Catch.empty()) return;
    for (std::size_t c = 0; c < SJList.size() && c < Catch.size(); ++c) {
        SmoothJointBase* chain = SJList[c].get();
        if (!chain || chain->FixedJointNo.empty() || chain->FixedTarget.empty()) continue;
        const auto& hits = chain->HitPosition();
        const auto& in_range = chain->RangeHitIK();
        for (std::size_t a = 0; a < chain->FixedJointNo.size(); ++a) {
            const int j = chain->FixedJointNo[a];
            const bool inRange = a < in_range.size() && in_range[a];
            // Done before the checks below, so a catch is dropped even when its target is gone.
            if (!inRange && RangeOutOn && a < Catch[c].size()) Catch[c][a] = false;
            // A target the scene left empty, or one since destroyed, has nothing to move.
            if (a >= chain->FixedTarget.size() || !chain->FixedTarget[a] || j < 0 ||
                std::size_t(j) >= hits.size() || c >= basePos.size() || a >= Catch[c].size() ||
                a >= basePos[c].size())
                continue;
            const Vec3 H = hits[std::size_t(j)];
            // With RangeOutOn the target is placed anew on every update while contact lasts;
            // without it, once, until Catch is cleared.
            if (!bones::is_zero(H) && (RangeOutOn || !Catch[c][a])) catch_target(*chain, c, a, H);
            const bool hit = c < hitF.size() && a < hitF[c].size() && hitF[c][a];
            // A return needs a past catch, no contact now and a cleared Catch; with RangeOutOn the
            // joint must also be out of range. Clearing hitF below makes it happen once per catch.
            if (hit && bones::is_zero(H) && !Catch[c][a] && (!RangeOutOn || !inRange)) {
                if (a < chain->IKRangeOn.size()) chain->IKRangeOn[a] = true;
                BaseReturnSet(*chain, int(c), int(a));
                hitF[c][a] = false;
            }
        }
    }
}

void SmoothJointCatchBase::catch_target(SmoothJointBase& chain, std::size_t c, std::size_t a, Vec3 H) {
    Catch[c][a] = true;
    if (a < chain.IKRangeOn.size()) chain.IKRangeOn[a] = false;
    if (c < hitF.size() && a < hitF[c].size()) hitF[c][a] = true;
    const SmoothColliderClass* sphere = chain.HitSCC().get();
    const engine::Transform* sphere_t = sphere ? sphere->ThisTransform.get() : nullptr;
    engine::SceneObject* holder = sphere_t ? sphere_t->object().parent() : nullptr;
    Vec3 P = H;
    if (AddRandom && sphere_t && c < rndF.size() && a < rndF[c].size()) {
        const Vec3 centre = sphere_t->position();
        if (!rndF[c][a]) {
            engine::Random& random = engine::random();
            const Vec3 r(random.value() * AddRand.x, random.value() * AddRand.y, random.value() * AddRand.z);
            // The point lies at 0.96 of the radius from the centre, e.g. 0.096 for a radius of
            // 0.1.
            rndOffset[c][a] = engine::normalize(H + r - centre) * (sphere->ThisRadius * 0.96f);
            rndF[c][a] = true;
        }
        // The same point on the sphere for as long as the catch lasts, wherever the sphere goes.
        P = centre + rndOffset[c][a];
    }
    const int j = chain.FixedJointNo[a];
    if (AvoidanceOn && sphere_t && j >= 0 && std::size_t(j) < chain.CollisionRadius.size())
        P = HitTest(sphere_t->position(), P, sphere->ThisRadius, chain.CollisionRadius[std::size_t(j)]);
    Vec3& old = oldPos[c][a];
    // Friction is the share of the old place that is kept: at 0.99, an old x of 1 and a new x of 2
    // give 1.01. A zero old place means a fresh catch, which goes straight to P.
    if (!bones::is_zero(old)) P = engine::lerp(P, old, Friction);
    engine::Transform& target = *chain.FixedTarget[a];
    if (!WorldPos && holder) target.object().set_parent(holder, true);
    // Written after the change of parent, so the world position holds whichever parent the target
    // now has.
    target.set_position(P);
    if (old != P) old = P;
}

void SmoothJointCatchBase::BaseReturnSet(SmoothJointBase& sjc, int i, int ai) {
    const auto c = std::size_t(i), a = std::size_t(ai);
    if (a >= sjc.FixedTarget.size() || !sjc.FixedTarget[a]) return;
    engine::Transform& target = *sjc.FixedTarget[a];
    auto has = [c, a](const auto& table) { return c < table.size() && a < table[c].size(); };
    if (has(baseRot)) target.set_rotation(baseRot[c][a]);
    if (!WorldPos) target.object().set_parent(nullptr, true);
    if (has(basePos)) target.set_position(basePos[c][a]);
    if (has(baseScale)) target.set_local_scale(baseScale[c][a]);
    // Zero marks the next catch as fresh, so it is not eased from this one's last place; clearing
    // rndF likewise makes it draw a new random point.
    if (has(oldPos)) oldPos[c][a] = Vec3(0.0f);
    if (AddRandom && has(rndF)) rndF[c][a] = false;
}

// Leaves hitF set, so the next confirmation returns the targets whose contact has ended; a joint
// still touching a sphere is caught again instead.
void SmoothJointCatchBase::CatchAllClear() {
    for (std::size_t c = 0; c < SJList.size() && c < Catch.size(); ++c) {
        if (SJList[c]) std::fill(Catch[c].begin(), Catch[c].end(), false);
    }
}
