// SmoothJoint motion: the per-frame pass (root motion, target capture and the IK pass) and the chain
// step, which adds the forces up into one displacement per joint, root to tip, and hands it to the
// joint placement (SmoothJoint_avoid.cpp). Forces are displacements per step: lag, wind,
// centrifugal force, springs, gravity with inertia and the group force toward neighbour chains.

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothJoint.h"

using engine::normalize;
using engine::Vec3;

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kDegToRad = 0.017453292f;

template <class T>
bool has(const std::vector<T>& list, int i) {
    return i >= 0 && std::size_t(i) < list.size();
}
}  // namespace

// ---- Per-frame pass ----

bool SmoothJointBase::ready() {
    if (JointObj.empty()) return false;
    const char* fault = nullptr;
    // Every joint is needed to place the next one; a chain with holes stays as it is.
    if (!cache_joints())
        fault = "a joint is missing, the chain stays still";
    else if (OldAng.size() != JointObj.size())
        fault = "its joints changed since it was set up, the chain stays still";
    if (!fault) return true;
    if (!m_warned_unready) engine::log_warning("SmoothJoint on \"" + name() + "\": " + fault);
    m_warned_unready = true;
    return false;
}

void SmoothJointBase::frame_pass() {
    if (!ready()) return;
    if (!bones::is_zero(AddSpring)) {
        if (!FixedTarget.empty() && FixedTargetOn) {
            for (std::size_t k = 0; k < FixedTarget.size(); ++k) {
                const bool in_range = k < IKRF.size() && IKRF[k];
                if (in_range && !IKSstart) {
                    moveIKonPos = IKAveragePosSet(true);
                    STIKPos = SVIKPos = Vec3(0.0f);
                    IKSstart = true;
                } else if (!in_range && IKSstart) {
                    // The released-target spring starts from where the held joints were let go.
                    const Vec3 d = moveIKonPos - IKAveragePosSet(false);
                    STIKPos = normalize(d) * IKRange * 0.25f + d * 0.5f;
                    IKSstart = false;
                }
            }
        }
        moveData = P(0) - sptOldPos;
    }
    if (FixedTargetOn) VectorIKSet();
}

Vec3 SmoothJointBase::IKAveragePosSet(bool wlf) {
    if (FixedTarget.empty() || !FixedTargetOn) return Vec3(0.0f);
    const int n = N();
    Vec3 sum(0.0f);
    for (int j : FixedJointNo) {
        if (j - 1 < 0 || j - 1 > n - 1) continue;
        if (j >= n) continue;  // names no joint: adds nothing either way
        sum += wlf ? T(j - 1).transform_point(T(j).local_position()) : P(j);
    }
    return sum / float(FixedTarget.size());
}

Vec3 SmoothJointBase::held_position(int t, int j, Vec3 out_of_range) {
    const engine::Transform* target = FixedTarget[std::size_t(t)].get();
    if (!target) return out_of_range;
    const Vec3 S = target->position();
    if (!has(IKRangeOn, t) || !IKRangeOn[std::size_t(t)]) return S;
    const Vec3 pj = P(j);
    const float dist = engine::distance(S, pj);
    if (has(IKtgl, t)) IKtgl[std::size_t(t)] = dist;
    const bool in_range = dist < IKRange;
    if (has(IKRF, t)) IKRF[std::size_t(t)] = in_range;
    if (!in_range) return out_of_range;
    const float f = IKRangeDecline && dist != 0 && IKRange != 0 ? dist / IKRange : 0.0f;
    return S + (pj - S) * f;
}

