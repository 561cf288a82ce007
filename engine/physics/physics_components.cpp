/*
 * Passes ten component types to ComponentRegistry, one call each; the includes they need stay in
 * here, so a caller of the function needs none of them.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wind_zone.h"
#include "engine/scene/component_type.h"

namespace engine {

// A component class left out of this list is not registered by this call.
void register_physics_components() {
    ComponentRegistry::add<BoxCollider>();
    ComponentRegistry::add<SphereCollider>();
    ComponentRegistry::add<CapsuleCollider>();
    ComponentRegistry::add<MeshCollider>();
    ComponentRegistry::add<TerrainCollider>();
    ComponentRegistry::add<Terrain>();
    ComponentRegistry::add<Rigidbody>();
    ComponentRegistry::add<ConfigurableJoint>();
    ComponentRegistry::add<WindZone>();
    ComponentRegistry::add<Cloth>();
}

}  // namespace engine
