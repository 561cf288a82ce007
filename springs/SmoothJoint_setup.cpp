// SmoothJoint set-up: the rest pose and run-time state (Init), the validation of the settings and
// the automatic set-ups it runs on request (joint list, uniform radius, neighbours, colliders).

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothColliderObj.h"
#include "springs/SmoothJoint.h"
#include "springs/joint_list.h"

using engine::Vec3;

namespace {
// Both bounds are accepted silently. A value outside them is moved to the nearer bound and the
// message logged: 1.5 against 0 to 1 becomes 1.
void check_range(float& v, float lo, float hi, const char* message) {
    if (v >= lo && v <= hi) return;
    v = std::clamp(v, lo, hi);
    engine::log(message);
}

// Entries that still fit keep their values; growing adds default ones, such as a radius of 0, and
// shrinking drops the tail.
template <class T>
void fit(std::vector<T>& list, std::size_t n) {
    if (list.size() != n) list.resize(n);
}
}  // namespace

// Takes the joints' present pose as the rest pose and clears the run-time state the step builds
// on. It has to run again whenever the joint list changes, because the per-joint lists are sized
// here. An empty list returns at once and leaves the old state standing.
void SmoothJointBase::Init() {
    if (JointObj.empty()) return;
    const bool whole = cache_joints();
    const int n = N();
    sysTime = engine::time().fixed_delta();
    fpsTime = 1;
    gravityVec = Vec3(0, Gravity, 0);
    TargeLength.assign(std::size_t(n), 0.0f);
    OldAng.assign(std::size_t(n), engine::quat_identity);
    HitGObject = {};
    IKSstart = false;
    SVData = MASVs = HSVData = Vec3(0.0f);
    endfd = MASfs = 0;
    hsjn = -1;
    // With AddSpring zero the spring state is left as it was, not cleared.
    if (!bones::is_zero(AddSpring)) {
        SVPos = STPos = moveData = STIKPos = SVIKPos = moveIKonPos = STHPos = SVHPos = Vec3(0.0f);
        if (JointObj[0]) sptOldPos = P(0);
    }
    COPos.assign(std::size_t(n), Vec3(0.0f));
    HItFD.assign(std::size_t(n), Vec3(0.0f));
    IneVPos.assign(std::size_t(n), Vec3(0.0f));
    // These three lists are sized only for features in use, and their emptiness acts as a switch:
    // RotMoveSet skips the IK blend without VIKPos, and MoveAndScaleSet skips scaling or shifting
    // without OldScale or OldPos. A chain initialised with ScaleRange zero therefore needs another
    // Init before scaling can start.
    if (!FixedTarget.empty()) VIKPos.assign(std::size_t(n), Vec3(0.0f));
    if (!bones::is_zero(MoveRange)) OldPos.assign(std::size_t(n), Vec3(0.0f));
    if (!bones::is_zero(ScaleRange)) OldScale.assign(std::size_t(n), Vec3(0.0f));
    if (GroupOn) {
        EOffP.assign(std::size_t(n), Vec3(0.0f));
        if (whole) {
            for (int i = 0; i < n; ++i) GroupSet(i, Vec3(0.0f), true);
        }
    }
    engine::Random& r = engine::random();
    rand.x = r.value();
    rand.y = r.value();
    rand.z = r.value();
    rana = Vec3(0.0f);
    SpeedF = false;
    // A Centroid already assigned is kept here, whereas ChildAutoSet replaces it.
    if (!Centroid && RootObj) Centroid = &RootObj->root();
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(i);
        if (!VIKPos.empty()) VIKPos[k] = Vec3(0.0f);
        IneVPos[k] = Vec3(0.0f);
        HItFD[k] = Vec3(0.0f);
        if (JointObj[k]) {
            const engine::Transform& t = T(i);
            // RotMoveSet and RootDiminution blend back toward this rotation, and MoveAndScaleSet
            // adds its offsets to the position and scale saved below. A missing joint is logged
            // and keeps the identity rotation and zero vectors.
            OldAng[k] = t.local_rotation();
            COPos[k] = t.position();
            if (!OldPos.empty()) OldPos[k] = t.local_position();
            if (!OldScale.empty()) OldScale[k] = t.local_scale();
        } else {
            engine::log("Joint Obj not found: " + std::to_string(i));
        }
        // The last joint has no child, so its length stays 0, as does that of a pair with a
        // missing joint.
        if (i + 1 < n && JointObj[k] && JointObj[k + 1]) TargeLength[k] = engine::distance(P(i), P(i + 1));
    }
    // The share of one joint in the chain, used to grade effects from root to tip. With four
    // joints it is 0.25, so the weight (i + 1) * addfd in RotMoveSet runs from 0.25 at joint 0 to
    // 0.75 at joint 2, the last one it turns.
    addfd = 1.0f / float(n);
    fixJointNoList.clear();
    const std::size_t targets = FixedTarget.size();
    IKtgl.assign(targets, 0.0f);
    IKRF.assign(targets, engine::BoolItem(false));
    // Sorting works on a copy, because the order of FixedJointNo pairs it with FixedTarget.
    fixJointNoList = FixedJointNo;
    std::sort(fixJointNoList.begin(), fixJointNoList.end());
    int largest = 0, smallest = INT_MAX;
    for (int j : fixJointNoList) {
        largest = std::max(largest, j);
        smallest = std::min(smallest, j);
    }
    if (smallest < 0 || largest > n) engine::log("FixedJointNo Range outside");
}

