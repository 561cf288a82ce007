/*
 * Lists the cloth records' fields by name for the field system and copies simulation settings
 * between cloths. Nothing here computes or checks a value. The field list and the copy are kept by
 * hand, so a new setting has to be added to both.
 */
#include "engine/physics/cloth.h"

#include "engine/physics/collider.h"

namespace engine {

void ClothSpherePair::describe(Fields& f) {
    f.add("first", &ClothSpherePair::first);
    f.add("second", &ClothSpherePair::second);
}

void ClothSkinningCoefficient::describe(Fields& f) {
    f.add("max_distance", &ClothSkinningCoefficient::max_distance);
    f.add("collision_sphere_distance", &ClothSkinningCoefficient::collision_sphere_distance);
}

void Cloth::describe(Fields& f) {
    // These two lists hold records that describe their own fields above. They are listed here but
    // left out of copy_settings_from.
    f.add("sphere_colliders", &Cloth::sphere_colliders);
    f.add("coefficients", &Cloth::coefficients);
    f.add("stretching_stiffness", &Cloth::stretching_stiffness);
    f.add("bending_stiffness", &Cloth::bending_stiffness);
    f.add("use_gravity", &Cloth::use_gravity);
    f.add("damping", &Cloth::damping);
    f.add("external_acceleration", &Cloth::external_acceleration);
    f.add("random_acceleration", &Cloth::random_acceleration);
    f.add("world_velocity_scale", &Cloth::world_velocity_scale);
    f.add("world_acceleration_scale", &Cloth::world_acceleration_scale);
    f.add("friction", &Cloth::friction);
    f.add("collision_mass_scale", &Cloth::collision_mass_scale);
    f.add("use_continuous_collision", &Cloth::use_continuous_collision);
    f.add("use_virtual_particles", &Cloth::use_virtual_particles);
    f.add("cloth_solver_frequency", &Cloth::cloth_solver_frequency);
    f.add("sleep_threshold", &Cloth::sleep_threshold);
}

// Plain member by member assignment, so copying a cloth onto itself changes nothing. This cloth
// keeps its own sphere pairs and its per-vertex coefficients, and its enabled flag is not touched
// either, so a copy does not switch the cloth on or off.
void Cloth::copy_settings_from(const Cloth& other) {
    stretching_stiffness = other.stretching_stiffness;
    bending_stiffness = other.bending_stiffness;
    use_gravity = other.use_gravity;
    damping = other.damping;
    external_acceleration = other.external_acceleration;
    random_acceleration = other.random_acceleration;
    world_velocity_scale = other.world_velocity_scale;
    world_acceleration_scale = other.world_acceleration_scale;
    friction = other.friction;
    collision_mass_scale = other.collision_mass_scale;
    use_continuous_collision = other.use_continuous_collision;
    use_virtual_particles = other.use_virtual_particles;
    cloth_solver_frequency = other.cloth_solver_frequency;
    sleep_threshold = other.sleep_threshold;
}

}  // namespace engine
