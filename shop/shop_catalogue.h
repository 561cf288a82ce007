#pragma once
// The catalogue rules every item grid shares: which item types are worn and which are used up, the
// price a card shows and the currency it is paid in, and what one purchase adds.
//
// A card shows the table's price rule (s_t_item::get_cost: the diamond price of a diamond item that
// has one, else the base price after the sale factor) in the currency of the row's source: coins for
// source 4, diamonds for every other. The purchase charges exactly that, so what the player is asked
// to pay is what is taken.

#include <string>

struct s_t_item;

enum class shop_currency { diamonds, gold };

struct shop_price {
    int amount = 0;
    shop_currency currency = shop_currency::diamonds;
};

// Items the game hands out itself and the shop never lists.
inline constexpr int kShopHiddenItems[] = {2000001, 2100001};
// Item always usable, whatever is held.
inline constexpr int kAlwaysUsableItem = 90000;

[[nodiscard]] bool is_wear_type(int type);
[[nodiscard]] bool is_consumable_type(int type);
[[nodiscard]] bool is_shop_hidden(int id);
[[nodiscard]] shop_price price_of(const s_t_item& item);
// Uses one purchase adds: five for cleaning consumables, one for everything else.
[[nodiscard]] int units_per_purchase(int type);
