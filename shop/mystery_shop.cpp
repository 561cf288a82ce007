/*
 * Draws the items offered in the mystery shop's cells and remembers them in the preferences.
 * `refresh` gathers the candidates, charges the price, picks distinct positions with `GainAward`
 * and stores the ids as comma-separated text; `stored_cells` reads that text back. Order matters
 * in `refresh`: candidates are counted before the charge, so the player never pays for a draw that
 * cannot fill the cells.
 */
#include "shop/mystery_shop.h"

#include <charconv>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "shop/shop_catalogue.h"

namespace mystery_shop {

namespace {

// The kinds a cell may offer, in the order the candidates are listed.
constexpr int kKinds[] = {1,  6,  40, 50, 3,  5,  10, 9,  15, 16, 17, 18,
                          34, 35, 36, 37, 20, 21, 22, 23, 24, 30, 31, 7};

// Reads up to the first thing that is no number and keeps what came before: "12,7,x" gives 12 and
// 7, and an empty text gives nothing.
std::vector<int> read_ids(const std::string& text) {
    std::vector<int> ids;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int id = 0;
        const auto [next, ec] = std::from_chars(p, end, id);
        if (ec != std::errc()) break;
        ids.push_back(id);
        p = next;
        if (p < end && *p == ',')
            ++p;
        else
            break;
    }
    return ids;
}

}  // namespace

// Returns positions from 0 to count - 1, none twice.
std::vector<int> GainAward(int num, int count) {
    std::vector<int> drawn;
    if (num <= 0 || count <= 0) return drawn;
    // A partial shuffle: each pick is uniform among the positions not drawn yet, and it ends.
    std::vector<int> left(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) left[static_cast<std::size_t>(i)] = i;
    // Asking for 8 out of 5 yields all 5, in random order.
    const int n = std::min(num, count);
    for (int k = 0; k < n; ++k) {
        const int pick = engine::random().range_int(k, count);
        std::swap(left[static_cast<std::size_t>(k)], left[static_cast<std::size_t>(pick)]);
        drawn.push_back(left[static_cast<std::size_t>(k)]);
    }
    return drawn;
}

std::vector<int> candidates() {
    game_data& data = game_data::_instance();
    const game_player& player = game_player::_instance();
    std::vector<int> ids;
    for (const int type : kKinds) {
        const std::vector<int>* list = data.get_itemList(type);
        if (!list) continue;
        for (const int id : *list) {
            const auto row = data.get_t_item(id);
            // An item qualifies with source 4 or 5, goods 0 and no entry among the shop's hidden
            // ids.
            if (!row || (row->source != 4 && row->source != 5) || row->goods != 0 || is_shop_hidden(id))
                continue;
            if (data.m_review == 1 && row->isSexy > 0) continue;
            // Consumables may be offered again and again; anything else drops out once the player
            // holds one.
            if (!is_consumable_type(type) && player.get_item_num_json(std::to_string(id)) > 0) continue;
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int> stored_cells() {
    std::vector<int> ids;
    game_data& data = game_data::_instance();
    for (const int id : read_ids(engine::prefs().get_string(kCellsKey)))
        if (data.get_t_item(id)) ids.push_back(id);
    return ids;
}

refresh_result refresh(int cells, int price, const std::string& no_key) {
    const std::vector<int> pool = candidates();
    if (cells <= 0 || static_cast<int>(pool.size()) < cells) {
        engine::logf("mystery shop: {} candidates cannot fill {} cells; nothing charged", pool.size(), cells);
        return refresh_result::too_few_candidates;
    }
    engine::PrefStore& store = engine::prefs();
    engine::PrefBatch batch(store);
    // On a short balance the earlier cells stay as they were, since the new text is stored only
    // after the charge.
    if (!game_player::_instance().cost_dia(price, {}, no_key)) return refresh_result::short_of_diamonds;
    std::string text;
    for (const int position : GainAward(cells, static_cast<int>(pool.size()))) {
        if (!text.empty()) text += ',';
        // The draw gives positions in the pool, which are turned into item ids here: positions 2
        // and 0 of the pool 11, 12, 13 are stored as "13,11".
        text += std::to_string(pool[static_cast<std::size_t>(position)]);
    }
    store.set_string(kCellsKey, text);
    return refresh_result::drawn;
}

}  // namespace mystery_shop
