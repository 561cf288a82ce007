// SmoothJoint placement: from a joint's displacement, where it and its child should go; both
// segments that meet at the joint kept out of the sphere colliders; the contact, pressure and impact
// state the springs, the move and scale and the collider groups read; and the turns that point each
// child at its wanted place, blended with targets and the rest pose and held to the angle limits.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothJoint.h"

using engine::normalize;
using engine::Quat;
using engine::Vec3;

namespace {
// Whether a sphere comes within `reach` of a point (compared squared: most spheres are far).
bool within(Vec3 centre, float radius, Vec3 here, float reach) {
    const float limit = reach + radius;
    return !(limit < 0 || engine::sqr_magnitude(centre - here) > limit * limit);
}
}  // namespace

void SmoothJointBase::LineEvasiveAction(int i, Vec3 ddv) {
    const int n = N();
    // The displaced child, pulled back to its segment length. The displaced joint (likewise) is only
    // turned toward to avoid a sphere, so the collision pass works it out when one comes near.
    Vec3 Ni(0.0f), Nc(0.0f);
    if (i + 1 < n) {
        const Vec3 pi = P(i);
        Nc = pi + normalize(P(i + 1) + ddv - pi) * L(i);
    }
    if (JointCollisionOn) {
        const bool avoided_prev = collision_pass(i, ddv, Ni, Nc);
        if (MoveAndScaleOn) MoveAndScaleSet(i);
        if (i >= 1 && avoided_prev) RotMoveSet(i - 1, Ni);
    } else if (MoveAndScaleOn) {
        MoveAndScaleSet(i);
    }
    RotMoveSet(i, Nc);
}

