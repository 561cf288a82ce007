/*
 * Keeps the settings of box, sphere and capsule colliders and turns them into Bullet shapes.
 * Enabling a collider adds it to the physics world and disabling removes it; in between, setters
 * store the value and report the change through shape_changed. Each build_shape takes the world
 * scale and returns a shape with its scaled offset, or the reason it was refused. Bounds and ray
 * queries go to the world, and need both a world and this collider's entry in it.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Collider::describe(Fields& f) {
    f.add("is_trigger", &Collider::m_is_trigger);
    f.add("center", &Collider::m_center);
    f.add("material", &Collider::m_material);
}

void Collider::set_trigger(bool trigger) {
    // Setting the same value again stops here, so it does not mark anything for rebuilding.
    if (trigger == m_is_trigger) return;
    m_is_trigger = trigger;
    shape_changed();
    // A trigger stands alone while a solid collider can be part of a body's compound, so flipping
    // the flag can change where the collider belongs, not just its shape.
    if (PhysicsWorld* w = physics_if_started()) w->attachments_changed();
}

void Collider::set_center(Vec3 center) {
    m_center = center;
    shape_changed();
}

void Collider::set_material(const PhysicsMaterial& material) {
    m_material = material;
    shape_changed();
}

void Collider::shape_changed() {
    // Without a world or an entry the new value is only stored.
    if (PhysicsWorld* w = physics_if_started(); w && m_entry) w->changed(*this);
}

Rigidbody* Collider::attached_rigidbody() const {
    // The search starts at the collider's own object and climbs, so the nearest Rigidbody wins.
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (auto* r = o->get_component<Rigidbody>()) return r;
    }
    return nullptr;
}

bool Collider::in_world() const {
    Vec3 lo, hi;
    PhysicsWorld* w = physics_if_started();
    // The bounds are discarded; only whether the world can give them counts.
    return w && m_entry && w->world_bounds(*this, lo, hi);
}

Bounds Collider::bounds() const {
    Bounds b;
    if (PhysicsWorld* w = physics_if_started(); w && m_entry && w->world_bounds(*this, b.min, b.max))
        return b;
    // Outside the world the result is a box of zero size at the object's position.
    b.min = b.max = transform().position();
    return b;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float max_distance) const {
    PhysicsWorld* w = physics_if_started();
    return w && m_entry && w->raycast_one(*this, ray, hit, max_distance);
}

void Collider::on_enable() {
    physics().add(*this);
}

void Collider::on_disable() {
    // Uses the world only if there is one; with none, there is nothing to remove from.
    if (PhysicsWorld* w = physics_if_started()) w->remove(*this);
}

namespace {

bool finite_positive(float v) {
    // isfinite also turns away NaN and infinity, which must not reach a Bullet shape.
    return std::isfinite(v) && v > 0.0f;
}

std::string vec_text(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

float largest(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

}  // namespace

// ---- box ----

void BoxCollider::describe(Fields& f) {
    Collider::describe(f);
    f.add("size", &BoxCollider::m_size);
}

void BoxCollider::set_size(Vec3 size) {
    m_size = size;
    shape_changed();
}

void BoxCollider::fit_to_renderer() {
    const auto* r = object().get_component<Renderer>();
    const auto mesh = r ? r->drawn_mesh() : nullptr;
    // Without a renderer, a mesh or vertices the box keeps its current centre and size.
    if (!mesh || mesh->vertices().empty()) return;
    set_center(mesh->bounds().centre());
    set_size(mesh->bounds().size());
}

detail::ShapeBuild BoxCollider::build_shape(Vec3 world_scale) const {
    // abs lets a mirrored object keep a valid box: size (1, 2, 1) at scale (-2, 1, 1) gives half
    // extents (1, 1, 0.5).
    const Vec3 half = glm::abs(m_size * world_scale) * 0.5f;
    if (!finite_positive(half.x) || !finite_positive(half.y) || !finite_positive(half.z)) {
        return detail::refuse(fmt::format("its size in the world {} is not positive", vec_text(half * 2.0f)));
    }
    auto shape = std::make_unique<btBoxShape>(detail::bt(half));
    // Bullet takes half extents but convex_margin expects a full one, hence the doubling: the box
    // above has a thinnest extent of 1.
    shape->setMargin(detail::convex_margin(std::min({half.x, half.y, half.z}) * 2.0f));
    detail::ShapeBuild b;
    b.shape = std::move(shape);
    // The scale keeps its sign here, so mirroring moves the centre to the other side: x of 1 at
    // scale -2 gives -2.
    b.offset = center() * world_scale;
    return b;
}

// ---- sphere ----

void SphereCollider::describe(Fields& f) {
    Collider::describe(f);
    f.add("radius", &SphereCollider::m_radius);
}

void SphereCollider::set_radius(float radius) {
    m_radius = radius;
    shape_changed();
}

detail::ShapeBuild SphereCollider::build_shape(Vec3 world_scale) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    const float r = m_radius * largest(world_scale);
    if (!finite_positive(r))
        return detail::refuse(fmt::format("its radius in the world {} is not positive", r));
    detail::ShapeBuild b;
    b.shape = std::make_unique<btSphereShape>(r);
    b.offset = center() * world_scale;
    return b;
}

// ---- capsule ----

void CapsuleCollider::describe(Fields& f) {
    Collider::describe(f);
    f.add("radius", &CapsuleCollider::m_radius);
    f.add("height", &CapsuleCollider::m_height);
    f.add("direction", &CapsuleCollider::m_direction);
}

void CapsuleCollider::set_radius(float radius) {
    m_radius = radius;
    shape_changed();
}

void CapsuleCollider::set_height(float height) {
    m_height = height;
    shape_changed();
}

void CapsuleCollider::set_direction(int axis) {
    m_direction = axis;
    shape_changed();
}

detail::ShapeBuild CapsuleCollider::build_shape(Vec3 world_scale) const {
    // set_direction stores any number, so the range is checked here, before it is used to index
    // the scale.
    if (m_direction < 0 || m_direction > 2) {
        return detail::refuse(fmt::format("its direction {} is not 0 (x), 1 (y) or 2 (z)", m_direction));
    }
    const Vec3 s = glm::abs(world_scale);
    // The two axes across the capsule: for direction 1 (y) they are 2 and 0. The larger scale of
    // the two widens the radius.
    const int across0 = (m_direction + 1) % 3, across1 = (m_direction + 2) % 3;
    const float r = m_radius * std::max(s[across0], s[across1]);
    const float h = m_height * s[m_direction];
    if (!finite_positive(r) || !std::isfinite(h)) {
        return detail::refuse(fmt::format("its radius in the world {} is not positive", r));
    }
    // Bullet's capsule height leaves out the round caps. Height 2 with radius 0.5 gives a cylinder
    // of 1; a height below twice the radius gives 0, which is a sphere.
    const float cylinder = std::max(0.0f, h - 2.0f * r);
    detail::ShapeBuild b;
    switch (m_direction) {
        case 0:
            b.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            break;
        case 1:
            // Bullet's plain capsule stands along y; the other two axes have classes of their own.
            b.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        default:
            b.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
    }
    b.offset = center() * world_scale;
    return b;
}

}  // namespace engine
