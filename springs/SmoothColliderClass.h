#pragma once
// SmoothColliderClass: one sphere collider of the spring-bone chains. It lives on its collider
// group's object (SmoothColliderObj); the sphere's centre is the world position of ThisTransform.
// The chains write the contact they have with it (ThisHitNormal, ThisHitNumber) and the group reads
// it back to give way.

#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

class SmoothColliderClass : public engine::Component {
  public:
    static constexpr const char* component_type_name = "SmoothColliderClass";
    static void describe(engine::Fields& f);

    std::string SCOName = "name";  // the sphere object's name, for the chains' duplicate test
    int ThisNumber = 0;
    float ThisRadius = 0.3f;  // world units
    engine::Ref<engine::Transform> ThisTransform;
    engine::Vec3 ThisHitNormal{0.0f};  // push from the centre toward the pressing joint; zero: free
    int ThisHitNumber = -1;            // the joint holding the contact; -1: none

    [[nodiscard]] int SJCCNumber() const { return ThisNumber; }
    void SJCCNumber(int n) { ThisNumber = n; }
    [[nodiscard]] const engine::Ref<engine::Transform>& SJCCTransform() const { return ThisTransform; }
    // Also takes the object's name.
    void SJCCTransform(engine::Transform* sphere);
    [[nodiscard]] float SJCCRadius() const { return ThisRadius; }
    void SJCCRadius(float r) { ThisRadius = r; }
    [[nodiscard]] engine::Vec3 SJCCNormal() const { return ThisHitNormal; }
    void SJCCNormal(engine::Vec3 n) { ThisHitNormal = n; }
    [[nodiscard]] int SJCCHitNumber() const { return ThisHitNumber; }
    void SJCCHitNumber(int n) { ThisHitNumber = n; }

    // The sphere's centre; nothing when it has no transform.
    [[nodiscard]] std::optional<engine::Vec3> centre() const {
        const engine::Transform* t = ThisTransform.get();
        if (!t) return std::nullopt;
        return t->position();
    }
};
