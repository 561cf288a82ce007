/*
 * Maintains parallel lists in which one index stands for one sphere. awake() runs validate(),
 * which corrects the settings and passes through ReSetDeta() to the helpers that add, drop or
 * rebind entries; SJCObject() can enter the same path when the records are requested.
 * SetSJCollider chooses what ReSetDeta() does: clear, it copies the settings onto the existing
 * spheres; set, it rebuilds the lists. update() binds records to spheres and applies contact
 * pushes, with oldPos carrying the group's position from one frame to the next.
 */
#include "springs/SmoothColliderObj.h"

#include <string>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "springs/SmoothColliderClass.h"
#include "springs/bone_math.h"

namespace {
// New spheres carry this name until SJCNumber() gives them numbered ones; a rebuild in ReSetDeta()
// puts it back.
constexpr const char* kNewSphereName = "Please click a ColliderAutoSetOn (SmoothJoint Component)";
constexpr float kDefaultRadius = 0.3f;

// Removes the entries whose object is gone, walking once: an entry that moves into a removed place
// is only looked at by a later walk. Calls removed(p) with the place of each removed entry.
template <class T, class F>
void drop_missing(std::vector<engine::Ref<T>>& list, F&& removed) {
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p]) continue;
        list.erase(list.begin() + std::ptrdiff_t(p));
        removed(p);
    }
}

template <class T>
void erase_at(std::vector<T>& list, std::size_t p) {
    // The lists can differ in length while they are being refitted, so a place past the end is
    // ignored.
    if (p < list.size()) list.erase(list.begin() + std::ptrdiff_t(p));
}

// Fits a per-sphere list to n entries: filled up with `fill`, cut from the end, never below one entry.
template <class T>
void fit(std::vector<T>& list, int n, T fill) {
    const std::size_t want = std::size_t(std::max(n, 0));
    while (list.size() < want) list.push_back(fill);
    while (list.size() > want && list.size() > 1) list.pop_back();
}
}  // namespace

void SmoothColliderObjBase::describe(engine::Fields& f) {
    f.add("SetSJCollider", &SmoothColliderObjBase::SetSJCollider);
    f.add("SJColliderNumber", &SmoothColliderObjBase::SJColliderNumber);
    f.add("ParentObject", &SmoothColliderObjBase::ParentObject);
    f.add("Radius", &SmoothColliderObjBase::Radius);
    f.add("Center", &SmoothColliderObjBase::Center);
    f.add("CollisionAction", &SmoothColliderObjBase::CollisionAction);
    f.add("AddImpact", &SmoothColliderObjBase::AddImpact);
    f.add("CTransform", &SmoothColliderObjBase::CTransform);
    f.add("SCCObjList", &SmoothColliderObjBase::SCCObjList);
    f.add("oldPos", &SmoothColliderObjBase::oldPos);
}

// Null means either a place outside the list or an entry whose object is gone. Callers walk one
// list with another's index, so they have to test the result.
engine::SceneObject* SmoothColliderObjBase::sphere(int p) const {
    return p >= 0 && std::size_t(p) < CTransform.size() ? CTransform[std::size_t(p)].get() : nullptr;
}

SmoothColliderClass* SmoothColliderObjBase::record(int p) const {
    return p >= 0 && std::size_t(p) < SCCObjList.size() ? SCCObjList[std::size_t(p)].get() : nullptr;
}

void SmoothColliderObjBase::awake() {
    validate();
}

void SmoothColliderObjBase::validate() {
    if (!ParentObject) ParentObject = &object();
    if (ParentObject.get() != &object()) ReParentSet();
    // Must precede ReSetDeta(), which casts the count to std::size_t: a count of -1 would compare
    // as a huge number.
    if (SJColliderNumber <= 0) {
        engine::log("SJColliderNumber Range: 1 ~");
        SJColliderNumber = 1;
    }
    ReSetDeta();
    // A group stored with its settings only gets its spheres from them.
    if (CTransform.empty() && SCCObjList.empty()) {
        colliderAddSet(true, 0);
        // Without this, the first contact push would count the whole distance from the stored
        // oldPos as motion of the group.
        oldPos = transform().position();
    }
}

void SmoothColliderObjBase::update() {
    if (!SCCObjList.empty() && !CTransform.empty()) {
        for (int p = 0; std::size_t(p) < SCCObjList.size(); ++p) {
            SmoothColliderClass* r = record(p);
            engine::SceneObject* s = sphere(p);
            if (r && s) r->SJCCTransform(&s->transform());
            CollisionActionSet(p);
        }
    }
    const engine::Vec3 here = transform().position();
    // Taken after the loop, so the pushes just applied are already included and the next frame
    // measures only new motion.
    if (!bones::same(here, oldPos)) oldPos = here;
}

