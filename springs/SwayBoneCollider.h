#pragma once
// SwayBoneCollider: a sphere or capsule that sway-bone particles stay out of (or inside of). The
// character model gives every SwayBone of a worn part the colliders found under the character.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class SwayBoneCollider : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "SwayBoneCollider";
    static void describe(engine::Fields& f);

    enum Direction { X = 0, Y = 1, Z = 2 };
    enum Bound { Outside = 0, Inside = 1 };

    engine::Vec3 m_Center{0.0f};  // in the collider node's local space
    float m_Radius = 0.5f;
    float m_Height = 0;   // total capsule length, caps included; a sphere when no longer than 2 radii
    int m_Direction = X;  // the capsule's local axis
    int m_Bound = Outside;

    // Moves a particle centre of the given radius out of (or into) the collider.
    void Collide(engine::Vec3& position, float radius) const;
};
