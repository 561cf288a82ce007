/*
 * Hands ten component types to ComponentRegistry in one call and keeps no state of its own, so
 * what can be created by name depends on the types listed in the function.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component_type.h"

namespace engine {

// A new rendering component needs both its include above and an add line here.
void register_render_components() {
    ComponentRegistry::add<Camera>();
    ComponentRegistry::add<MeshFilter>();
    ComponentRegistry::add<MeshRenderer>();
    ComponentRegistry::add<SkinnedMeshRenderer>();
    ComponentRegistry::add<Light>();
    ComponentRegistry::add<ParticleSystem>();
    ComponentRegistry::add<TrailRenderer>();
    ComponentRegistry::add<LineRenderer>();
    ComponentRegistry::add<SpriteRenderer>();
    ComponentRegistry::add<ReflectionProbe>();
}

}  // namespace engine
