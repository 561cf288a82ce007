// The mini-game's progression and rewards: ten levels in order on maps from their rows, a new run
// after the tenth, the reward formulas, the kit's preferences, and a table that lacks a level.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_tables.h"
#include "engine/prefs/pref_store.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"

namespace {

using test_tables::StoreTest;

// Builds the text of a t_blockrewards table from {level, start, end} triples: a line of column
// names, a line with a dash for each of the nine columns, then one line per triple. The level
// doubles as the id and scales both amounts, so {3, 1, 4} gives 30 and 300, next to a multiplier
// of 1.5.
std::string rows_table(const std::vector<std::array<int, 3>>& levels_and_maps) {
    std::string t =
        "id\tlevel\tstart_num\tend_end\titem_id\titem_num\titem_id1\titem_num1\tdouble\n-\t-\t-\t-\t-\t-\t-"
        "\t-\t-\n";
    for (const auto& [level, start, end] : levels_and_maps) {
        t += fmt::format("{0}\t{0}\t{1}\t{2}\t6000001\t{3}\t6000002\t{4}\t1.5\n", level, start, end,
                         level * 10, level * 100);
    }
    return t;
}

class PuzzleMatchManagerTest : public StoreTest {
  protected:
    // Puts the manager on an object that already has its two systems, then steps once so that it
    // has started and drawn its maps. Tables and preferences the manager should see have to be in
    // place before this call.
    PuzzleMatchManager& make_manager() {
        engine::SceneObject& o = make_object("PuzzleMatchManager");
        o.add_component<LivesSystem>();
        o.add_component<CoinsSystem>();
        auto& m = o.add_component<PuzzleMatchManager>();
        step();
        return m;
    }
    static engine::PrefStore& prefs() { return engine::prefs(); }
};

TEST_F(PuzzleMatchManagerTest, TenLevelsInOrderOnMapsFromTheirRowsThenANewRun) {
    std::vector<std::array<int, 3>> rows;
    // The end of a range is not drawn: 1 to 4 gives the maps 1, 2 and 3, which the loop below
    // checks.
    for (int level = 1; level <= 10; ++level) rows.push_back({level, 1, 4});
    rows[4] = {5, 6, 6};  // an empty range always gives its start
    test_tables::put_table(game_data::_instance(), "t_blockrewards", rows_table(rows));
    PuzzleMatchManager& m = make_manager();
    ASSERT_EQ(m.lastSelectedLevelList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Stops the test here if the list is short, since the loop below indexes ten entries.
    ASSERT_EQ(m.lastSelectedMapList.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        if (i == 4)
            EXPECT_EQ(m.lastSelectedMapList[i], 6);
        else
            EXPECT_TRUE(m.lastSelectedMapList[i] >= 1 && m.lastSelectedMapList[i] <= 3)
                << m.lastSelectedMapList[i];
    }
    EXPECT_EQ(m.lastSelectedLevel, 1);
    ASSERT_TRUE(m.block);
    EXPECT_EQ(m.block->m_level, 1);

    // The lists start at index 0 and the levels at 1, so index `won` belongs to the level after
    // the won one: after the third win the level is 4 and its map is entry 3.
    for (int won = 1; won <= 9; ++won) {
        m.GameGoalsComplete();
        EXPECT_EQ(m.lastSelectedLevel, won + 1);
        EXPECT_EQ(m.lastSelectedMap, m.lastSelectedMapList[std::size_t(won)]);
        EXPECT_EQ(prefs().get_int("lastSelectedLevel"), won + 1);
        EXPECT_EQ(prefs().get_int("lastSelectedMap"), m.lastSelectedMap);
        EXPECT_EQ(m.block->m_level, won);  // the won level's row still pays its win popup
        // A win leaves block on the level just won. This moves it on to the new current level;
        // without it the next pass would still find the row of this one.
        m.UpdateBlock();
    }
    // Stores a 0 first, so that the 1 expected after the tenth win has to come from the new run.
    m.UseAdContinue();
    EXPECT_EQ(prefs().get_int("unlockedAds"), 0);
    // Winning the tenth starts a new run at level 1 with new maps and the ad continue unlocked.
    m.GameGoalsComplete();
    EXPECT_EQ(m.lastSelectedLevel, 1);
    EXPECT_EQ(m.lastSelectedMap, m.lastSelectedMapList[0]);
    EXPECT_EQ(m.lastSelectedLevelList.size(), 10u);
    EXPECT_EQ(m.lastSelectedMapList.size(), 10u);
    EXPECT_TRUE(m.unlockedAds);
    EXPECT_EQ(prefs().get_int("unlockedAds"), 1);
    // The level is back at 1 while block still holds the tenth level's row.
    EXPECT_EQ(m.block->m_level, 10);
}

TEST_F(PuzzleMatchManagerTest, RewardsFollowTheScoreTheMultiplierAndTheRow) {
    // Fractions are cut last, after a loss's 0.6: 1234 at 1.5 gives 12.34 * 1.5 + 1 = 19.51, so 19
    // when won, and 19.51 * 0.6 = 11.706, so 11 when lost. For 100 at -3 the diamonds come to -2,
    // paid as 2, and the affection to -149.5, paid as 149.
    const struct {
        int score;
        float d;
        std::array<int, 2> won, lost;
    } cases[] = {
        {1234, 1.5f, {19, 926}, {11, 555}},
        {100, -3.0f, {2, 149}, {1, 89}},  // a negative multiplier still pays
        {0, 1.0f, {1, 0}, {0, 0}},
        {5000, 2.0f, {101, 5000}, {60, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(PuzzleMatchManager::point_reward(c.score, c.d), c.won);
        EXPECT_EQ(PuzzleMatchManager::lose_point_reward(c.score, c.d), c.lost);
    }

    PuzzleMatchManager& m =
        make_manager();  // the sample table: level 1 gives 10 diamonds, 50 affection, x1.0
    game_player& p = game_player::_instance();
    const int dia = p.get_dia(), feel = p.GetGoodFeelingValue();
    // 12.34 + 1 = 13.34 diamonds and 1235 / 2 = 617.5 affection, both cut.
    EXPECT_EQ(m.GetNowPointReward(1234), (std::array<int, 2>{13, 617}));
    EXPECT_EQ(p.get_dia(), dia);  // asking pays nothing
    EXPECT_EQ(m.GetPointReward(1234), (std::array<int, 2>{13, 617}));
    EXPECT_EQ(m.GetAndAddLevelReward(), (std::array<int, 2>{10, 50}));
    // 13 for the score and 10 for the level; the affection is 617 + 50 in the same way.
    EXPECT_EQ(p.get_dia(), dia + 23);
    EXPECT_EQ(p.GetGoodFeelingValue(), feel + 667);
    // The uncut values are reduced: 13.34 * 0.6 = 8.004 and 617.5 * 0.6 = 370.5.
    EXPECT_EQ(m.GetLosePointReward(1234), (std::array<int, 2>{8, 370}));
    EXPECT_EQ(p.get_dia(), dia + 31);
    EXPECT_FLOAT_EQ(m.GetRewardDouble(), 1.0f);
}

TEST_F(PuzzleMatchManagerTest, SeedsTheKitsPreferencesAndTurnsItsMusicOffEveryTime) {
    (void)game_player::_instance();  // a returning player's record
    prefs().set_int("music_enabled", 1);
    prefs().set_int("sound_enabled", 0);
    prefs().set_int("lastSelectedLevel", 4);
    prefs().set_int("lastSelectedMap", 2);
    PuzzleMatchManager& m = make_manager();
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(prefs().get_int("music_enabled", -1), 0);
    EXPECT_EQ(prefs().get_int("sound_enabled", -1), 0);  // kept
    EXPECT_EQ(prefs().get_int("num_lives", -1), m.gameConfig.maxLives);
    EXPECT_EQ(prefs().get_int("num_coins", -1), m.gameConfig.initialCoins);
    EXPECT_EQ(prefs().get_int("notifications_enabled", -1), 1);
    EXPECT_EQ(prefs().get_int("unlockedAds", -1), 1);
    EXPECT_TRUE(m.unlockedAds);
    EXPECT_EQ(m.lastSelectedLevel, 4);  // the stored level and map survive a restart
    EXPECT_EQ(m.lastSelectedMap, 2);
    EXPECT_EQ(m.block->m_level, 4);
}

TEST_F(PuzzleMatchManagerTest, ALevelWithoutItsRowIsNotOfferedWithOneWarning) {
    std::vector<std::array<int, 3>> rows;
    for (int level = 1; level <= 10; ++level) {
        if (level != 3 && level != 7) rows.push_back({level, 1, 4});
    }
    test_tables::put_table(game_data::_instance(), "t_blockrewards", rows_table(rows));
    (void)game_player::_instance();
    prefs().set_int("lastSelectedLevel", 3);  // stored by a run of an older table
    PuzzleMatchManager& m = make_manager();
    EXPECT_EQ(m.lastSelectedLevelList, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(m.lastSelectedMapList.size(), m.lastSelectedLevelList.size());
    // The stored level 3 is not on offer, so the manager falls back to level 1.
    EXPECT_EQ(m.lastSelectedLevel, 1);
    ASSERT_TRUE(m.block);
    EXPECT_EQ(log().count(engine::LogKind::Warning, "t_blockrewards has no row for level 3, 7"), 1u);
    // The run skips the missing levels and still ends after the tenth.
    m.GameGoalsComplete();
    EXPECT_EQ(m.lastSelectedLevel, 2);
    m.GameGoalsComplete();
    EXPECT_EQ(m.lastSelectedLevel, 4);
    // Five wins from level 4 pass through 5, 6, 8, 9 and end on 10.
    for (int i = 0; i < 5; ++i) m.GameGoalsComplete();
    EXPECT_EQ(m.lastSelectedLevel, 10);
    m.GameGoalsComplete();
    EXPECT_EQ(m.lastSelectedLevel, 1);
    EXPECT_EQ(m.lastSelectedMapList.size(), m.lastSelectedLevelList.size());
    // The new run has drawn its lists again, yet the warning is not repeated.
    EXPECT_EQ(log().count(engine::LogKind::Warning, "t_blockrewards has no row"), 1u);
}

}  // namespace
