#pragma once
// SmoothColliderObj: a group of spring-bone sphere colliders. The group object owns one child object
// per sphere (CTransform) and one SmoothColliderClass record per sphere (SCCObjList); entry p of
// CTransform, Radius, Center and SCCObjList describe the same sphere. Each frame the records are
// bound to their spheres again, and with CollisionAction the group gives way to a joint that
// presses into one of its spheres.
//
// The list upkeep (Init, ReSetDeta, ...) is what authoring does: it runs when the group wakes (as
// the editor validated the stored values) and when a chain gathers the records. Radius and Center are
// the truth there: validation puts the spheres at their Center entries and gives the records their
// radii, and a group stored with its settings only (no spheres, no records) gets its spheres made
// from them. An empty record list counts as not made yet: asked for its records, such a group is
// built afresh and has none to give that time.
//
// SmoothColliderObj_j is a second edition with the same behaviour; chains gather only the plain one.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class SmoothColliderClass;

class SmoothColliderObjBase : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);

    bool SetSJCollider = false;  // the lists disagree: the next refresh rebuilds them
    int SJColliderNumber = 1;    // wanted number of spheres, at least 1
    engine::Ref<engine::SceneObject> ParentObject;
    std::vector<float> Radius{0.3f};
    std::vector<engine::Vec3> Center{engine::Vec3(0.0f)};
    bool CollisionAction = false;
    float AddImpact = 2;
    std::vector<engine::Ref<engine::SceneObject>> CTransform;
    std::vector<engine::Ref<SmoothColliderClass>> SCCObjList;
    engine::Vec3 oldPos{0.0f};  // the group's world position as the last frame left it

    // The records for a chain's collider gathering; null (after building the group) when it had none.
    [[nodiscard]] const std::vector<engine::Ref<SmoothColliderClass>>* SJCObject();
    // Renames the spheres "<group>_SJCollider_<p>"; the value is not used.
    void SJCNumber(int ignored);

    void Init();
    void colliderAddSet(bool ss, int sn);
    void ReSetDeta();
    void ReSetRadius();
    void ReSetCenter();
    void classAddSet();
    void classDestroy(int ci);
    void colliderResize();
    void CenterVectorSet(int i);
    void ReParentSet();
    void CollisionActionSet(int i);
    // What the editor ran after every change of the stored values.
    void validate();

    void awake() override;
    void update() override;

  private:
    [[nodiscard]] engine::SceneObject* sphere(int p) const;
    [[nodiscard]] SmoothColliderClass* record(int p) const;
};

class SmoothColliderObj final : public SmoothColliderObjBase {
  public:
    static constexpr const char* component_type_name = "SmoothColliderObj";
};

class SmoothColliderObj_j final : public SmoothColliderObjBase {
  public:
    static constexpr const char* component_type_name = "SmoothColliderObj_j";
};
