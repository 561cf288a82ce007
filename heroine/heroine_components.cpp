#include "heroine/heroine_components.h"

#include <cstdio>

#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "heroine/DressUpBehavior.h"
#include "heroine/expression.h"
#include "heroine/face.h"
#include "heroine/head_look.h"
#include "heroine/heroine_dump.h"
#include "heroine/look_at.h"
#include "heroine/pointer_look.h"
#include "heroine/room_heroine.h"
#include "heroine/unit.h"

void register_heroine_components() {
    engine::ComponentRegistry::add<DressUpBehavior>();
    engine::ComponentRegistry::add<room_heroine>();
    engine::ComponentRegistry::add<unit>();
    engine::ComponentRegistry::add<head_look>();
    engine::ComponentRegistry::add<look_at>();
    engine::ComponentRegistry::add<LookAt>();
    engine::ComponentRegistry::add<eye_mode>();
    engine::ComponentRegistry::add<face>();
    engine::ComponentRegistry::add<expression>();
    engine::ScriptCommands::add("dump heroine", [](const engine::ScriptCall&) {
        const std::string text = describe_heroine();
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return true;
    });
}
