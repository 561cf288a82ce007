#pragma once
// The mystery shop's draw: a paid refresh fills the shop's cells with distinct items drawn from its
// candidates, the items the shop sells for coins or diamonds. The payment and the drawn cells are one
// save point (the cells stay drawn across restarts until the next paid refresh), and a refresh that
// cannot fill every cell is refused before anything is charged.

#include <string>
#include <vector>

namespace mystery_shop {

// The drawn cells' item ids, joined by commas.
inline constexpr const char* kCellsKey = "MysteryShopCells";

// min(num, count) distinct integers of 0 .. count - 1, uniformly drawn, in draw order; empty for
// num <= 0 or count <= 0.
[[nodiscard]] std::vector<int> GainAward(int num, int count);

// The items a cell may offer, in table order: priced in coins or diamonds (source 4 or 5), of a kind
// the shop sells (worn, used up, decorations, dances), neither handed out by the game itself nor
// hidden by review mode, and, for kinds that are kept rather than used up, not owned yet.
[[nodiscard]] std::vector<int> candidates();

// The cells of the last paid refresh; ids that name no item any more are left out.
[[nodiscard]] std::vector<int> stored_cells();

enum class refresh_result { drawn, too_few_candidates, short_of_diamonds };
// Charges `price` diamonds and draws `cells` distinct candidates into the stored cells, in one save
// point. With fewer candidates than cells nothing is charged. Short of diamonds: nothing changes and
// the shortage dialog (whose cancel posts `no_key`) has been asked for.
refresh_result refresh(int cells, int price, const std::string& no_key);

}  // namespace mystery_shop
