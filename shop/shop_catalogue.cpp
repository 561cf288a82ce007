/*
 * Answers the catalogue's yes-or-no questions by searching short fixed lists, and derives a card's
 * price and a purchase's units from the item's row or type.
 */
#include "shop/shop_catalogue.h"

#include <algorithm>
#include <iterator>

#include "core/game_data.h"
#include "core/table_rows.h"

namespace {

// Types 8 and 30 stand in neither list, so both type checks answer false for them.
constexpr int kWearTypes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 34, 35, 36, 37, 40, 50};
constexpr int kConsumableTypes[] = {20, 21, 22, 23, 24, 31};

bool listed(const auto& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

bool is_wear_type(int type) {
    return listed(kWearTypes, type);
}
bool is_consumable_type(int type) {
    return listed(kConsumableTypes, type);
}
bool is_shop_hidden(int id) {
    return listed(kShopHiddenItems, id);
}

shop_price price_of(const s_t_item& item) {
    return {item.get_cost(), item.source == 4 ? shop_currency::gold : shop_currency::diamonds};
}

int units_per_purchase(int type) {
    return type == 24 ? 5 : 1;
}