// Moves the group against the contact normal, then turns it by the rotation from its actual motion
// to the push direction. With AddImpact 2 and a normal of (0, 0.1, 0) the group moves by (0, -0.2,
// 0); if it had no other motion, both directions are (0, -1, 0) and it does not turn.
void SmoothColliderObjBase::CollisionActionSet(int i) {
    SmoothColliderClass* r = record(i);
    if (!CollisionAction || !r || bones::is_zero(r->ThisHitNormal)) return;
    const engine::Vec3 push = r->ThisHitNormal;
    engine::Transform& t = transform();
    t.set_position(t.position() + push * -AddImpact);
    // oldPos is still last frame's place, so d holds the group's own motion as well as the push.
    const engine::Vec3 d = engine::normalize(t.position() - oldPos);
    if (!bones::is_zero(d))
        t.set_rotation(t.rotation() * engine::from_to_rotation(d, -engine::normalize(push)));
}

const std::vector<engine::Ref<SmoothColliderClass>>* SmoothColliderObjBase::SJCObject() {
    if (SCCObjList.empty()) {
        Init();
        return nullptr;
    }
    // Differing lengths mean an index no longer pairs a record with its sphere. Setting the flag
    // forces the rebuilding half of ReSetDeta(), which would otherwise return early.
    if (SCCObjList.size() != CTransform.size()) {
        SetSJCollider = true;
        ReSetDeta();
    }
    if (SCCObjList.empty() && CTransform.empty()) Init();
    return &SCCObjList;
}

void SmoothColliderObjBase::SJCNumber(int /*ignored*/) {
    const std::string prefix = object().name() + "_SJCollider_";
    for (int p = 0; p < SJColliderNumber; ++p) {
        engine::SceneObject* s = sphere(p);
        if (!s) continue;
        const std::string name = prefix + std::to_string(p);
        s->set_name(name);
        // Only the object is renamed here; the record's SCOName follows when SJCCTransform() is
        // next called, as update() does.
        if (SmoothColliderClass* r = record(p); r && r->ThisTransform)
            r->ThisTransform->object().set_name(name);
    }
}

// Discards the stored radii and centres in favour of defaults. They are assigned before
// colliderAddSet() because it reads them for the new spheres; existing records suppress that call.
void SmoothColliderObjBase::Init() {
    SetSJCollider = false;
    const std::size_t n = std::size_t(std::max(SJColliderNumber, 0));
    Radius.assign(n, kDefaultRadius);
    Center.assign(n, engine::Vec3(0.0f));
    oldPos = transform().position();
    if (SCCObjList.empty()) colliderAddSet(false, 0);
}

// Appends a sphere and its record for each place from the first up to SJColliderNumber. With ss
// set it starts at sn and fits Radius and Center so that each place has an entry: with a count of
// 3 and two spheres present, sn = 2 adds just place 2. With ss clear it starts at 0 and takes the
// lists as they are.
void SmoothColliderObjBase::colliderAddSet(bool ss, int sn) {
    // A group that was never validated has no parent for its spheres yet: they go under itself.
    engine::SceneObject& parent = ParentObject ? *ParentObject : object();
    const int first = ss ? sn : 0;
    for (int p = first; p < SJColliderNumber; ++p) {
        engine::SceneObject& s = parent.create_child(kNewSphereName);
        CTransform.emplace_back(&s);
        if (ss) {
            ReSetRadius();
            ReSetCenter();
        }
        s.transform().set_local_position(std::size_t(p) < Center.size() ? Center[std::size_t(p)]
                                                                        : engine::Vec3(0.0f));
        s.transform().set_local_rotation(engine::quat_identity);
        s.transform().set_local_scale(engine::vec3_one);
        auto& r = object().add_component<SmoothColliderClass>();
        r.ThisNumber = p - first;
        r.SJCCTransform(&s.transform());
        if (std::size_t(p) < Radius.size()) r.ThisRadius = Radius[std::size_t(p)];
        SCCObjList.emplace_back(&r);
    }
    engine::log("Add a SmoothCollider: Total " + std::to_string(CTransform.size()));
}

void SmoothColliderObjBase::ReSetRadius() {
    fit(Radius, SJColliderNumber, kDefaultRadius);
}

void SmoothColliderObjBase::ReSetCenter() {
    fit(Center, SJColliderNumber, engine::Vec3(0.0f));
}

void SmoothColliderObjBase::classAddSet() {
    const int have = int(SCCObjList.size());
    const int missing = int(CTransform.size()) - have;
    for (int k = 0; k < missing; ++k) {
        const int q = have + k;
        auto& r = object().add_component<SmoothColliderClass>();
        r.ThisNumber = k;
        if (engine::SceneObject* s = sphere(q)) r.SJCCTransform(&s->transform());
        if (std::size_t(q) < Radius.size()) r.ThisRadius = Radius[std::size_t(q)];
        SCCObjList.emplace_back(&r);
    }
}

