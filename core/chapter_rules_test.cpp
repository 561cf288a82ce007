// The chapters' unlock rules: the state a card offers by progress, level, items and attributes, and an
// extra chapter's unlock that pays its reward once, in one save point that survives a restart whole.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/chapter_rules.h"
#include "core/test_player.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/child_process.h"

namespace {

using test_player::PlayerTest;

constexpr int kRose = 230001;

// The level is text, as in the table. Lists left out are set empty rather than absent, so the
// condition loops run but find nothing to check.
s_t_memory chapter(int id, const char* level, s_t_id_counts items = {}, s_t_id_counts attributes = {}) {
    s_t_memory row;
    row.m_id = id;
    row.m_godFeel = level;
    row.UnlockItem = std::move(items);
    row.UnlockStatic = std::move(attributes);
    return row;
}

class ChapterRulesTest : public PlayerTest {};

TEST_F(ChapterRulesTest, ACardOffersWhatProgressLevelItemsAndAttributesAllow) {
    struct state_case {
        const char* what;
        s_t_memory row;
        MemoryType tab;
        // memory_index matters to Main rows only; the Append rows keep it at 1, where chapter 3
        // would be out of reach on the Main tab.
        int memory_index, level, roses, attribute_24;
        bool extra_unlocked;
        chapter_state want;
    };
    // Index 5 is past chapter 2, so without the lock this row would come out as player: the lock
    // has to be asked first.
    const s_t_memory locked_for_good = [] {
        s_t_memory row = chapter(2, "0");
        row.m_islock = -1;
        return row;
    }();
    // Level and roses are each tried one short in turn, to show that both are needed.
    const s_t_memory needs_two_roses = chapter(4, "5", {{kRose, 2}});
    // Attribute 24 has no item beside it, and the bound is inclusive: 49 fails, 50 passes.
    const s_t_memory needs_fifty = chapter(3, "0", {}, {{24, 50}});
    const state_case cases[] = {
        {"locked for good, progress past it", locked_for_good, MemoryType::Main, 5, 9, 9, 0, false,
         chapter_state::lock},
        {"at or below the index", chapter(3, "9"), MemoryType::Main, 3, 0, 0, 0, false,
         chapter_state::player},
        {"the next chapter, met", chapter(4, "2"), MemoryType::Main, 3, 2, 0, 0, false,
         chapter_state::unlock},
        {"the next chapter, level short", chapter(4, "2"), MemoryType::Main, 3, 1, 0, 0, false,
         chapter_state::show},
        {"past the next, though met", chapter(5, "0"), MemoryType::Main, 3, 9, 0, 0, false,
         chapter_state::show},
        {"level 4 of 5", needs_two_roses, MemoryType::Main, 3, 4, 2, 0, false, chapter_state::show},
        {"level 5, one rose of two", needs_two_roses, MemoryType::Main, 3, 5, 1, 0, false,
         chapter_state::show},
        {"level 5, two roses", needs_two_roses, MemoryType::Main, 3, 5, 2, 0, false, chapter_state::unlock},
        {"before the room works out the level", chapter(2, "1"), MemoryType::Main, 1, 0, 0, 0, false,
         chapter_state::show},
        {"extra, 49 of 50", needs_fifty, MemoryType::Append, 1, 0, 0, 49, false, chapter_state::show},
        {"extra, 50 of 50", needs_fifty, MemoryType::Append, 1, 0, 0, 50, false, chapter_state::unlock},
        {"extra, unlocked", needs_fifty, MemoryType::Append, 1, 0, 0, 0, true, chapter_state::player},
        {"extras come in any order", chapter(3, "0"), MemoryType::Append, 1, 0, 0, 0, false,
         chapter_state::unlock},
    };
    for (const state_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh record: the 9 roses of the first would otherwise satisfy the
        // case with one rose of two.
        restart_run();
        game_player& record = player();
        record.m_memory_index = c.memory_index;
        if (c.roses > 0) record.add_item_json(kRose, c.roses);
        if (c.attribute_24 > 0) record.GetAttribute().set("24", c.attribute_24);
        // The attribute stays at 0 of 50 in this case, so player can only come from the unlocked
        // list being asked before the conditions.
        if (c.extra_unlocked) record.m_memory_append_index = {c.row.m_id};
        EXPECT_EQ(chapter_state_of(c.row, c.tab, c.level), c.want);
    }
}

TEST_F(ChapterRulesTest, ALevelThatIsNotAWholeNumberAsksForNone) {
    EXPECT_TRUE(chapter_conditions_met(chapter(1, "0"), 0));
    // "x3" fails at its first character and counts as 0, while "3" below is read and turns level 2
    // away.
    EXPECT_TRUE(chapter_conditions_met(chapter(1, "x3"), 0));
    EXPECT_FALSE(chapter_conditions_met(chapter(1, "3"), 2));
}

// The extra chapter 2 pays 80 diamonds and 30 affection.
const s_t_id_counts kReward = {{game_player::kDiamondsReward, 80}, {game_player::kAffectionReward, 30}};

TEST_F(ChapterRulesTest, AnExtraChapterPaysItsRewardOnceAndTheUnlockSurvivesARestart) {
    engine::use_player_prefs();
    player().set_dia(100);
    const int affection = player().GetGoodFeelingValue();
    const auto paid = player().UnlockMemoryAppend(2, kReward);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(*paid, kReward);
    // Asking again, or for no chapter, pays nothing.
    EXPECT_FALSE(player().UnlockMemoryAppend(2, kReward).has_value());
    EXPECT_FALSE(player().UnlockMemoryAppend(0, kReward).has_value());

    // The checks below must hold for a record read back from the store, not for the one in memory.
    restart_run();
    engine::use_player_prefs();
    EXPECT_TRUE(player().FindMemoryAppendIndex(2));
    EXPECT_EQ(player().get_dia(), 180);
    EXPECT_EQ(player().GetGoodFeelingValue(), affection + 30);
    // The chapter listed before the restart still blocks a second payment, so the diamonds stay at
    // 100 + 80 = 180.
    EXPECT_FALSE(player().UnlockMemoryAppend(2, kReward).has_value());
    EXPECT_EQ(player().get_dia(), 180);
}

// A game stopped in the middle of the unlock (after the chapter is listed and the diamonds paid, before
// the rest) comes back with neither: the player unlocks it again and is paid then.
TEST_F(ChapterRulesTest, AnUnlockStoppedHalfwayLeavesNeitherTheChapterNorItsReward) {
    engine::use_player_prefs();
    player().set_dia(100);
    // Ends this run so that parent and child each build the record from the store; a record kept
    // here would hide what the child left behind.
    restart_run();
    const int stopped = engine::testing::run_in_child([] {
        engine::use_player_prefs();
        // An id without an item row is reported while the grants are under way: the process ends there.
        (void)engine::add_log_listener([](const engine::LogLine& line) {
            // _exit ends the process at once, without exit handlers or destructors that could
            // still save something.
            if (line.text.find("has no item row") != std::string::npos) ::_exit(7);
        });
        (void)game_player::_instance().UnlockMemoryAppend(
            2, {{game_player::kDiamondsReward, 80}, {999999, 1}, {game_player::kAffectionReward, 30}});
        // Reached only when the listener never fired; the 0 then fails the assertion on 7.
        return 0;
    });
    ASSERT_EQ(stopped, 7);
    engine::use_player_prefs();
    EXPECT_FALSE(player().FindMemoryAppendIndex(2));
    // The child had already been granted 80 diamonds; 100 here shows that none of it was stored.
    EXPECT_EQ(player().get_dia(), 100);
    ASSERT_TRUE(player().UnlockMemoryAppend(2, kReward).has_value());
    EXPECT_EQ(player().get_dia(), 180);
}

}  // namespace