bool SmoothJointBase::length_bounds(float& length, float& longest) {
    // A segment is the child's local offset stretched by the joint's world matrix, which stretches
    // nothing by more than the product of the largest scale factors above and at the joint, nor by
    // less than the product of the smallest: how much a turn can lengthen a segment is their ratio.
    float largest = 1, smallest = 1;
    auto take = [&](Vec3 s) {
        const Vec3 a(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
        largest *= std::max({a.x, a.y, a.z});
        smallest *= std::min({a.x, a.y, a.z});
    };
    for (const engine::Transform* a = T(0).parent(); a; a = a->parent()) take(a->local_scale());
    length = longest = 0;
    m_turn_stretch = std::numeric_limits<float>::infinity();
    m_from_root.assign(1, 0.0f);
    for (int i = 0; i + 1 < N(); ++i) {
        if (T(i + 1).parent() != &T(i)) {
            m_from_root.clear();
            return false;
        }
        take(T(i).local_scale());
        const float l = engine::magnitude(T(i + 1).local_position()) * largest;
        length += l;
        longest = std::max(longest, l);
        m_from_root.push_back(length);
    }
    if (smallest > 0) m_turn_stretch = largest / smallest;
    return true;
}

void SmoothJointBase::sort_spheres_by_distance(Vec3 root) {
    m_by_distance.clear();
    m_root_size = std::max({std::fabs(root.x), std::fabs(root.y), std::fabs(root.z)});
    if (m_from_root.size() != std::size_t(N()) || !std::isfinite(m_turn_stretch)) return;
    for (std::size_t k = 0; k < m_spheres.size(); ++k) {
        const float nearest = engine::distance(m_spheres[k].centre, root) - m_spheres[k].radius;
        // A sphere whose distance is not a number passes every nearness test: always a candidate.
        m_by_distance.push_back(
            {std::isnan(nearest) ? -std::numeric_limits<float>::infinity() : nearest, std::uint32_t(k)});
    }
    std::sort(m_by_distance.begin(), m_by_distance.end(),
              [](const SphereDistance& a, const SphereDistance& b) { return a.nearest < b.nearest; });
}

void SmoothJointBase::near_spheres(int i, float reach) {
    m_near.clear();
    const Vec3 here = P(i);
    if (m_by_distance.empty()) {
        for (std::size_t k = 0; k < m_spheres.size(); ++k) {
            if (within(m_spheres[k].centre, m_spheres[k].radius, here, reach))
                m_near.push_back(std::uint32_t(k));
        }
        return;
    }
    // Joint i is within m_from_root[i] of the root, so a sphere is near it only if its nearest
    // approach to the root is within that plus the reach (with room for the rounding of world
    // places); the spheres come by that distance, so the rest are further.
    const float bound = m_from_root[std::size_t(i)] + reach;
    const float limit = bound * 1.001f + 1e-4f + 3e-5f * m_root_size;
    for (const SphereDistance& d : m_by_distance) {
        if (d.nearest > limit) break;
        const Sphere& sphere = m_spheres[d.index];
        if (within(sphere.centre, sphere.radius, here, reach)) m_near.push_back(d.index);
    }
    if (m_near.size() > 1) std::sort(m_near.begin(), m_near.end());
}

void SmoothJointBase::gather_spheres() {
    m_spheres.clear();
    // Turns keep every joint within the chain's length of the root, and a tested segment reaches at
    // most a segment, a joint radius and an avoidance move further; a sphere beyond that fails every
    // rough test of the step, so leaving it out changes nothing (and any larger bound leaves out
    // less, changing nothing either). Moves change lengths: no culling then.
    const bool cull = !(MoveAndScaleOn && !bones::is_zero(MoveRange));
    float length = 0, longest = 0, thickest = 0;
    // The bounds need no world placement brought up to date; a chain whose joints are not each
    // other's children measures its segments where they stand.
    if (!length_bounds(length, longest) && cull) {
        length = longest = 0;
        for (int i = 0; i + 1 < N(); ++i) {
            const float l = engine::distance(P(i), P(i + 1));
            length += l;
            longest = std::max(longest, l);
        }
    }
    for (float r : CollisionRadius) thickest = std::max(thickest, std::fabs(r));
    const float growth = 2 + std::fabs(AddRadius);
    const float reach = length + 2 * (longest + thickest);
    const Vec3 root = P(0);
    for (const auto& ref : CollList) {
        SmoothColliderClass* rec = ref.get();
        if (!rec) continue;
        const std::optional<Vec3> centre = rec->centre();
        if (!centre) continue;
        const float limit = reach + std::fabs(rec->ThisRadius) * growth;
        if (cull && engine::sqr_magnitude(*centre - root) > limit * limit) continue;
        m_spheres.push_back({rec, *centre, rec->ThisRadius});
    }
    if (cull)
        sort_spheres_by_distance(root);
    else
        m_by_distance.clear();
}

inline float SmoothJointBase::near_reach(int i) const {
    // Relative and absolute slack for the rounding of the turned segments and of world positions.
    const float stretch = m_turn_stretch * 1.001f;
    constexpr float kAbsolute = 1e-4f;
    const int n = N();
    float reach = 0;
    // The previous segment starts one segment length away (as measured before the turns since, at
    // most m_turn_stretch longer now) and reaches its joint's radius and one more length further;
    // the next starts here.
    if (i >= 1) reach = R(i - 1) + 2 * L(i - 1) * stretch;
    if (i + 1 < n) reach = std::max(reach, R(i) + L(i) * stretch);
    return reach + kAbsolute;
}

bool SmoothJointBase::collision_pass(int i, Vec3 ddv, Vec3& Ni, Vec3& Nc) {
    const int n = N();
    const bool held = !FixedTarget.empty() && FixedTargetOn &&
                      std::find(FixedJointNo.begin(), FixedJointNo.end(), i) != FixedJointNo.end();
    if (!bones::is_zero(HItFD[std::size_t(i)])) {
        HItFD[std::size_t(i)] = Vec3(0.0f);
        HitGObject = {};
    }
    // Until a sphere comes near, one test of each against a ball around the joint that holds both
    // segments: a sphere outside it fails both segments' rough tests, so the segments, the displaced
    // joint and the joint before it need not be worked out at all. Moves change segment lengths
    // during the step: every sphere takes the full test then.
    // Spheres to test from first_near on: all of them, or only the near ones while every segment
    // keeps its length when it avoids one (avoidance 0; 1 may lengthen it, reaching further).
    std::size_t first_near = 0;
    bool only_near = false;
    if (!MoveAndScaleOn && !PressureOn) {
        near_spheres(i, near_reach(i));
        if (m_near.empty()) return false;
        first_near = m_near.front();
        only_near = AvoidTypu != 1;
    } else if (!MoveAndScaleOn) {
        // Every sphere passed by takes its part in the pressure bookkeeping.
        const Vec3 here = P(i);
        const float reach = near_reach(i);
        for (; first_near < m_spheres.size(); ++first_near) {
            const Sphere& sphere = m_spheres[first_near];
            if (within(sphere.centre, sphere.radius, here, reach)) break;
            pressure_bookkeeping(i, *sphere.record, sphere.centre, sphere.radius, Vec3(0.0f), Vec3(0.0f));
        }
        if (first_near == m_spheres.size()) return false;
    }
    if (i > 0) Ni = P(i - 1) + normalize(P(i) + ddv - P(i - 1)) * L(i - 1);
    bool avoided_prev = false;
    // Contact points of this call: a sphere that fails the rough test leaves the last one standing.
    Vec3 copos_prev(0.0f), copos_next(0.0f);
    Segment prev = i >= 1 ? segment(i - 1, P(i - 1), Ni) : Segment();
    Segment next = i + 1 < n ? segment(i, P(i), Nc) : Segment();
    const std::size_t tests = only_near ? m_near.size() : m_spheres.size() - first_near;
    for (std::size_t t = 0; t < tests; ++t) {
        const Sphere& sphere = m_spheres[only_near ? m_near[t] : first_near + t];
        SmoothColliderClass& rec = *sphere.record;
        const Vec3 S = sphere.centre;
        const float Rs = sphere.radius;
        const bool far_prev = i < 1 || prev.out_of_reach(S, Rs);
        const bool far_next = i + 1 >= n || next.out_of_reach(S, Rs);
        if (far_prev && far_next) {  // most spheres: neither segment touches, nothing is avoided
            if (PressureOn) pressure_bookkeeping(i, rec, S, Rs, Vec3(0.0f), copos_next);
            continue;
        }
        const Vec3 hit_prev = far_prev ? Vec3(0.0f) : LinePosHItTestSet(prev, S, Rs, i - 1, copos_prev);
        const Vec3 hit_next = far_next ? Vec3(0.0f) : LinePosHItTestSet(next, S, Rs, i, copos_next);
        if (held && (hit_next.x != 0 || hit_prev.x != 0)) HitGObject = &rec;
        if (i >= 1 && hit_prev.x != 0) {
            if (AvoidTypu == 0)
                Ni = LineavoidSetTypu0(i - 1, hit_prev.x, Ni, S, copos_prev);
            else if (AvoidTypu == 1)
                Ni = LineavoidSetTypu1(i - 1, hit_prev.x, Ni, S, copos_prev);
            prev = segment(i - 1, prev.from, Ni);  // later spheres test the avoided segment
            avoided_prev = true;
        }
        if (hit_next.x != 0 && i + 1 < n) {
            if (AvoidTypu == 0)
                Nc = LineavoidSetTypu0(i, hit_next.x, Nc, S, copos_next);
            else if (AvoidTypu == 1)
                Nc = LineavoidSetTypu1(i, hit_next.x, Nc, S, copos_next);
            next = segment(i, next.from, Nc);
        }
        if (PressureOn) pressure_bookkeeping(i, rec, S, Rs, hit_next, copos_next);
    }
    return avoided_prev;
}

void SmoothJointBase::pressure_bookkeeping(int i, SmoothColliderClass& rec, Vec3 S, float Rs, Vec3 hitNext,
                                           Vec3 coposNext) {
    const int n = N();
    const bool touching = hitNext.x != 0 && i + 1 < n;
    float a = 0, d = 0;
    Vec3 surf(0.0f);
    if (touching) {
        const Vec3 u = normalize(P(i + 1) - P(i));  // the segment as it still stands
        surf = P(i) + u * hitNext.y;
        a = hitNext.z + Rs;
        d = engine::distance(S, surf);
    }
    if (hitNext.x == 0 && rec.ThisHitNumber == i) {
        rec.ThisHitNormal = Vec3(0.0f);
        rec.ThisHitNumber = -1;
        MASVs = Vec3(0.0f);
        MASfs = 0;
        hsjn = -1;
    }
    if (touching && !bones::is_zero(coposNext)) {
        const Vec3 nrm = normalize(surf - S);
        if (bones::is_zero(rec.ThisHitNormal) && rec.ThisHitNumber < 0 && hsjn != i) {
            hsjn = i;
            rec.ThisHitNumber = i;
            const float m = std::clamp(a - d, 0.0f, hitNext.z * 0.5f);
            float b = d == 0 || a == 0 ? 1.0f : d / a;
            if (b > 1) b = 1 - 0.2f * AddImpact;
            Vec3 v = nrm * m * b;
            rec.ThisHitNormal = v;
            if (engine::sqr_magnitude(SVHPos) > m * m) v = Vec3(0.0f);
            if (AddImpact != 0) {
                SVHPos = Vec3(0.0f);
                STHPos = v;  // the impact spring starts from here
            }
        }
        if (hsjn == i && !bones::is_zero(rec.ThisHitNormal) && AddImpact != 0) {
            HSVData = engine::dot(normalize(STHPos), normalize(rec.ThisHitNormal)) < 0 ? STHPos : Vec3(0.0f);
        }
    }
    if (AddPressure != 0 && rec.ThisHitNumber == i && hitNext.x != 0 && hsjn == i) {
        MASVs = normalize(rec.ThisHitNormal);
        MASfs = std::clamp(a - d, 0.0f, hitNext.z * 0.8f) * AddPressure;
    }
    if (AddImpact != 0 && hsjn != i && bones::is_zero(rec.ThisHitNormal) && !bones::is_zero(HSVData))
        HSVData = STHPos;
}

SmoothJointBase::Segment SmoothJointBase::segment(int i, Vec3 from, Vec3 to) const {
    Segment s;
    s.from = from;
    s.along = to - from;
    s.length = engine::magnitude(s.along);
    const bool last = std::size_t(i) + 1 == CollisionRadius.size();
    s.reach = last ? R(i) : R(i) + s.length;
    return s;
}

Vec3 SmoothJointBase::LinePosHItTestSet(const Segment& seg, Vec3 pos3, float Radius, int i, Vec3& copos) {
    const Vec3 pos1 = seg.from;
    const float ls = seg.length;
    const float dc = engine::distance(pos1, pos3);
    float r = R(i);
    if (std::size_t(i) + 1 < CollisionRadius.size()) {
        // The joint radius runs from this joint's to the next one's along the segment.
        const float t = std::clamp(dc > 0 && ls > 0 ? dc / ls : 1.0f, 0.0f, 1.0f);
        r = R(i) + t * (R(i + 1) - R(i));
    }
    copos = pos1 + normalize(seg.along) * std::min(ls, dc);
    if (AddRadius != 1) {
        if (i == 1 && N() >= 2) SpeedF = engine::distance(P(1), COPos[1]) > SpeedCRange;
    } else {
        SpeedF = false;
    }
    const float g = (AddRadius - 1) * addfd * float(i) + 1;
    const float limit = r + Radius * (SpeedF ? g : 1.0f);
    const float dist = engine::distance(copos, pos3);
    if (dist > limit) return Vec3(0.0f);
    float x = limit - dist;
    if (SpeedF) x *= g;
    if (std::size_t(i) + 1 < HItFD.size() && !bones::same(HItFD[std::size_t(i) + 1], copos)) {
        HItFD[std::size_t(i) + 1] =
            copos + normalize(pos3 - copos) * r;  // the joint's surface facing the sphere
    }
    return {x, engine::distance(pos1, copos), r};
}

Vec3 SmoothJointBase::LineavoidSetTypu1(int i, float hitd0, Vec3 jPos, Vec3 S, Vec3 copos) const {
    if (JointObj.empty() || i + 1 >= N() || bones::is_zero(copos)) return Vec3(0.0f);
    // Back along the swing and out of the sphere.
    const Vec3 w = normalize((P(i + 1) - jPos) + (copos - S));
    return copos + w * hitd0;
}

Vec3 SmoothJointBase::LineavoidSetTypu0(int i, float hitd0, Vec3 jPos, Vec3 S, Vec3 copos) const {
    if (JointObj.empty() || i + 1 >= N() || bones::is_zero(copos)) return Vec3(0.0f);
    const Vec3 w = normalize((P(i + 1) - jPos) + (copos - S));
    return P(i) + normalize(copos + w * hitd0 - P(i)) * L(i);
}

void SmoothJointBase::RotMoveSet(int i, Vec3 pos) {
    if (i < Oroot || i + 1 >= N()) return;
    const Vec3 pi = P(i);
    Vec3 target = pos;
    if (!FixedTarget.empty() && !fixJointNoList.empty() && !VIKPos.empty() && FixedTargetOn &&
        !bones::is_zero(VIKPos[std::size_t(i) + 1])) {
        // The mean of the direction to the IK place and the direction the forces give.
        target = pi + normalize((VIKPos[std::size_t(i) + 1] - pi) + (pos - pi));
    }
    engine::Transform& t = T(i);
    const Quat q = t.local_rotation() * bones::pos_rot_turn(pi, target, P(i + 1), t);
    Quat q3 = q;
    if (AddRectify != 0) {
        // The rest rotation keeps more weight near the root and none at the tip.
        const Quat q2 = engine::lerp(OldAng[std::size_t(i)], q, float(i + 1) * addfd);
        q3 = engine::lerp(q, q2, AddRectify);
    }
    turn_joint(i, fixingSet(q3, i));
}

Quat SmoothJointBase::RootDiminution(Quat turn, int i) const {
    const Quat q = fixingSet(T(i).local_rotation() * turn, i);
    return std::size_t(i) < OldAng.size() ? engine::lerp(OldAng[std::size_t(i)], q, AddGravity) : q;
}

Vec3 SmoothJointBase::ChildPosCalculation(int i, Vec3 pos) {
    if (i + 1 >= N()) return Vec3(0.0f);
    engine::Transform& t = T(i);
    const Vec3 lp = T(i + 1).local_position();
    const Vec3 wp = P(i + 1);
    const Quat saved = t.local_rotation();
    // Where the child would go if joint i turned toward it, blended from the rest by AddGravity.
    const Quat trial = RootDiminution(bones::pos_rot_turn(P(i), wp + pos, wp, t), i);
    if (!bones::is_finite(trial)) {
        m_broken = true;
        return Vec3(0.0f);
    }
    t.set_local_rotation(trial);
    const Vec3 moved = t.transform_point(lp) - wp;
    t.set_local_rotation(saved);
    return moved;
}
