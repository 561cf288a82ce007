/*
 * Checks, uses up and rolls for recipes, without keeping state of its own between calls.
 * SynthesisItemNum runs FindItemNum before it takes anything, and the odds are left to the caller,
 * who asks Probability separately.
 */
#include "life/PropSynthesisManager.h"

#include <array>
#include <utility>

#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"

namespace {

// The ingredients of a recipe, item and count; a count of 0 means none.
std::array<std::pair<int, int>, 5> ingredients(const s_t_compose& r) {
    return {{{r.demand_0, r.value_0},
             {r.demand_1, r.value_1},
             {r.demand_2, r.value_2},
             {r.demand_3, r.value_3},
             {r.demand_4, r.value_4}}};
}

}  // namespace

void PropSynthesisManager::describe(engine::Fields& f) {
    f.add("directorName", &PropSynthesisManager::directorName);
}

bool PropSynthesisManager::FindItemNum(const s_t_compose& recipe) {
    const game_player& player = game_player::_instance();
    for (const auto& [item, count] : ingredients(recipe)) {
        // A slot with a count of 0 is skipped whatever item it names, so unused slots need no
        // valid id.
        if (count > 0 && player.get_item_num(std::to_string(item)) < count) return false;
    }
    return true;
}

bool PropSynthesisManager::SynthesisItemNum(const s_t_compose& recipe) {
    if (!FindItemNum(recipe)) return false;
    game_player& player = game_player::_instance();
    // The batch lasts until the function returns, so the reduced counts and the save document
    // written below belong to it together.
    engine::PrefBatch use_up(engine::prefs());
    for (const auto& [item, count] : ingredients(recipe)) {
        if (count > 0) player.set_item_num(item, player.get_item_num(std::to_string(item)) - count);
    }
    player.write_save_document();
    return true;
}

bool PropSynthesisManager::Probability(float odds) {
    // The draw can be 0, so odds of 0 still hold once in a hundred, and odds of 0.5 hold for the
    // draws 0 to 50, 51 in a hundred.
    return odds * 100 >= static_cast<float>(engine::random().range_int(0, 100));
}

bool PropSynthesisManager::BBB(const std::string& reference) {
    (void)ManagerCtrl::post_script(reference);
    return true;
}
