#pragma once
// Registers the physics components by name (colliders, Rigidbody, ConfigurableJoint, Terrain,
// WindZone, Cloth) so scene and template files can create them.

namespace engine {
void register_physics_components();
}  // namespace engine
