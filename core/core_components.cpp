#include "core/core_components.h"

#include "core/cmessage_center.h"
#include "core/post_command.h"
#include "engine/scene/component_type.h"

void register_core_components() {
    engine::ComponentRegistry::add<cmessage_center>();
    register_post_command();
}
