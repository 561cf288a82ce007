#pragma once
// SwayBoneCollider: a sphere or capsule that sway-bone particles stay out of (or inside of). The
// character model gives every SwayBone of a worn part the colliders found under the character.

#include <cstdint>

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
    // Worked out again only when the collider moved or its settings changed: every chain it serves
    // asks for it each frame.
    [[nodiscard]] Placed placed() const;
    // Moves a particle centre of the given radius out of (or into) the placed collider.
    static void collide(const Placed& collider, engine::Vec3& position, float radius);
    void Collide(engine::Vec3& position, float radius) const { collide(placed(), position, radius); }

  private:
    // The settings a placement was worked out with, compared bit for bit.
    struct Shape {
        engine::Vec3 center{0.0f};
        float radius = 0, height = 0;
        int direction = 0, bound = 0;
    };
    [[nodiscard]] Shape shape() const { return {m_Center, m_Radius, m_Height, m_Direction, m_Bound}; }
    [[nodiscard]] Placed place() const;

    mutable Placed m_placed;
    mutable Shape m_placed_shape;
    mutable std::uint64_t m_placed_revision = 0;  // 0: not worked out yet
};