// Brings the settings into a consistent state and runs the set-ups whose flags are on. The joint
// list is settled first, since the radii and their average depend on its length, and colliders are
// gathered before the empty entries are dropped.
void SmoothJointBase::SJDataReset() {
    if (gravityVec.y != Gravity) gravityVec = Vec3(0, Gravity, 0);
    ChildAutoSet();
    if (RadiusAllOn) {
        RadiusAllOn = false;
        CollRadiusSet();
    }
    fit(CollisionRadius, JointObj.size());
    // MoveAndScaleSet calls a joint thick or thin against this mean: radii of 0.01 and 0.03
    // average 0.02, giving ratios of 0.5 and 1.5. An empty chain gets 0 rather than a division by
    // zero.
    collAverage = JointObj.empty()
                      ? 0.0f
                      : std::accumulate(CollisionRadius.begin(), CollisionRadius.end(), 0.0f) / float(N());
    // The number of targets decides. A target added without a joint number gets joint 0.
    fit(FixedJointNo, FixedTarget.size());
    fit(IKRangeOn, FixedTarget.size());
    GroupSJSet();
    // RotMoveSet leaves joints below this index unturned, so FixRoot keeps joint 0 still.
    Oroot = FixRoot ? 1 : 0;
    ColliderAutoSet();
    std::erase_if(CollList, [](const engine::Ref<SmoothColliderClass>& c) { return !c; });
    range_checks();
    // FixedJointNo was just cut to the number of targets, so with no targets the message depends
    // on the sorted copy from Init being empty too.
    if (FixedTargetOn && FixedTarget.empty() && FixedJointNo.empty() && fixJointNoList.empty()) {
        engine::log("Please set it up: FixedTarget & FixedJointNo");
    }
    if (NexToSJData.size() != 2) {
        engine::log("You can not change the Array size");
        NexToSJData.resize(2);
    }
    if (TwistRestoreSpeed < 0) {
        engine::log("TwistRestoreSpeed Range: 0 ~");
        TwistRestoreSpeed = 0;
    }
}