void SmoothJointBase::VectorIKSet() {
    if (!FixedTargetOn || FixedTarget.empty() || FixedJointNo.empty() || fixJointNoList.empty() ||
        VIKPos.empty())
        return;
    const int n = N();
    const int farthest = fixJointNoList.back();
    auto is_fixed = [this](int j) {
        return std::binary_search(fixJointNoList.begin(), fixJointNoList.end(), j);
    };
    for (int t = int(FixedTarget.size()) - 1; t >= 0; --t) {
        const int held_joint = has(FixedJointNo, t) ? FixedJointNo[std::size_t(t)] : -1;
        for (int j = n - 1; j >= 0; --j) {
            Vec3& vik = VIKPos[std::size_t(j)];
            if (j == 0 || j > farthest) {
                vik = Vec3(0.0f);
                continue;
            }
            if (j == held_joint) {
                vik = held_position(t, j, Vec3(0.0f));
                if (j == n - 1) continue;
            }
            if (j < n - 1) {
                const Vec3 next = VIKPos[std::size_t(j) + 1];
                const Vec3 back = normalize(P(j) - next) * L(j);
                const Vec3 chained = !bones::is_zero(next) ? next + back : Vec3(0.0f);
                if (!is_fixed(j))
                    vik = chained;
                else if (j == held_joint)
                    vik = held_position(t, j, chained);
                // a joint held by another target keeps its position
            }
        }
    }
}

// ---- Chain step ----

void SmoothJointBase::remember_root() {
    m_root_known = !JointObj.empty() && JointObj[0];
    if (m_root_known) m_root_before = JointObj[0]->transform().position();
}

void SmoothJointBase::step_at(float fraction, float step_time) {
    if (!ready()) return;
    engine::Transform& root = T(0);
    // A step at the frame's end (within rounding) takes the root as it is.
    if (!m_root_known || !(fraction < 1 - 1e-4f)) {
        chain_step(step_time);
        take_solution();
        return;
    }
    const Vec3 local = root.local_position();
    const Vec3 at = engine::lerp(m_root_before, root.position(), std::max(fraction, 0.0f));
    const engine::Transform* holder = root.parent();
    const Vec3 placed = holder ? holder->inverse_transform_point(at) : at;
    // A root that stands where it stood (in its bits) is not written: writing it would only make
    // every joint's world placement stale.
    if (!bones::same_bits(placed, local)) root.set_local_position(placed);
    chain_step(step_time);
    // Back to the frame's place, keeping whatever the step itself moved.
    const Vec3 back = local + (root.local_position() - placed);
    if (!bones::same_bits(back, root.local_position())) root.set_local_position(back);
    take_solution();
}

void SmoothJointBase::take_solution() {
    const std::size_t n = JointObj.size();
    if (m_solved.size() != n) {
        m_solved.assign(n, engine::quat_identity);
        m_shown.clear();
        m_showing = false;
    }
    m_solved_before = m_solved;
    // After ready(): every joint is there.
    for (std::size_t i = 0; i < n; ++i) m_solved[i] = m_t[i]->local_rotation();
    // The first step has no step before it to blend from.
    if (m_shown.size() != n) m_solved_before = m_solved;
}

void SmoothJointBase::show_between_steps(float ahead) {
    const std::size_t n = JointObj.size();
    if (m_solved.size() != n || m_solved_before.size() != n) return;
    m_shown.resize(n);
    const float t = std::clamp(ahead, 0.0f, 1.0f);
    for (std::size_t i = std::size_t(std::max(Oroot, 0)); i < n; ++i) {
        if (!JointObj[i]) continue;
        engine::Transform& joint = JointObj[i]->transform();
        joint.set_local_rotation(engine::slerp(m_solved_before[i], m_solved[i], t));
        m_shown[i] = joint.local_rotation();  // as the transform keeps it, to know it again
    }
    m_showing = true;
}

void SmoothJointBase::restore_solution() {
    const std::size_t n = JointObj.size();
    if (!m_showing || m_shown.size() != n || m_solved.size() != n) return;
    for (std::size_t i = std::size_t(std::max(Oroot, 0)); i < n; ++i) {
        if (!JointObj[i]) continue;
        engine::Transform& joint = JointObj[i]->transform();
        if (joint.local_rotation() == m_shown[i])
            joint.set_local_rotation(m_solved[i]);
        else
            m_solved[i] = joint.local_rotation();  // turned by something else: the next blend starts there
    }
    m_showing = false;
}

