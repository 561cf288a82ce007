#pragma once
// Cloth: the settings of a cloth simulation on a skinned mesh, as records the game switches on and
// off (the component's enabled flag) and copies from one part to another. The engine does not
// simulate cloth: the mesh is drawn as its bones pose it.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {

class SphereCollider;

// Two spheres the cloth keeps out of, with the capsule between them.
struct ClothSpherePair {
    Ref<SphereCollider> first;
    Ref<SphereCollider> second;
    static void describe(Fields& f);
};

// Per vertex: how far it may leave its skinned position, and how far it keeps from the spheres.
struct ClothSkinningCoefficient {
    float max_distance = 0.0f;
    float collision_sphere_distance = 0.0f;
    static void describe(Fields& f);
};

class Cloth final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Cloth";
    static void describe(Fields& f);

    // Every simulation setting below (not the colliders and coefficients) from another cloth.
    void copy_settings_from(const Cloth& other);

    std::vector<ClothSpherePair> sphere_colliders;
    std::vector<ClothSkinningCoefficient> coefficients;
    float stretching_stiffness = 1.0f;
    float bending_stiffness = 0.0f;
    bool use_gravity = true;
    float damping = 0.0f;
    Vec3 external_acceleration{0.0f};
    Vec3 random_acceleration{0.0f};
    float world_velocity_scale = 0.5f;
    float world_acceleration_scale = 1.0f;
    float friction = 0.5f;
    float collision_mass_scale = 0.0f;
    float use_continuous_collision = 0.0f;
    float use_virtual_particles = 1.0f;
    float cloth_solver_frequency = 120.0f;
    float sleep_threshold = 0.1f;
};

}  // namespace engine
