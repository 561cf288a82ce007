/*
 * Makes the day's component types known to the engine's registry and adds the script commands that
 * print its state. The commands capture nothing: each looks up the live objects or calls a
 * describe function when it runs, so they can be registered before any scene or manager exists.
 * All of them write through print(), which sends the finished text to standard output.
 */
#include "life/life_components.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "core/game_player.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "life/BehaviorManager.h"
#include "life/CollectScript.h"
#include "life/ErrandSystemPage.h"
#include "life/GameTimeManager.h"
#include "life/GoodSuperRandom.h"
#include "life/JumpToNextNodeScript.h"
#include "life/ManagerCtrl.h"
#include "life/MoodPage.h"
#include "life/OfflineReward.h"
#include "life/PropSynthesisManager.h"
#include "life/RandomReward.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "life/SchedulePrompt.h"
#include "life/StartGiftSharePage.h"
#include "life/TrainValueManager.h"
#include "life/day_dump.h"
#include "life/next_day.h"
#include "life/reward_flight.h"
#include "life/schedule.h"
#include "life/strokeItem.h"
#include "life/strokePage.h"

namespace {

// Writes by length, so a percent sign in a name is not taken as a format. The flush makes the text
// appear at once even when output goes to a pipe or file, where it would otherwise wait in the
// buffer.
void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void register_super_reward_commands() {
    // The game is looked up on each call because it may come and go between two dumps.
    engine::ScriptCommands::add("dump super_reward", [](const engine::ScriptCall&) {
        const GoodSuperRandom* game = GoodSuperRandom::_instance.get();
        const int affection = game_player::_instance().GetGoodFeelingValue();
        // Having no game running is a normal answer, not a failure: the line still ends with the
        // affection and the command returns true, so a script can compare affection before and
        // after a game.
        if (!game) {
            print(fmt::format("super_reward: none; affection {}\n", affection));
            return true;
        }
        print(fmt::format("super_reward: ball {}, time {}, {}; affection {}\n", game->goodReward,
                          GoodSuperRandom::time_text(game->second),
                          game->isUpdateTime ? "playing" : "not playing", affection));
        return true;
    });
}

}  // namespace

void register_life_components() {
    engine::ComponentRegistry::add<ManagerCtrl>();
    engine::ComponentRegistry::add<schedule>();
    engine::ComponentRegistry::add<GameTimeManager>();
    engine::ComponentRegistry::add<TrainValueManager>();
    engine::ComponentRegistry::add<BehaviorManager>();
    engine::ComponentRegistry::add<next_day>();
    engine::ComponentRegistry::add<CollectScript>();
    engine::ComponentRegistry::add<RandomReward_gui>();
    engine::ComponentRegistry::add<GoodSuperRandom>();
    engine::ComponentRegistry::add<RandomRewardManager>();
    engine::ComponentRegistry::add<RandomReward>();
    engine::ComponentRegistry::add<FlyToTheTarget>();
    engine::ComponentRegistry::add<ItemDrop>();
    engine::ComponentRegistry::add<Floating>();
    engine::ComponentRegistry::add<OfflineReward>();
    engine::ComponentRegistry::add<StartGiftSharePage>();
    engine::ComponentRegistry::add<PropSynthesisManager>();
    engine::ComponentRegistry::add<strokePage>();
    engine::ComponentRegistry::add<strokeItem>();
    engine::ComponentRegistry::add<SchedulePrompt>();
    engine::ComponentRegistry::add<JumpToNextNodeScript>();
    engine::ComponentRegistry::add<MoodPage>();
    engine::ComponentRegistry::add<ErrandSystemPage>();
    register_super_reward_commands();
    // describe_day() ends its own text with a newline, as do the other two describe functions, so
    // nothing is added here.
    engine::ScriptCommands::add("dump day", [](const engine::ScriptCall&) {
        print(describe_day());
        return true;
    });
    engine::ScriptCommands::add("dump balances", [](const engine::ScriptCall&) {
        print(describe_balances());
        return true;
    });
    // Also usable before the room is loaded, since describe_summary() names the active scene when
    // there is no schedule.
    engine::ScriptCommands::add("dump summary", [](const engine::ScriptCall&) {
        print(describe_summary());
        return true;
    });
}
