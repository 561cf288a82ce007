/*
 * Pushes particle centres out of, or back inside, a sphere or capsule in world space. A caller
 * takes a Placed from placed() and passes it to collide() for particle after particle; collide()
 * adds the two radii and picks one of the four helpers by shape and side. The cached placement is
 * keyed on the transform's revision and the settings, so writing a public field is enough to have
 * it rebuilt at the next placed() call.
 */
#include "springs/SwayBoneCollider.h"

#include <cmath>
#include <cstring>

#include "engine/scene/transform.h"

using engine::Vec3;

namespace {
// A particle exactly on the centre has no direction to be pushed in, so it stays where it is. With
// radius 2 and a distance of 1, d is doubled and the particle lands on the surface.
void outside_sphere(Vec3& p, float radius, Vec3 centre) {
    const Vec3 d = p - centre;
    const float len2 = engine::sqr_magnitude(d);
    if (len2 > 0 && len2 < radius * radius) p = centre + d * (radius / std::sqrt(len2));
}

void inside_sphere(Vec3& p, float radius, Vec3 centre) {
    const Vec3 d = p - centre;
    const float len2 = engine::sqr_magnitude(d);
    if (len2 > radius * radius) p = centre + d * (radius / std::sqrt(len2));
}

// t is the projection onto the axis times the axis length, so it is compared with dir2 rather than
// with 1. When both ends coincide, t is 0 and the first cap handles the particle as a sphere.
void outside_capsule(Vec3& p, float radius, Vec3 end0, Vec3 end1) {
    const Vec3 dir = end1 - end0;
    const float t = engine::dot(p - end0, dir);
    const float dir2 = engine::sqr_magnitude(dir);
    if (t <= 0) return outside_sphere(p, radius, end0);
    if (t >= dir2) return outside_sphere(p, radius, end1);
    if (!(dir2 > 0)) return;
    const Vec3 d = p - end0 - dir * (t / dir2);
    const float len2 = engine::sqr_magnitude(d);
    if (len2 > 0 && len2 < radius * radius) {
        const float len = std::sqrt(len2);
        p += d * ((radius - len) / len);
    }
}

void inside_capsule(Vec3& p, float radius, Vec3 end0, Vec3 end1) {
    const Vec3 dir = end1 - end0;
    const float t = engine::dot(p - end0, dir);
    const float dir2 = engine::sqr_magnitude(dir);
    if (t <= 0) return inside_sphere(p, radius, end0);
    if (t >= dir2) return inside_sphere(p, radius, end1);
    if (!(dir2 > 0)) return;
    const Vec3 d = p - end0 - dir * (t / dir2);
    const float len2 = engine::sqr_magnitude(d);
    if (len2 > radius * radius) {
        const float len = std::sqrt(len2);
        // radius - len is negative here, so the step goes toward the axis: at radius 2 and
        // distance 3 it is -1/3 of d.
        p += d * ((radius - len) / len);
    }
}
}  // namespace

void SwayBoneCollider::describe(engine::Fields& f) {
    f.add("m_Center", &SwayBoneCollider::m_Center);
    f.add("m_Radius", &SwayBoneCollider::m_Radius);
    f.add("m_Height", &SwayBoneCollider::m_Height);
    f.add("m_Direction", &SwayBoneCollider::m_Direction);
    f.add("m_Bound", &SwayBoneCollider::m_Bound);
}

SwayBoneCollider::Placed SwayBoneCollider::placed() const {
    const std::uint64_t revision = transform().world_revision();
    const Shape now = shape();
    // Comparing bits makes a NaN setting equal to itself, so it does not force a new placement at
    // every call.
    if (revision != m_placed_revision || std::memcmp(&now, &m_placed_shape, sizeof now) != 0) {
        m_placed = place();
        m_placed_shape = now;
        m_placed_revision = revision;
    }
    return m_placed;
}

SwayBoneCollider::Placed SwayBoneCollider::place() const {
    const engine::Transform& t = transform();
    Placed out;
    // The inside bound uses the same sum, so a particle may reach past the surface by its own radius.
    out.radius = m_Radius * std::fabs(t.lossy_scale().x);
    out.inside = m_Bound == Inside;
    // Half the distance between the cap centres, in local units: a height of 0.4 and a radius of
    // 0.05 give 0.15. The node's scale comes in later, through transform_point.
    const float h = m_Height * 0.5f - m_Radius;
    if (h <= 0) {
        out.end0 = out.end1 = t.transform_point(m_Center);
        return out;
    }
    Vec3 axis(0.0f);
    // A direction other than Y or Z falls back to X.
    axis[m_Direction == Y ? 1 : m_Direction == Z ? 2 : 0] = h;
    out.capsule = true;
    out.end0 = t.transform_point(m_Center - axis);
    out.end1 = t.transform_point(m_Center + axis);
    return out;
}

void SwayBoneCollider::collide(const Placed& c, Vec3& position, float radius) {
    const float rr = c.radius + radius;
    if (!c.capsule) {
        if (c.inside)
            inside_sphere(position, rr, c.end0);
        else
            outside_sphere(position, rr, c.end0);
    } else if (c.inside) {
        inside_capsule(position, rr, c.end0, c.end1);
    } else {
        outside_capsule(position, rr, c.end0, c.end1);
    }
}