void SmoothJointBase::chain_step(float step_time) {
    gather_spheres();
    hold_centroid();
    if (DelayCorrection) fpsTime = step_time == 0 || sysTime == 0 ? 1.0f : step_time / sysTime;
    m_wind = WindOn && !bones::is_zero(Wind);
    m_spring = SpringOn && !bones::is_zero(AddSpring);
    const bool twist = TwistRestoreX || TwistRestoreY || TwistRestoreZ;
    const int n = N();
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n) TargeLength[std::size_t(i)] = engine::distance(P(i), P(i + 1));
        EDataSet(i);
        if (twist) TwistRestoreSet(i, step_time);
        COPos[std::size_t(i)] = P(i);
    }
    recover_if_broken();
}

void SmoothJointBase::hold_centroid() {
    // The step turns only the joints, and a linked chain's joints all hang below its first: a
    // centroid elsewhere stands still for the whole step.
    m_centroid_still = false;
    const engine::SceneObject* c = Centroid.get();
    if (!c || !std::isfinite(m_turn_stretch)) return;
    for (const engine::SceneObject* o = c; o; o = o->parent()) {
        if (&o->transform() == &T(0)) return;
    }
    m_centroid = c->transform().position();
    m_centroid_still = true;
}

void SmoothJointBase::recover_if_broken() {
    bool finite = !m_broken && bones::is_finite(STPos) && bones::is_finite(SVPos) &&
                  bones::is_finite(STIKPos) && bones::is_finite(STHPos) && bones::is_finite(SVHPos) &&
                  bones::is_finite(HSVData);
    m_broken = false;
    float residue = 0;
    for (int i = 0; i < N(); ++i) {
        const engine::Transform& t = T(i);
        residue += bones::finite_residue(t.local_position()) + bones::finite_residue(t.local_scale()) +
                   bones::finite_residue(COPos[std::size_t(i)]) +
                   bones::finite_residue(IneVPos[std::size_t(i)]);
    }
    finite = finite && residue == 0;
    if (finite) {
        m_warned_broken = false;
        return;
    }
    if (!m_warned_broken)
        engine::log_warning("SmoothJoint on \"" + name() + "\": the chain went out of range, back to rest");
    m_warned_broken = true;
    for (int i = 0; i < N(); ++i) {
        engine::Transform& t = T(i);
        const auto k = std::size_t(i);
        t.set_local_rotation(OldAng[k]);
        if (k < OldPos.size()) t.set_local_position(OldPos[k]);
        if (k < OldScale.size()) t.set_local_scale(OldScale[k]);
    }
    // What the next step starts from: no lag, no stored motion.
    for (int i = 0; i < N(); ++i) {
        const Vec3 p = P(i);
        COPos[std::size_t(i)] = bones::is_finite(p) ? p : Vec3(0.0f);
        IneVPos[std::size_t(i)] = HItFD[std::size_t(i)] = Vec3(0.0f);
    }
    SVPos = STPos = STIKPos = SVIKPos = STHPos = SVHPos = SVData = MASVs = HSVData = Vec3(0.0f);
    if (!bones::is_finite(moveData)) moveData = Vec3(0.0f);
    if (!bones::is_finite(gravityVec)) gravityVec = Vec3(0, Gravity, 0);
    endfd = MASfs = 0;
    hsjn = -1;
}

void SmoothJointBase::EDataSet(int i) {
    if (JointObj.empty() || i >= N()) return;
    Vec3 v = DelayedSet(Vec3(0.0f), COPos[std::size_t(i)] - P(i));
    if (m_wind) v = WindSet(i, v);
    v = CentrifugalSet(i, v);
    if (m_spring) v = SpringSet(i, v);
    v = GravitySet(i, v);
    if (!bones::is_zero(HItFD[std::size_t(i)]))
        v *= 1 - CollisionFriction;
    else if (GroupOn)
        v = GroupSet(i, v, false);
    if (DelayCorrection && !FixedTargetOn) v *= fpsTime;
    LineEvasiveAction(i, v);
}

