#include "heroine/heroine_components.h"

#include "engine/scene/component_type.h"
#include "heroine/room_heroine.h"
#include "heroine/unit.h"

void register_heroine_components() {
    engine::ComponentRegistry::add<room_heroine>();
    engine::ComponentRegistry::add<unit>();
}
