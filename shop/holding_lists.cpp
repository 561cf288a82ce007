/*
 * Works out what the collection pages show by walking the game tables and asking the player for a
 * count per id. Nothing is stored or changed, so each call reflects the holdings of that moment.
 */
#include "shop/holding_lists.h"

#include <cmath>
#include <string>

#include "core/game_data.h"
#include "core/game_player.h"

namespace holding_lists {

namespace {
constexpr int kHiddenTag = 200;
}

// Multiplied as a double, so large counts cannot overflow: 1 of 8 is 12.5 and gives 12.
int percent_of(int part, int whole) {
    if (whole <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(part) * 100.0 / whole));
}

float share_of(int part, int whole) {
    if (whole <= 0) return 0.0f;
    return static_cast<float>(part) / static_cast<float>(whole);
}

compositions made_compositions() {
    game_data& data = game_data::_instance();
    const game_player& player = game_player::_instance();
    compositions list;
    for (const int id : data.get_composeLenght()) {
        // Counted before the tag check, so hidden compositions still weigh in the total.
        ++list.total;
        const auto row = data.get_t_compose(id);
        if (!row || row->tag == kHiddenTag) continue;
        if (player.get_Behavior_num(std::to_string(id)) > 0) list.made.push_back(id);
    }
    return list;
}

collection collection_of(int type) {
    game_data& data = game_data::_instance();
    const game_player& player = game_player::_instance();
    collection list;
    // A type without a list leaves both halves empty.
    if (const std::vector<int>* ids = data.get_itemList(type)) {
        for (const int id : *ids)
            (player.get_item_num_json(std::to_string(id)) > 0 ? list.owned : list.missing).push_back(id);
    }
    return list;
}

}  // namespace holding_lists
