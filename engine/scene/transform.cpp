/*
 * Keeps local placement as the source of truth and works out world placement only when it is read.
 * Setters store local values and call invalidate, which marks this transform and its descendants
 * stale; world setters first convert into the parent's space and then use the local ones. A read
 * of a stale transform refreshes its ancestors first, then itself. The world position has its own
 * flag, so it can be renewed without the whole matrix.
 */
#include "engine/scene/transform.h"

#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Shared by all transforms, so no two refreshes get the same number; 0 means never refreshed.
std::uint64_t g_revisions = 0;  // the last world revision handed out
}  // namespace

void Transform::set_local_position(Vec3 position) {
    m_local_position = position;
    invalidate();
}

void Transform::set_local_rotation(Quat rotation) {
    if (!(glm::dot(rotation, rotation) > 1e-12f)) {  // zero or NaN would poison the whole subtree
        log_errorf("Transform of \"{}\": rotation ({}, {}, {}, {}) refused", object().name(), rotation.x,
                   rotation.y, rotation.z, rotation.w);
        return;
    }
    m_local_rotation = normalize(rotation);
    invalidate(false);
}

void Transform::set_local_scale(Vec3 scale) {
    m_local_scale = scale;
    invalidate(false);
}

void Transform::set_local_pose(Vec3 position, Quat unit_rotation, Vec3 scale) {
    // A pose that only turns or scales keeps its world position, as in the separate setters.
    const bool moved = position != m_local_position;
    m_local_position = position;
    m_local_rotation = unit_rotation;
    m_local_scale = scale;
    invalidate(moved);
}

Transform* Transform::parent() const {
    SceneObject* p = object().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::invalidate(bool moved) {
    // Also rises for each child visited below, so compare two readings for equality and don't read
    // the difference as a number of edits.
    ++s_changes;
    // Must come before the early return: a transform already stale from a turn may still hold a
    // fresh position, which a move makes wrong.
    if (moved) m_position_stale = true;
    if (m_stale) return;
    m_stale = true;
    // Children get the default, moved, even for a turn or scaling here, since either one shifts
    // their world position.
    for (const auto& child : object().children()) child->transform().invalidate();
}

void Transform::refresh() const {
    const Mat4 local = trs(m_local_position, m_local_rotation, m_local_scale);
    if (const Transform* p = parent()) {
        // Brings the parent up to date first. This keeps the rule invalidate relies on: nothing
        // below a stale transform is fresh.
        m_world = multiply(p->local_to_world(), local);
        m_world_rotation = rotation_under(*p);
    } else {
        m_world = local;
        m_world_rotation = m_local_rotation;
    }
    m_revision = ++g_revisions;
    m_stale = m_position_stale = false;
}

void Transform::refresh_position() const {
    const Vec4 local(m_local_position, 1.0f);
    // Only the last column is renewed; m_stale stays set, so the other columns are still rebuilt
    // before the matrix is handed out.
    m_world[3] = parent() ? multiply_column(parent()->local_to_world(), local) : local;
    m_position_stale = false;
}

Mat4 Transform::world_to_local() const {
    return affine_inverse(local_to_world());
}

std::uint64_t Transform::world_revision() const {
    if (m_stale) refresh();
    return m_revision;
}

Vec3 Transform::lossy_scale() const {
    const Transform* p = parent();
    return p ? p->lossy_scale() * m_local_scale : m_local_scale;
}

void Transform::set_position(Vec3 position) {
    const Transform* p = parent();
    set_local_position(p ? p->inverse_transform_point(position) : position);
}

void Transform::set_rotation(Quat rotation) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    set_local_rotation(p ? inverse(p->rotation()) * rotation : rotation);
}

Vec3 Transform::transform_point(Vec3 p) const {
    return engine::transform_point(local_to_world(), p);
}
Vec3 Transform::inverse_transform_point(Vec3 p) const {
    return engine::transform_point(world_to_local(), p);
}
Vec3 Transform::transform_direction(Vec3 d) const {
    return rotate(rotation(), d);
}
Vec3 Transform::inverse_transform_direction(Vec3 d) const {
    return rotate(inverse(rotation()), d);
}
Vec3 Transform::transform_vector(Vec3 v) const {
    return engine::transform_vector(local_to_world(), v);
}
Vec3 Transform::inverse_transform_vector(Vec3 v) const {
    return engine::transform_vector(world_to_local(), v);
}

void Transform::look_at(Vec3 world_target, Vec3 world_up) {
    const Vec3 direction = world_target - position();
    if (sqr_magnitude(direction) < 1e-12f) return;  // no direction to face
    set_rotation(look_rotation(direction, world_up));
}

void Transform::translate(Vec3 offset, bool in_world) {
    // transform_direction leaves out scale, so an offset of 1 moves 1 unit along the object's axis
    // whatever its size.
    set_position(position() + (in_world ? offset : transform_direction(offset)));
}

void Transform::rotate_by(Vec3 euler_degrees, bool in_world) {
    const Quat turn = quat_from_euler(euler_degrees);
    if (in_world)
        set_rotation(turn * rotation());
    else
        set_local_rotation(m_local_rotation * turn);
}

void Transform::rotate_around(Vec3 world_point, Vec3 world_axis, float degrees) {
    const Quat turn = angle_axis(degrees, world_axis);
    // Turns the arm from the point to the object, then puts it back on the point.
    set_position(world_point + rotate(turn, position() - world_point));
    set_rotation(turn * rotation());
}

}  // namespace engine
