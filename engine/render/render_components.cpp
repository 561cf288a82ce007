#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"

namespace engine {

void register_render_components() {
    ComponentRegistry::add<Camera>();
    ComponentRegistry::add<MeshFilter>();
    ComponentRegistry::add<MeshRenderer>();
    ComponentRegistry::add<SkinnedMeshRenderer>();
    ComponentRegistry::add<Light>();
}

}  // namespace engine
