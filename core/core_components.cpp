/*
 * Makes core's component types known to the engine's registry, so that a scene file can ask for
 * one by its type name, as in "type": "cmessage_center".
 */
#include "core/core_components.h"

#include "core/Certification.h"
#include "core/GameLoad.h"
#include "core/GameQuit.h"
#include "core/Loading.h"
#include "core/Logcat.h"
#include "core/UIManager.h"
#include "core/boot_start.h"
#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "core/post_command.h"
#include "core/sys.h"
#include "engine/scene/component_type.h"

// A new core component that scene files should name needs its own add line here. The bus's script
// commands are registered by a separate call at the end.
void register_core_components() {
    engine::ComponentRegistry::add<cmessage_center>();
    engine::ComponentRegistry::add<sys>();
    engine::ComponentRegistry::add<UIManager>();
    engine::ComponentRegistry::add<Loading>();
    engine::ComponentRegistry::add<Logcat>();
    engine::ComponentRegistry::add<Certification>();
    engine::ComponentRegistry::add<AndroidOnStart>();
    engine::ComponentRegistry::add<IOSDesStart>();
    engine::ComponentRegistry::add<StartGame>();
    engine::ComponentRegistry::add<GameLoad>();
    engine::ComponentRegistry::add<GameQuit>();
    register_bus_commands();
}
