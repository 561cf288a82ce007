#pragma once
// What the room's collection pages list: the showroom's compositions the player has made, and the
// gift collection's room objects, owned ones first. Each comes with the share collected, in percent.

#include <vector>

namespace holding_lists {

// part of whole in percent, the nearest whole number (a half to the even one); 0 when whole is 0
// or less, so an empty table shows 0% rather than dividing by zero.
[[nodiscard]] int percent_of(int part, int whole);
// part / whole in 0 .. 1 for a progress bar; 0 when whole is 0 or less.
[[nodiscard]] float share_of(int part, int whole);

struct compositions {
    std::vector<int> made;  // composition ids made at least once, in table order (tag 200 never shown)
    int total = 0;          // every composition of the table
};
[[nodiscard]] compositions made_compositions();

struct collection {
    std::vector<int> owned;    // in table order
    std::vector<int> missing;  // in table order, after the owned
};
// The items of a type, owned (a count above 0) and missing.
[[nodiscard]] collection collection_of(int type);

}  // namespace holding_lists
