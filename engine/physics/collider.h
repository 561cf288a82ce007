#pragma once
// Colliders: the shapes the physics world (physics_world.h) knows an object by. A collider takes
// part while it is enabled on an active object: ray casts find it, other colliders touch it, and a
// Rigidbody on its object or an ancestor moves it. Shapes follow the object's world scale.
//
// A collider whose shape is degenerate (a zero or negative size, a radius of 0, a mesh without
// triangles, a terrain without samples) or whose object's placement is not finite is refused with
// one error line and stays out of the world until its shape or placement changes.
//
// Triggers touch but do not push: they report "OnTriggerEnter", "OnTriggerStay" (each physics step)
// and "OnTriggerExit"; solid colliders report "OnCollisionEnter", "OnCollisionStay" and
// "OnCollisionExit" when a dynamic body is involved (see physics_world.h for who hears what).

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/physics/physics_material.h"
#include "engine/render/camera.h"  // Ray
#include "engine/render/mesh.h"    // Bounds
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

namespace detail {
struct ColliderEntry;
struct ShapeBuild;
}  // namespace detail

class Collider : public Behaviour {
  public:
    static void describe(Fields& f);

    [[nodiscard]] bool is_trigger() const { return m_is_trigger; }
    void set_trigger(bool trigger);
    // The shape's centre in the object's local space.
    [[nodiscard]] Vec3 center() const { return m_center; }
    void set_center(Vec3 center);
    [[nodiscard]] const PhysicsMaterial& material() const { return m_material; }
    void set_material(const PhysicsMaterial& material);

    // The body that moves this collider: the Rigidbody on its object or the nearest ancestor with
    // one; null for a static collider.
    [[nodiscard]] Rigidbody* attached_rigidbody() const;
    // True while the world holds its shape.
    [[nodiscard]] bool in_world() const;
    // The world-space box around the shape; an empty box at the object's position while it is out
    // of the world.
    [[nodiscard]] Bounds bounds() const;
    // A ray cast against this collider alone (disabled colliders are never hit).
    bool raycast(const Ray& ray, RaycastHit& hit, float max_distance) const;

    void on_enable() override;
    void on_disable() override;

    // The shape for the object's world scale, or the reason it cannot be built. The world calls it.
    [[nodiscard]] virtual detail::ShapeBuild build_shape(Vec3 world_scale) const = 0;
    // Whether the shape can be part of a moving body (meshes that are not convex and terrains stand
    // alone and are moved as placed).
    [[nodiscard]] virtual bool can_move_with_body() const { return true; }
    // Whether the shape turns with its object (terrains are placed by position only).
    [[nodiscard]] virtual bool turns_with_object() const { return true; }

  protected:
    // Tells the world the shape must be built again.
    void shape_changed();

  private:
    friend class PhysicsWorld;
    bool m_is_trigger = false;
    Vec3 m_center{0.0f};
    PhysicsMaterial m_material;
    detail::ColliderEntry* m_entry = nullptr;  // the world's record while enabled
};

class BoxCollider final : public Collider {
  public:
    static constexpr const char* component_type_name = "BoxCollider";
    static void describe(Fields& f);

    [[nodiscard]] Vec3 size() const { return m_size; }
    void set_size(Vec3 size);
    // Centre and size from the mesh drawn by the object's renderer (what a box added to a visible
    // object should enclose); nothing without one.
    void fit_to_renderer();

    [[nodiscard]] detail::ShapeBuild build_shape(Vec3 world_scale) const override;

  private:
    Vec3 m_size{1.0f};
};

class SphereCollider final : public Collider {
  public:
    static constexpr const char* component_type_name = "SphereCollider";
    static void describe(Fields& f);

    [[nodiscard]] float radius() const { return m_radius; }
    void set_radius(float radius);

    [[nodiscard]] detail::ShapeBuild build_shape(Vec3 world_scale) const override;

  private:
    float m_radius = 0.5f;
};

// A cylinder with half-sphere caps along one local axis: 0 x, 1 y, 2 z. The height counts the caps.
class CapsuleCollider final : public Collider {
  public:
    static constexpr const char* component_type_name = "CapsuleCollider";
    static void describe(Fields& f);

    [[nodiscard]] float radius() const { return m_radius; }
    void set_radius(float radius);
    [[nodiscard]] float height() const { return m_height; }
    void set_height(float height);
    [[nodiscard]] int direction() const { return m_direction; }
    void set_direction(int axis);

    [[nodiscard]] detail::ShapeBuild build_shape(Vec3 world_scale) const override;

  private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

// The triangles of a mesh: the mesh set in code, else the "mesh" resource, else the object's
// MeshFilter's. Convex ones are their hull and may move with a body; others are static or placed.
class MeshCollider final : public Collider {
  public:
    static constexpr const char* component_type_name = "MeshCollider";
    static void describe(Fields& f);

    [[nodiscard]] std::shared_ptr<const Mesh> shared_mesh() const;
    void set_shared_mesh(std::shared_ptr<const Mesh> mesh);
    [[nodiscard]] bool convex() const { return m_convex; }
    void set_convex(bool convex);

    void awake() override;
    void copy_state(const MeshCollider& source) { m_mesh = source.m_mesh; }
    [[nodiscard]] detail::ShapeBuild build_shape(Vec3 world_scale) const override;
    [[nodiscard]] bool can_move_with_body() const override { return m_convex; }

  private:
    std::string m_mesh_path;
    std::shared_ptr<const Mesh> m_mesh;
    bool m_convex = false;
};

}  // namespace engine