// Upper angle limits end at 0 or above and lower ones at 0 or below, so a lower limit cannot pass
// its upper one.
void SmoothJointBase::range_checks() {
    check_range(CollisionFriction, 0, 1, "Collision Friction Range: 0 ~ 1");
    check_range(InertiaSpeed, 0, 1, "Inertia Speed Range: 0 ~ 1");
    check_range(InertiaFriction, 0, 1, "Inertia Friction Range: 0 ~ 1");
    // collision_pass moves a segment only for 0 and 1; with another value it would find the
    // contact and leave the segment where it was. So 5 becomes 1 and -3 becomes 0.
    if (AvoidTypu < 0 || AvoidTypu > 1) {
        // 2 reads as 0 (an older setting), anything else is clamped.
        AvoidTypu = AvoidTypu == 2 ? 0 : std::clamp(AvoidTypu, 0, 1);
        engine::log("AvoidTypu Range: 0 ~ 1");
    }
    check_range(SpringHardness, 0, 1, "SpringHardness Range: 0 ~ 1");
    check_range(SpringFriction, 0, 1, "SpringFriction Range: 0 ~ 1");
    check_range(MovingResistance, 0, 1, "MovingResistance Range: 0 ~ 1");
    check_range(AddGravity, 0, 1, "AddGravity Range: 0 ~ 1");
    check_range(AddRectify, 0, 1, "AddRectify Range: 0 ~ 1");
    check_range(MaxRange.x, 0, 180, "MaxRange.x Range: + Plus~ 0 ~ 180");
    check_range(MaxRange.y, 0, 180, "MaxRange.y Range: + Plus~ 0 ~ 180");
    check_range(MaxRange.z, 0, 180, "MaxRange.z Range: + Plus~ 0 ~ 180");
    check_range(MiniRange.x, -180, 0, "MiniRange.x Range: - Minus~ 0 ~ -180");
    check_range(MiniRange.y, -180, 0, "MiniRange.y Range: - Minus~ 0 ~ -180");
    check_range(MiniRange.z, -180, 0, "MiniRange.z Range: - Minus~ 0 ~ -180");
}

// Runs once per request, then clears its flag. Without a RootObj it logs and carries on with the
// joints set by hand, which still get a fresh Init and the uniform radius.
void SmoothJointBase::ChildAutoSet() {
    if (!ChildAutoSetOn) return;
    if (!RootObj) {
        engine::log("Please set it up: RootObj");
        engine::log("or manual setting: JointObj");
        ChildAutoSetOn = false;
    } else {
        bones::list_joints(*RootObj, JointObj);
        Centroid = &RootObj->root();
    }
    // The new joint list may differ in length, so the per-joint state is rebuilt before the radii
    // are filled. Radii set by hand are overwritten.
    Init();
    CollRadiusSet();
    ChildAutoSetOn = false;
}

void SmoothJointBase::CollRadiusSet() {
    if (JointObj.empty()) return;
    CollisionRadius.assign(JointObj.size(), CollisionRadiusAll);
    collAverage = CollisionRadiusAll;
}

// Finds the neighbouring chains by comparing the name of a chain's first joint with the names of
// NexToSJ_0 and NexToSJ_1. Old neighbours are dropped even when the search finds none, and if
// several chains match one name, the last found stays.
void SmoothJointBase::GroupSJSet() {
    if (!GroupAutoSetOn) return;
    NexToSJData.assign(2, {});
    if (SearchSJO.empty()) {
        engine::log("Please set it up: Search SJO");
        if (!NexToSJ_0 && !NexToSJ_1) engine::log("One of Root Obj is needed: NexToSJ_0 or NexToSJ_1");
        GroupAutoSetOn = false;
        return;
    }
    const std::string name0 = NexToSJ_0 ? NexToSJ_0->name() : "none";
    const std::string name1 = NexToSJ_1 ? NexToSJ_1->name() : "none";
    const int count = int(bool(NexToSJ_0)) + int(bool(NexToSJ_1));
    if (count == 0) engine::log("One of Root Obj is needed: NexToSJ_0 or NexToSJ_1");
    engine::log("Please proofread. / Group Target number: " + std::to_string(count));
    if (count > 0) {
        for (const auto& holder : SearchSJO) {
            if (!holder) continue;
            for (SmoothJointBase* chain : holder->get_components<SmoothJointBase>()) {
                if (chain->JointObj.empty() || !chain->JointObj[0]) continue;
                const std::string& first = chain->JointObj[0]->name();
                if (first == name0) {
                    NexToSJData[0] = chain;
                    engine::log("0 / Get SmoothJoint.JointObj.name = " + name0);
                } else if (first == name1) {
                    // With only NexToSJ_1 set, its chain is the one neighbour, in entry 0.
                    const bool as_first = name0 == "none";
                    // With only NexToSJ_0 set, name1 is the word none; a chain whose first joint
                    // happens to bear that name is turned away here.
                    if (count == 2 || as_first) {
                        NexToSJData[as_first ? 0 : 1] = chain;
                        engine::log(std::string(as_first ? "0" : "1") +
                                    " / Get SmoothJoint.JointObj.name = " + name1);
                    }
                }
            }
        }
    }
    GroupAutoSetOn = false;
}