Vec3 SmoothJointBase::DelayedSet(Vec3 mvd, Vec3 ovd) const {
    return mvd + (ovd - mvd) * MovingResistance;
}

Vec3 SmoothJointBase::WindSet(int i, Vec3 pos) {
    const Vec3 w = Wind * addfd;
    engine::Random& random = engine::random();
    const Vec3 r(random.value(), random.value(), random.value());
    Vec3 c(0.0f);
    for (int a = 0; a < 3; ++a) {
        if (rand[a] > 0) {
            rana[a] = std::fmod(rana[a] + rand[a] * WindSpeed, kTwoPi);
            c[a] = std::sin(rana[a]);
            // The back swing is weaker by the pendulum factor.
            c[a] = c[a] >= 0 ? w[a] * float(i) * c[a] : c[a] * w[a] * float(i) * WindPendulum[a];
        }
        // Each half swing gets its own speed, drawn as it passes through zero.
        if (std::fabs(c[a]) < 0.001f) rand[a] = r[a];
    }
    return pos + c;
}

Vec3 SmoothJointBase::CentrifugalSet(int i, Vec3 pos) {
    if (!CentrifugalForceOn || i + 1 >= N() || i < Oroot) return pos;
    const Vec3 C = m_centroid_still ? m_centroid
                   : Centroid       ? Centroid->transform().position()
                                    : JointObj[std::size_t(i)]->root().transform().position();
    const Vec3 pi = P(i), next = P(i + 1);
    const Vec3 dir = normalize((pi - C) + (next - pi));
    const float f = Centrifugal(i, next, COPos[std::size_t(i) + 1]);
    return pos + dir * f * float(i);
}

float SmoothJointBase::Centrifugal(int i, Vec3 td, Vec3 md) const {
    // The angle between the two positions as seen from the world origin, as the tuning expects.
    const float theta = engine::angle(td, md) * kDegToRad;
    return theta * theta * CentrifugalForce * L(i);
}

Vec3 SmoothJointBase::SpringSet(int i, Vec3 pos) {
    STPos = springVecSet(STPos, moveData, SVPos);
    SVData = STPos - moveData;
    if (!FixedTarget.empty() && FixedTargetOn) STIKPos = springVecSet(STIKPos, Vec3(0.0f), SVIKPos);
    if (!bones::is_zero(STHPos)) STHPos = springVecSet(STHPos, Vec3(0.0f), SVHPos);
    // Taken into the joint's axes and added as it is: the spring acts along the joint's own axes.
    Vec3 s = T(i).inverse_transform_direction(SVData + STIKPos + STHPos) * AddSpring;
    endfd = engine::sqr_magnitude(s);
    float gtl = 0;
    for (std::size_t t = 0; t < FixedJointNo.size(); ++t) {
        if (FixedJointNo[t] == i + 1 && t < IKtgl.size()) gtl = IKtgl[t];
    }
    s = DeclineSet(s, gtl, IKRange);
    if (!bones::is_zero(s)) s /= float(N());
    if (endfd > 0.000003f) return pos + s;
    SVPos = SVData = Vec3(0.0f);
    return pos;
}

Vec3 SmoothJointBase::springVecSet(Vec3 opv, Vec3 tpv, Vec3& vad) const {
    vad = (vad + (tpv - opv) * SpringHardness) * SpringFriction;
    return opv + vad;
}

Vec3 SmoothJointBase::DeclineSet(Vec3 opv, float gtl, float range) const {
    if (gtl - range < 0) return Vec3(0.0f);
    const float a = (AddSpring.x + AddSpring.y + AddSpring.z) * 0.33f;
    if (a == 0) return Vec3(0.0f);
    return opv * (1 / a + (gtl - range) * (1 - 1 / a));
}

