// The mystery shop's draw: distinct positions that always end, a refresh that is paid once with its
// cells drawn in the same save point, and no charge for a refresh that cannot fill its cells.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "shop/mystery_shop.h"

namespace {

TEST(MysteryDraw, DrawsDistinctPositionsAndEndsWhenThereAreFewerThanAsked) {
    EXPECT_TRUE(mystery_shop::GainAward(0, 5).empty());
    EXPECT_TRUE(mystery_shop::GainAward(-1, 5).empty());
    EXPECT_TRUE(mystery_shop::GainAward(3, 0).empty());
    for (int round = 0; round < 50; ++round) {
        std::vector<int> all = mystery_shop::GainAward(3, 3);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
        const std::vector<int> four = mystery_shop::GainAward(4, 10);
        EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);
        EXPECT_TRUE(std::all_of(four.begin(), four.end(), [](int p) { return p >= 0 && p < 10; }));
    }
    EXPECT_EQ(mystery_shop::GainAward(6, 2).size(), 2u);  // once took diamonds and never ended
}

class Mystery : public test_hub::HubTest {
  protected:
    static game_player& player() { return game_player::_instance(); }
};

TEST_F(Mystery, ARefreshIsPaidOnceWithItsCellsAndNeverWhenItCannotDraw) {
    engine::use_player_prefs();
    const std::vector<int> pool = mystery_shop::candidates();
    ASSERT_GE(pool.size(), 6u);
    for (const int id : pool) EXPECT_NE(id, 2000001);

    // More cells than candidates: nothing charged, nothing drawn.
    player().set_dia(500);
    EXPECT_EQ(mystery_shop::refresh(int(pool.size()) + 1, 100, "OpenMystrcalGUI"),
              mystery_shop::refresh_result::too_few_candidates);
    EXPECT_EQ(player().get_dia(), 500);
    EXPECT_TRUE(mystery_shop::stored_cells().empty());

    // Short: nothing changes.
    player().set_dia(99);
    EXPECT_EQ(mystery_shop::refresh(6, 100, "OpenMystrcalGUI"),
              mystery_shop::refresh_result::short_of_diamonds);
    EXPECT_EQ(player().get_dia(), 99);
    EXPECT_TRUE(mystery_shop::stored_cells().empty());

    // Exactly the price: a balance of 0 and six distinct candidates, kept across a restart.
    player().set_dia(100);
    EXPECT_EQ(mystery_shop::refresh(6, 100, "OpenMystrcalGUI"), mystery_shop::refresh_result::drawn);
    const std::vector<int> cells = mystery_shop::stored_cells();
    EXPECT_EQ(player().get_dia(), 0);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 6u);
    for (const int id : cells) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end());

    restart_run();
    engine::use_player_prefs();
    EXPECT_EQ(mystery_shop::stored_cells(), cells);
    EXPECT_EQ(player().get_dia(), 0);
}

TEST_F(Mystery, AWornItemOwnedAlreadyIsNoCandidateButAConsumableStaysOne) {
    const auto has = [](int id) {
        const std::vector<int> pool = mystery_shop::candidates();
        return std::find(pool.begin(), pool.end(), id) != pool.end();
    };
    EXPECT_TRUE(has(1000011));  // the summer dress, for diamonds
    EXPECT_TRUE(has(200001));   // a sandwich, for coins
    player().add_item(1000011, 1);
    player().add_item(200001, 1);
    EXPECT_FALSE(has(1000011));
    EXPECT_TRUE(has(200001));
    EXPECT_FALSE(has(1000009));  // owned from the start (source 0)
}

}  // namespace