// With collider roots given, CollList is rebuilt from the groups below them; without any, the
// present list is kept and only searched for duplicates.
void SmoothJointBase::ColliderAutoSet() {
    if (!ColliderAutoSetOn) return;
    if (!ColliderRootObj.empty()) {
        CollList.clear();
        int n = 0;
        for (std::size_t j = 0; j < ColliderRootObj.size(); ++j) {
            engine::SceneObject* root = ColliderRootObj[j].get();
            if (!root) continue;
            for (SmoothColliderObj* group : root->get_components_in_children<SmoothColliderObj>()) {
                const auto* records = group->SJCObject();
                if (!records) {
                    engine::log("In this ColliderRootObj not found: SmoothColliderClass");
                    continue;
                }
                // The loop walks a copy, so its bounds and entries hold while SJCNumber is called
                // on the group.
                const std::vector<engine::Ref<SmoothColliderClass>> taken = *records;
                for (std::size_t k = 0; k < taken.size(); ++k) {
                    if (!taken[k]) continue;
                    group->SJCNumber(int(k));
                    engine::log("SJColliderNumber= " + std::to_string(j) +
                                " / SJCObject.Count= " + std::to_string(k));
                    CollList.push_back(taken[k]);
                    // Counts spheres taken, before duplicates are removed, so the total logged at
                    // the end can be lower.
                    ++n;
                }
            }
        }
        engine::log(n > 0
                        ? "In this ColliderRootObj SmoothColliderObj number: " + std::to_string(n) + " object"
                        : std::string("In this ColliderRootObj not found: SmoothColliderObj"));
    }
    // The same sphere gathered twice (same number, place and name) is kept once.
    auto same_sphere = [](const SmoothColliderClass& a, const SmoothColliderClass& b) {
        const engine::Transform* ta = a.ThisTransform.get();
        const engine::Transform* tb = b.ThisTransform.get();
        if (a.ThisNumber != b.ThisNumber || !ta || !tb) return false;
        return bones::same(ta->position(), tb->position()) && ta->object().name() == tb->object().name();
    };
    // Written as a + 1 < size because size - 1 would wrap round to a huge number on an empty list.
    for (std::size_t a = 0; a + 1 < CollList.size(); ++a) {
        const SmoothColliderClass* first = CollList[a].get();
        if (!first) continue;
        // Erasing moves the next entry into place b, so b advances only when nothing was removed.
        // Three copies in a row lose the second, then the third at the same index, and the first
        // stays.
        for (std::size_t b = a + 1; b < CollList.size();) {
            const SmoothColliderClass* other = CollList[b].get();
            if (other && same_sphere(*first, *other)) {
                engine::log("Duplicate Delete: " + other->ThisTransform->object().name());
                CollList.erase(CollList.begin() + std::ptrdiff_t(b));
            } else {
                ++b;
            }
        }
    }
    engine::log("The number of the total. Coll List number: " + std::to_string(CollList.size()) + " object");
    ColliderAutoSetOn = false;
}
