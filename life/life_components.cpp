#include "life/life_components.h"

#include <cstdio>

#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "life/CollectScript.h"
#include "life/GameTimeManager.h"
#include "life/GoodSuperRandom.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/TrainValueManager.h"
#include "life/day_dump.h"
#include "life/next_day.h"
#include "life/schedule.h"

void register_life_components() {
    engine::ComponentRegistry::add<ManagerCtrl>();
    engine::ComponentRegistry::add<schedule>();
    engine::ComponentRegistry::add<GameTimeManager>();
    engine::ComponentRegistry::add<TrainValueManager>();
    engine::ComponentRegistry::add<next_day>();
    engine::ComponentRegistry::add<CollectScript>();
    engine::ComponentRegistry::add<RandomReward_gui>();
    engine::ComponentRegistry::add<GoodSuperRandom>();
    engine::ScriptCommands::add("dump day", [](const engine::ScriptCall&) {
        const std::string text = describe_day();
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return true;
    });
}