void SmoothColliderObjBase::classDestroy(int ci) {
    if (ci < 0 || std::size_t(ci) >= SCCObjList.size()) return;
    // The component is destroyed while the list still refers to it; the later records then move
    // down one place and are bound to the spheres at their new places.
    engine::destroy_now(SCCObjList[std::size_t(ci)].get());
    SCCObjList.erase(SCCObjList.begin() + ci);
    for (int p = 0; std::size_t(p) < SCCObjList.size(); ++p) {
        SmoothColliderClass* r = record(p);
        engine::SceneObject* s = sphere(p);
        if (r && s) r->SJCCTransform(&s->transform());
    }
}

void SmoothColliderObjBase::colliderResize() {
    // Works from the back so that the remaining places keep their numbers, and keeps at least one
    // sphere. The sphere leaves CTransform before classDestroy() runs, because that binds the
    // remaining records by index.
    while (CTransform.size() > std::size_t(std::max(SJColliderNumber, 1))) {
        const std::size_t last = CTransform.size() - 1;
        erase_at(Radius, last);
        erase_at(Center, last);
        engine::destroy_now(CTransform[last].get());
        CTransform.pop_back();
        classDestroy(int(last));
    }
    engine::log("deletion a SmoothCollider: remains " + std::to_string(CTransform.size()));
}

// Carries a sphere's position back into the settings, the reverse of ReSetDeta(), which would
// otherwise move the sphere back to its old Center entry.
void SmoothColliderObjBase::CenterVectorSet(int i) {
    engine::SceneObject* s = sphere(i);
    if (!s || std::size_t(i) >= Center.size()) return;
    const engine::Vec3 at = s->transform().local_position();
    if (!bones::same(at, Center[std::size_t(i)])) Center[std::size_t(i)] = at;
}

void SmoothColliderObjBase::ReParentSet() {
    ParentObject = &object();
    if (CTransform.empty()) {
        Init();
        return;
    }
    // The earlier spheres and records stay where they are, no longer listed.
    CTransform.clear();
    SCCObjList.clear();
    colliderAddSet(false, 0);
}

void SmoothColliderObjBase::ReSetDeta() {
    ReSetRadius();
    ReSetCenter();
    if (!SetSJCollider && std::size_t(SJColliderNumber) == CTransform.size()) {
        for (int p = 0; std::size_t(p) < CTransform.size(); ++p) {
            engine::SceneObject* s = sphere(p);
            if (s && std::size_t(p) < Center.size())
                s->transform().set_local_position(Center[std::size_t(p)]);
            SmoothColliderClass* r = record(p);
            if (r && s && std::size_t(p) < Radius.size()) {
                r->SJCCTransform(&s->transform());
                r->ThisRadius = Radius[std::size_t(p)];
            }
        }
    }
    if (!SetSJCollider) return;
    SetSJCollider = false;
    if (CTransform.empty()) Init();
    drop_missing(CTransform, [this](std::size_t p) {
        erase_at(Radius, p);
        erase_at(Center, p);
        // The wanted count shrinks with each lost sphere, so it is not replaced below. It stops at
        // 1: losing the only sphere leaves the list empty, and a new one is made.
        if (SJColliderNumber > 1) --SJColliderNumber;
    });
    for (auto& s : CTransform) {
        if (!s) continue;
        s->set_name(kNewSphereName);
        engine::log("Please click a ColliderAutoSetOn after setting (SmoothJoint Component)");
    }
    drop_missing(SCCObjList, [](std::size_t) {});
    // Reached when the single walk leaves one dead entry. With two spheres both gone, it removes
    // place 0, the second slides into that place unseen, and the walk ends with a list of one.
    if (CTransform.size() == 1 && !CTransform[0]) {
        CTransform.clear();
        SCCObjList.clear();
        colliderAddSet(false, 0);
        if (Radius.empty()) Radius.push_back(kDefaultRadius);
        if (Center.empty()) Center.emplace_back(0.0f);
        Radius[0] = kDefaultRadius;
        Center[0] = engine::Vec3(0.0f);
        engine::log("SmoothCollider Null All");
    }
    // Starting at the current size adds only the missing tail. Each added sphere brings its own
    // record, so classAddSet() is left with spheres that still lack one.
    if (CTransform.size() < std::size_t(SJColliderNumber)) colliderAddSet(true, int(CTransform.size()));
    if (SCCObjList.size() < std::size_t(SJColliderNumber)) classAddSet();
}
