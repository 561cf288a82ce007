// The errand table ("errand") can come from a player's writable folder, and so can the stored state
// of the chain. Input: the table with its two heading lines. The chain is loaded, driven through every
// kind of progress and claimed as far as it goes, then loaded again as after a restart; whatever the
// rows say it comes back, each claim pays at most once (a loaded chain never claims what it claimed),
// and the state read back is one the chain can be in.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "life/ErrandSysteManager.h"

namespace {

void use_table(std::string_view text) {
    game_data::_instance().m_config_dat["errand"] =
        s_t_config_dat{"errand", std::vector<std::uint8_t>(text.begin(), text.end())};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::reset_run();
    engine::set_prefs(nullptr);
    game_player& player = game_player::_instance();
    use_table(input);
    ErrandSysteManager& chain = ErrandSysteManager::_instance();
    for (int round = 0; round < 64 && !chain.finished(); ++round) {
        player.AddGoodFeelingValue(500);
        if (chain.currentErrand.asks_for_item()) player.add_item(chain.currentErrand.content, 3);
        (void)chain.HandOver();
        chain.CollectDia(1000);
        chain.CollectFeel(1000);
        const int index = chain.errand_index;
        if (chain.Claim() && chain.errand_index <= index && !chain.finished()) std::abort();
    }
    const int index = chain.errand_index;
    const ErrandStatus status = chain.errand_status;

    engine::PrefMap kept;
    for (const std::string& key : engine::prefs().keys()) kept.emplace(key, *engine::prefs().find(key));
    engine::reset_run();
    engine::set_prefs(std::make_unique<engine::PrefStore>(std::move(kept), nullptr));
    use_table(input);
    ErrandSysteManager& again = ErrandSysteManager::_instance();
    if (again.errand_index != index &&
        !(again.finished() && index > static_cast<int>(again.m_errands.size())))
        std::abort();
    if (again.finished() && again.Claim()) std::abort();
    if (status == receive && again.finished() && again.errand_status != receive) std::abort();
    engine::reset_run();
    return 0;
}
