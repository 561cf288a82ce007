#pragma once
// Transform: position, rotation and scale of a scene object, local (relative to the parent) and world.
// Left-handed, y up, +z forward, degrees; Euler angles are applied about z, then x, then y and read
// back in [0, 360). The hierarchy itself (parent, children, sibling order) lives on SceneObject.

#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Transform final : public Component {
  public:
    static constexpr const char* component_type_name = "Transform";

    [[nodiscard]] Vec3 local_position() const { return m_local_position; }
    [[nodiscard]] Quat local_rotation() const { return m_local_rotation; }
    [[nodiscard]] Vec3 local_scale() const { return m_local_scale; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_scale(Vec3 scale);
    // All three at once, marked changed once; the rotation is taken as it is, of unit length (a
    // blend that has just normalised it), not normalised again.
    void set_local_pose(Vec3 position, Quat unit_rotation, Vec3 scale);
    [[nodiscard]] Vec3 local_euler_angles() const { return euler_from_quat(m_local_rotation); }
    void set_local_euler_angles(Vec3 degrees) { set_local_rotation(quat_from_euler(degrees)); }

    // A turn or a scaling leaves the world position as it was: it is brought up to date on its own
    // (the same sums as the matrix's last column), so reading it after a turn costs no matrix.
    [[nodiscard]] Vec3 position() const {
        if (m_position_stale) refresh_position();
        return Vec3(m_world[3]);
    }
    [[nodiscard]] Quat rotation() const {
        if (m_stale) refresh();
        return m_world_rotation;
    }
    // The same rotation without bringing a stale matrix up to date, for a caller about to turn this
    // transform: the matrix would be stale again before anyone read it.
    [[nodiscard]] Quat rotation_alone() const {
        if (!m_stale) return m_world_rotation;
        const Transform* p = parent();
        return p ? rotation_under(*p) : m_local_rotation;
    }
    // World scale as the product of the scales down the chain (exact without rotated, uneven scales).
    [[nodiscard]] Vec3 lossy_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    [[nodiscard]] Vec3 euler_angles() const { return euler_from_quat(rotation()); }
    void set_euler_angles(Vec3 degrees) { set_rotation(quat_from_euler(degrees)); }

    // Inline with the up-to-date check: world placement is read far more often than it changes.
    [[nodiscard]] const Mat4& local_to_world() const {
        if (m_stale) refresh();
        return m_world;
    }
    [[nodiscard]] Mat4 world_to_local() const;
    // Changes when the world matrix does (unique across transforms), for caches of what follows from
    // it; reading it brings the matrix up to date.
    [[nodiscard]] std::uint64_t world_revision() const;

    // Points get translation, rotation and scale; directions only rotation; vectors rotation and scale.
    [[nodiscard]] Vec3 transform_point(Vec3 local_point) const;
    [[nodiscard]] Vec3 inverse_transform_point(Vec3 world_point) const;
    [[nodiscard]] Vec3 transform_direction(Vec3 local_direction) const;
    [[nodiscard]] Vec3 inverse_transform_direction(Vec3 world_direction) const;
    [[nodiscard]] Vec3 transform_vector(Vec3 local_vector) const;
    [[nodiscard]] Vec3 inverse_transform_vector(Vec3 world_vector) const;

    [[nodiscard]] Vec3 forward() const { return rotate(rotation(), vec3_forward); }
    [[nodiscard]] Vec3 right() const { return rotate(rotation(), vec3_right); }
    [[nodiscard]] Vec3 up() const { return rotate(rotation(), vec3_up); }

    // Turns so that forward points at the world point, with up as close to world_up as possible.
    void look_at(Vec3 world_target, Vec3 world_up = vec3_up);
    void look_at(const Transform& target, Vec3 world_up = vec3_up) { look_at(target.position(), world_up); }
    // Moves by an offset in this object's own axes (self) or in world axes.
    void translate(Vec3 offset, bool in_world = false);
    // Turns by Euler angles about this object's own axes (self) or the world axes.
    void rotate_by(Vec3 euler_degrees, bool in_world = false);
    // Turns about a world axis through a world point: position and rotation both turn.
    void rotate_around(Vec3 world_point, Vec3 world_axis, float degrees);

    [[nodiscard]] Transform* parent() const;

    // Counts every change of any transform (moves, turns, scalings, re-parenting) in the process, so
    // services that mirror world placement (physics) can tell in O(1) that nothing moved.
    [[nodiscard]] static std::uint64_t changes() { return s_changes; }

  private:
    friend class SceneObject;
    // Marks this transform and everything below it stale. A stale transform's descendants are all
    // stale too, so the walk stops at the first one already marked. A turn or a scaling of this one
    // alone (moved false) keeps its own world position.
    void invalidate(bool moved = true);
    // Brings a stale world matrix and rotation up to date.
    void refresh() const;
    void refresh_position() const;
    [[nodiscard]] Quat rotation_under(const Transform& parent) const {
        return normalize(parent.rotation() * m_local_rotation);
    }

    Vec3 m_local_position{0.0f};
    Quat m_local_rotation = quat_identity;
    Vec3 m_local_scale{1.0f};
    mutable Mat4 m_world{1.0f};
    mutable Quat m_world_rotation = quat_identity;
    mutable std::uint64_t m_revision = 0;
    mutable bool m_stale = true;
    mutable bool m_position_stale = true;  // m_world[3]; never fresher than the parent's matrix
    inline static std::uint64_t s_changes = 0;
};

}  // namespace engine
