// The collection pages' lists and shares: owned first, the made compositions only, and a share of an
// empty table that is 0 rather than a division by zero.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "shop/holding_lists.h"

namespace {

// Uses plain numbers, so no game tables are loaded.
TEST(HoldingShares, PercentRoundsHalvesToEvenAndAnEmptyTableIsZero) {
    struct Case {
        int part, whole, percent;
    };
    // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38: both to the even
    // neighbour. 8 of 12 is 66.67 and rounds as usual to 67.
    for (const Case& c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{8, 12, 67}, Case{3, 12, 25}, Case{12, 12, 100},
                          Case{0, 12, 0}, Case{0, 0, 0}, Case{3, 0, 0}}) {
        EXPECT_EQ(holding_lists::percent_of(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
    }
    EXPECT_FLOAT_EQ(holding_lists::share_of(3, 12), 0.25f);
    EXPECT_FLOAT_EQ(holding_lists::share_of(1, 0), 0.0f);
}

class HoldingLists : public test_hub::HubTest {};

TEST_F(HoldingLists, OwnedObjectsComeFirstAndOnlyMadeCompositionsAreShown) {
    game_player& player = game_player::_instance();
    const std::vector<int>* decorations = game_data::_instance().get_itemList(30);
    ASSERT_TRUE(decorations && !decorations->empty());
    // The last object of the table, so listing it as owned shows that ownership decides the group
    // and not table order.
    const int last = decorations->back();
    player.add_item(last, 1);
    const holding_lists::collection list = holding_lists::collection_of(30);
    EXPECT_EQ(list.owned, std::vector<int>{last});
    // Each object lands in exactly one of the two groups, so together they match the table.
    EXPECT_EQ(list.owned.size() + list.missing.size(), decorations->size());

    const int total = int(game_data::_instance().get_composeLenght().size());
    EXPECT_TRUE(holding_lists::made_compositions().made.empty());
    // Raises the count for composition 2 from none to 1, the least that gets it listed.
    player.add_Behavior_num(2, 1);
    const holding_lists::compositions made = holding_lists::made_compositions();
    EXPECT_EQ(made.made, std::vector<int>{2});
    // Making a composition changes the list but never the total it is measured against.
    EXPECT_EQ(made.total, total);
}

}  // namespace
