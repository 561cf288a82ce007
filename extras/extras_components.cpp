#include "extras/extras_components.h"

#include "engine/scene/component_type.h"
#include "extras/SkyboxManager.h"
#include "extras/camera_shake.h"

void register_extras_components() {
    engine::ComponentRegistry::add<effect_test>();
    engine::ComponentRegistry::add<SkyboxManager>();
}
