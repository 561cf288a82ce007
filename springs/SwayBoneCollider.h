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

    // The collider where it stands, in world space: what a frame's particles are tested against,
    // worked out once for all of them (nothing moves the collider while they step).
    struct Placed {
        engine::Vec3 end0{0.0f}, end1{0.0f};  // the centre twice for a sphere
        float radius = 0;                     // scaled, before the particle's own radius is added
        bool capsule = false;
        bool inside = false;
    };
    [[nodiscard]] Placed placed() const;
    // Moves a particle centre of the given radius out of (or into) the placed collider.
    static void collide(const Placed& collider, engine::Vec3& position, float radius);
    void Collide(engine::Vec3& position, float radius) const { collide(placed(), position, radius); }
};