Vec3 SmoothJointBase::GravitySet(int i, Vec3 pos) {
    if (!GravityOn) return pos;
    const Vec3 g(0, Gravity, 0);
    Vec3 g2 = g;
    if (InertiaOn) {
        const Vec3 t(0, Gravity * 0.5f + Gravity * addfd * float(N() - 1 - i) * 0.5f, 0);
        // Worked on in a copy: a store into the list could be a store into the settings, for all the
        // compiler knows, which would have it read them again after each.
        Vec3 v = IneVPos[std::size_t(i)];
        v += (t - pos) * InertiaSpeed;
        v *= InertiaFriction;
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(v[a]) < 0.0001f) v[a] = 0;
        }
        IneVPos[std::size_t(i)] = v;
        Vec3 w = v - g * InertiaFriction;
        if (m_wind) w *= WindPendulum;
        g2 = g + w * AddInertia;
    }
    if (AddGravity < 1) g2 = bones::is_zero(HItFD[std::size_t(i)]) ? ChildPosCalculation(i, g2) : g;
    gravityVec = g2;
    return pos + g2;
}

Vec3 SmoothJointBase::GroupSet(int i, Vec3 pos, bool initf) {
    const int k = i + 1;
    if (!GroupOn || EOffP.empty() || k >= N() || NexToSJData.empty()) return pos;
    const SmoothJointBase* first = NexToSJData[0].get();
    const SmoothJointBase* second = NexToSJData.size() > 1 ? NexToSJData[1].get() : nullptr;
    auto joint_of = [k](const SmoothJointBase* chain) {
        if (!chain || std::size_t(k) >= chain->JointObj.size() || !chain->JointObj[std::size_t(k)])
            return Vec3(0.0f);
        return chain->JointObj[std::size_t(k)]->transform().position();
    };
    const Vec3 pk = P(k);
    Vec3& offset = EOffP[std::size_t(k)];
    if (!first || !second) {
        const Vec3 np = joint_of(first);
        if (bones::is_zero(np)) return pos;
        if (initf) {
            offset = Vec3(-0.5f * engine::distance(pk, np), 0, 0);
            return pos;
        }
        // Pulls toward the neighbour when further apart than at recording, pushes away when closer.
        const Vec3 goal = pk + (np - pk) * 0.5f + normalize(np - pk) * offset.x;
        return pos + (goal - pk) * addfd * float(k) * AddGroup;
    }
    if (std::size_t(k) >= first->JointObj.size() || std::size_t(k) >= second->JointObj.size()) return pos;
    const Vec3 q0 = joint_of(first), q1 = joint_of(second);
    Vec3 a = pk + (q0 - pk) * 0.5f;
    a = a + (pk + (q1 - pk) * 0.5f - a) * 0.5f;  // the mean of the two midpoints
    const float dist = engine::distance(pk, a);
    if (initf) {
        if (!SearchSJO.empty() && (NexToSJ_0 || NexToSJ_1)) offset = normalize(pk - a);
        return pos;
    }
    if (bones::is_zero(q0) || bones::is_zero(q1)) return pos;
    const Vec3 goal = a + offset * OffsetGroup * dist;
    return pos + (goal - pk) * addfd * float(k) * AddGroup;
}

void SmoothJointBase::TwistRestoreSet(int i, float step_time) {
    engine::Transform& t = T(i);
    const Vec3 e = t.local_euler_angles();
    const engine::Quat q =
        engine::rotate_towards(t.local_rotation(), OldAng[std::size_t(i)], TwistRestoreSpeed * step_time);
    const Vec3 a = engine::euler_from_quat(q);
    turn_joint(i, engine::quat_from_euler(
                      {TwistRestoreX ? a.x : e.x, TwistRestoreY ? a.y : e.y, TwistRestoreZ ? a.z : e.z}));
}
