// The store's table lookups over small fixture tables.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_tables.h"
#include "engine/files/test_files.h"

namespace {

using test_tables::language_table;
using test_tables::put_table;
using test_tables::StoreTest;

// An item row of the 29 columns: id, text key, type, is_new, cost cell, source, dia_cost.
std::string item_row(int id, const std::string& key, int type, int is_new, const std::string& cost = "10",
                     int source = 4, int dia_cost = 0) {
    // Counted from 0, the type sits in column 3, is_new in 6, the cost in 10, the source in 11 and
    // dia_cost in 21. get_itemList reads columns 0, 3 and 6 by number, so cells must not shift.
    return std::to_string(id) + "\tnote\t" + key + "\t" + std::to_string(type) + "\t0\t0\t" +
           std::to_string(is_new) + "\t0\ticon\tres\t" + cost + "\t" + std::to_string(source) +
           "\t\"a,b\"\t\t\t\t\t\t\t0\t0\t" + std::to_string(dia_cost) + "\t0\t0\t0\t0\t0\t\t0\n";
}
// Two heading lines come before the data, and 28 tabs separate 29 empty cells, matching the width
// of an item row.
const std::string kItemHeading = std::string(28, '\t') + "\n" + std::string(28, '\t') + "\n";

class TablesTest : public StoreTest {
  protected:
    // Tables the test names replace the shipped ones; the rest come from the shipped data.
    void load(const std::vector<std::pair<std::string, std::string>>& tables) {
        // The fixture tables must be put in place before load_txt, which reads most tables right
        // away. Of the keys these tests use for names, "apple" is the one given a text here.
        put_table(store, "t_language_item", language_table({{"apple", "苹果", "Apple", "蘋果"}}));
        for (const auto& [name, text] : tables) put_table(store, name, text);
        store.load_txt();
    }
    game_data store;
};

TEST_F(TablesTest, ItemListsPutNewItemsFirstInReverseTableOrder) {
    // None of the keys has a text, which does not matter: the lists are built from the id, type
    // and is_new cells and never touch the names.
    load({{"t_item", kItemHeading + item_row(1, "a", 7, 0) + item_row(2, "b", 7, 1) + item_row(3, "c", 7, 0) +
                         item_row(4, "d", 7, 1) + item_row(5, "e", 9, 2) + item_row(6, "f", 9, 1)}});
    ASSERT_NE(store.get_itemList(7), nullptr);
    EXPECT_EQ(*store.get_itemList(7), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(*store.get_itemList(9), (std::vector<int>{6, 5}));  // only is_new 1 goes to the front
    // A type without rows gives null, not an empty list.
    EXPECT_EQ(store.get_itemList(8), nullptr);
}

TEST_F(TablesTest, ItemRowsReadTheirColumnsAndNamesAndAreCached) {
    load({{"t_item", kItemHeading + item_row(7, "apple", 20, 0, "abc", 4) + item_row(8, "pear", 20, 0)}});
    // The capture starts after loading, so only messages from the lookups below can reach it.
    engine::LogCapture log;
    const auto apple = store.get_t_item(7);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "苹果");
    EXPECT_EQ(apple->text, "apple");
    EXPECT_EQ(apple->type, 20);
    EXPECT_EQ(apple->value_0, "a,b");  // quotes removed
    EXPECT_EQ(apple->get_cost(), 0);   // a price that is no number reads 0
    // Comparing the shared pointers checks that it is the same record, not just an equal one.
    EXPECT_EQ(store.get_t_item(7), apple);
    EXPECT_EQ(store.get_t_item(8)->name, "");  // a key without text gives no name
    EXPECT_EQ(store.get_t_item(9), nullptr);
    // Asking twice shows that the first refusal did not leave a record behind in the cache.
    EXPECT_EQ(store.get_t_item(9), nullptr);
    EXPECT_FALSE(log.contains("not find key"));  // the index is asked first
}

TEST_F(TablesTest, CostAppliesTheSaleInSinglePrecisionUnlessDiamondsAreSet) {
    struct Case {
        std::string cost;
        int source, dia_cost;
        float sale;
        int want;
        std::string show;
    };
    // Fractions are cut, not rounded: 100 at 0.333 is 33.3 and gives 33, and 7 at 0.9 is 6.3 and
    // gives 6. The shown text starts from the row's own cost, so the source 5 row with cost "x"
    // shows 0 while get_cost returns 40.
    const Case cases[] = {
        {"100", 4, 0, 1.0f, 100, "100"},
        {"100", 4, 0, 0.75f, 75, "[ff0000][s] 100 [/s][-][00ff00] 75"},
        {"100", 4, 0, 0.333f, 33, "[ff0000][s] 100 [/s][-][00ff00] 33"},
        {"7", 4, 0, 0.9f, 6, "[ff0000][s] 7 [/s][-][00ff00] 6"},
        {"100", 5, 30, 0.5f, 30, "[ff0000][s] 100 [/s][-][00ff00] 30"},
        {"100", 5, 0, 0.5f, 50, "[ff0000][s] 100 [/s][-][00ff00] 50"},
        {"100", 4, 30, 1.5f, 150, "100"},
        {"x", 5, 40, 1.0f, 40, "0"},
        {"x", 4, 40, 1.0f, 0, "0"},
    };
    std::string rows;
    // All cases share one table, with the case index plus 1 as the item id. One loading is enough
    // because the sale is applied when the price is asked for, not when the row is read.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        rows += item_row(i + 1, "k", 1, 0, cases[i].cost, cases[i].source, cases[i].dia_cost);
    }
    load({{"t_item", kItemHeading + rows}});
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // The multiplier goes on the shared instance, not on the fixture's store, because that is
        // where get_cost looks.
        game_data::_instance().m_sale = c.sale;
        const auto item = store.get_t_item(i + 1);
        EXPECT_EQ(item->get_cost(), c.want) << "case " << i;
        EXPECT_EQ(item->get_cost_show(), c.show) << "case " << i;
    }
    // The shared instance outlives this test, so the multiplier goes back to 1 for the tests that
    // follow. The check below needs it too, or 250 would come back reduced.
    game_data::_instance().m_sale = 1.0f;
    auto item = store.get_t_item(1);
    item->set_cost(250);
    EXPECT_EQ(item->get_cost(), 250);
}

TEST_F(TablesTest, ChaptersReadTheirPairsAndMissingOnesGiveAZeroRecord) {
    // The two chapter tables differ in width, 16 columns here and 47 for the appended ones, and in
    // layout: the script sits in column 7 of the first and column 6 of the second.
    const std::string main_heading = std::string(15, '\t') + "\n" + std::string(15, '\t') + "\n";
    const std::string append_heading = std::string(46, '\t') + "\n" + std::string(46, '\t') + "\n";
    std::string append_row =
        "101\t-1\t200\tpic\tslogan\t0\t\"m,a\"\t6000001\t50\t0\t0\t7\t1\t0\t0\t24\t60\t1\t20";
    // The row so far has 19 cells, and 28 more tabs add 28 empty ones to reach the 47 of the
    // heading.
    append_row += std::string(28, '\t') + "\n";
    load({{"memory",
           main_heading +
               "2\t-1\t300\tpic\tslogan_2\t0\t0\t\"memory_2,start\"\t230001\t1\t0\t5\t30013\t2\t0\t0\n"},
          {"memory_append", append_heading + append_row}});
    const auto chapter = store.get_t_memory(2);
    EXPECT_EQ(chapter->m_islock, -1);
    EXPECT_EQ(chapter->m_godFeel, "300");
    EXPECT_EQ(chapter->m_playSctrpt, "memory_2,start");
    ASSERT_TRUE(chapter->UnlockItem.has_value());
    // The pair whose item cell reads "0" is left out.
    EXPECT_EQ(*chapter->UnlockItem, (s_t_id_counts{{230001, 1}, {30013, 2}}));
    // A main chapter row fills the unlock items alone. The other two lists stay without a value,
    // which is not the same as a list that was read and found empty.
    EXPECT_FALSE(chapter->RewardItem.has_value());
    EXPECT_FALSE(chapter->UnlockStatic.has_value());

    const auto extra = store.get_t_memory_append(101);
    EXPECT_EQ(extra->m_playSctrpt, "m,a");
    // Reward pairs start at column 7: (6000001, 50), (0, 0), (7, 1). The zero pair between them is
    // dropped and the order of the rest is kept.
    EXPECT_EQ(*extra->RewardItem, (s_t_id_counts{{6000001, 50}, {7, 1}}));
    EXPECT_EQ(*extra->UnlockStatic, (s_t_id_counts{{24, 60}, {1, 20}}));
    EXPECT_FALSE(extra->UnlockItem.has_value());
    EXPECT_EQ(store.get_t_memory_append_length(), 1);

    engine::LogCapture log;
    // No row has id 42, yet a record is expected, since the chapter lookups skip the index check.
    const auto missing = store.get_t_memory(42);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->m_id, 0);
    // Each cell of a missing row reads "0", so text fields hold that digit instead of being empty.
    EXPECT_EQ(missing->m_slogan, "0");
    EXPECT_EQ(missing->m_playSctrpt, "0");
    // Here the list has a value but no entries, because pairs whose item reads "0" are left out.
    EXPECT_TRUE(missing->UnlockItem.has_value() && missing->UnlockItem->empty());
    // The test asks for at least one report without fixing the number, so it does not depend on
    // how many cells the reader asks for.
    EXPECT_GT(log.count("not find key 42 memory"), 0u);
    EXPECT_EQ(store.get_t_memory(42), missing);  // cached
}

TEST_F(TablesTest, WholeTableListsKeepFirstRowsAndSortLevels) {
    // The rows are out of order and repeated on purpose: levels 3, 1, 3, 2 and compose ids 5, 3,
    // 5. Keeping the first row means level 3 has 300 experience, not 999.
    load({{"favor",
           "level\texp\tscript\ti1\ti2\ti3\ti4\ti5\n-\t-\t-\t-\t-\t-\t-\t-\n"
           "3\t300\t\"level,3\"\t0\t0\t0\t0\t0\n1\t0\t0\t0\t0\t0\t0\t0\n"
           "3\t999\t0\t0\t0\t0\t0\t0\n2\t100\t0\t0\t0\t0\t0\t0\n"},
          {"combination", std::string(18, '\t') + "\n-\n" + "5" + std::string(18, '\t') + "\n" + "3" +
                              std::string(18, '\t') + "\n" + "5" + std::string(18, '\t') + "\n"},
          {"start_action",
           "id\tneed\ttag\tbehavior\n-\t-\t-\t-\n1\t20\t19\tsleep\n1\t99\t0\tagain\n2\t30\t20\teat\n"},
          {"t_attribute", std::string(17, '\t') + "\n-\n" + "0" + std::string(17, '\t') + "\n" +
                              "4\t-\t1\t2\t0\t0\t0\t0\t0\t0\t60\t-10\t-5\t-10\t5\t0\t0\t1\n"},
          {"t_blockrewards",
           "id\tl\ts\te\ti\tn\ti1\tn1\td\n-\n1\t1\t0\t10\t5\t1\t0\t0\t1.0\n"
           "2\t1\t0\t20\t6\t2\t0\t0\t1.5\n3\t2\t0\t30\t7\t3\t0\t0\t2\n"}});
    std::vector<int> levels, experience;
    for (const auto& l : store.get_level_list()) {
        levels.push_back(l.level);
        experience.push_back(l.experience);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(experience, (std::vector<int>{0, 100, 300}));
    // Index 2 is level 3 only because the list is sorted by now. The quotes are gone and the comma
    // inside them did not split the cell.
    EXPECT_EQ(store.get_level_list()[2].PlayScript, "level,3");
    // Compose ids keep the table order, so 5 stays before 3.
    EXPECT_EQ(store.get_composeLenght(), (std::vector<int>{5, 3}));
    ASSERT_EQ(store.get_StartBehaviorLenght().size(), 2u);
    EXPECT_EQ(store.get_StartBehaviorLenght()[0].behavior, "sleep");
    // The other values differ from the row's 20, 19 and "sleep", so equality goes by the id alone.
    // The hash below also equals that of the id, as unordered containers need for equal records.
    EXPECT_EQ(store.get_StartBehaviorLenght()[0], s_t_StartBehavior(1, 0, 0, "other"));
    EXPECT_EQ(std::hash<s_t_StartBehavior>{}(store.get_StartBehaviorLenght()[1]), std::hash<int>{}(2));

    EXPECT_EQ(store.get_t_attribute(0), nullptr);  // ids of 0 or less are left out
    ASSERT_NE(store.get_t_attribute(4), nullptr);
    EXPECT_EQ(store.get_t_attribute(4)->m_energy, 60);
    EXPECT_EQ(store.get_t_attribute(4)->m_feel, 1);

    ASSERT_NE(store.Get_t_Block(1), nullptr);
    EXPECT_EQ(store.Get_t_Block(1)->m_item_id, 6);  // the later row of a level wins
    EXPECT_FLOAT_EQ(store.Get_t_Block(2)->m_double, 2.0f);
    EXPECT_EQ(store.Get_t_Block(3), nullptr);

    // The second value decides, not the level: 9 against 9 gives 0 although the levels are 1 and
    // 2.
    EXPECT_EQ(s_t_level::Compare(s_t_level(1, 5), s_t_level(2, 9)), -1);
    EXPECT_EQ(s_t_level::Compare(s_t_level(1, 9), s_t_level(2, 9)), 0);
    EXPECT_EQ(s_t_level::Compare(s_t_level(1, 10), s_t_level(2, 9)), 1);
}

TEST_F(TablesTest, TasksSchedulesAndNeedAttributesAreConvertedAtLoading) {
    // The capture has to start before loading this time, because task times are converted inside
    // load_txt and the bad one is reported there.
    engine::LogCapture log;
    load({{"task",
           "id\ta\tn\tt0\tt1\tt2\ts\te\n-\n1\tbreakfast\t\"need,hungry\"\t5\t3\t0\t\"7,30\"\t\"9,0\"\n"
           "2\tlate\t0\t1\t0\t0\t\"23\"\t\"7h\"\n"},
          {"t_attribute_index",
           "id\tattribute\tnote\tname\tinit\ttype\n-\n1\t19\t-\tapple\t80\t2\n"
           "2\t20\t-\tmissing_key\t70\t2\n3\t19\t-\tapple\t1\t2\n"}});
    ASSERT_EQ(store.m_tasks.size(), 2u);
    EXPECT_EQ(store.m_tasks[0].m_need_action, "need,hungry");
    // All three type cells are kept, a zero included, unlike the item pairs of a chapter.
    EXPECT_EQ(store.m_tasks[0].m_type, (std::vector<int>{5, 3, 0}));
    // Times become seconds since midnight: "7,30" is 7 * 3600 + 30 * 60 = 27000, and "9,0" is 9 *
    // 3600 = 32400.
    EXPECT_EQ(store.m_tasks[0].m_start_time, 27000);
    EXPECT_EQ(store.m_tasks[0].m_end_time, 32400);
    EXPECT_EQ(store.m_tasks[1].m_start_time, 82800);  // hours alone
    // "7h" is not a number, so the time falls back to 0 and the text of the cell appears in the
    // log.
    EXPECT_EQ(store.m_tasks[1].m_end_time, 0);
    EXPECT_TRUE(log.contains("\"7h\""));

    // The repeated attribute 19 stays in the list. Only the lookup settles on one row, the first,
    // with 80 instead of 1.
    ASSERT_EQ(store.get_att_setint().size(), 3u);
    EXPECT_EQ(store.get_att_setint_item(19)->init_value, 80);  // the first one of the type
    EXPECT_EQ(store.get_att_setint_item(19)->name, "苹果");
    EXPECT_EQ(store.get_att_setint_item(20)->name, "");
    EXPECT_EQ(store.get_att_setint_item(21), nullptr);
    EXPECT_FALSE(store.m_schedules.empty());  // the shipped schedule
}

TEST_F(TablesTest, CellsOfTheWrongKindReadZeroAndAreReported) {
    engine::LogCapture log;
    // Apart from "soft", the cells cover number forms the reader must accept: an exponent, a minus
    // sign and a leading point.
    load({{"t_breast", "id\td\te\ts\tx\tz\n-\n3\tsoft\t0.5\t1e0\t-2\t.5\n"}});
    const auto breast = store.get_t_breast(3);
    ASSERT_NE(breast, nullptr);
    // A bad cell costs only its own value; the rest of the row is still read.
    EXPECT_FLOAT_EQ(breast->damping, 0.0f);
    EXPECT_FLOAT_EQ(breast->elasticity, 0.5f);
    EXPECT_FLOAT_EQ(breast->size, 1.0f);
    EXPECT_FLOAT_EQ(breast->x, -2.0f);
    EXPECT_FLOAT_EQ(breast->z, 0.5f);
    // The warning names the table, key, column and text. Columns count from 0, so the cell after
    // the id is column 1.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "t_breast key 3 column 1: \"soft\""), 1u);
    EXPECT_EQ(store.get_t_breast(4), nullptr);
    // This table is not replaced by the test, so the lookup goes against the shipped compose rows.
    EXPECT_EQ(store.get_t_compose(12345), nullptr);
}

TEST_F(TablesTest, MissingTablesLeaveEveryLookupEmpty) {
    engine::TempFolder empty;
    engine::set_folders({empty.path(), empty.path(), writable()});
    engine::Resources::reset();
    engine::LogCapture log;
    // A separate store is loaded directly, because the fixture's load would first put a language
    // table in place.
    game_data bare;
    bare.load_txt();
    for (const char* name : {"t_ui", "t_item", "memory", "director", "task", "t_attribute_index"}) {
        const auto reported = std::ranges::count_if(log.lines(), [&](const engine::LogLine& line) {
            // The whole line is compared, since "err config__memory" is also the beginning of the
            // message for memory_append.
            return line.text == std::string("err config__") + name;
        });
        EXPECT_EQ(reported, 1) << name;
    }
    EXPECT_EQ(bare.get_t_item(1000009), nullptr);
    EXPECT_EQ(bare.get_itemList(1), nullptr);
    // Even with no table at all, a chapter lookup gives the zero record, while the item lookup
    // above gives null.
    EXPECT_EQ(bare.get_t_memory(1)->m_id, 0);
    // A table that was not loaded reports a negative length, not 0.
    EXPECT_EQ(bare.get_t_memory_append_length(), -2);
    EXPECT_TRUE(bare.get_memoryLenght().empty());
    EXPECT_TRUE(bare.get_level_list().empty());
    EXPECT_TRUE(bare.get_t_Album().empty());
    EXPECT_EQ(bare.get_t_attribute(1), nullptr);
    // This lookup tries to load its table only now, so the empty folders must still be in effect.
    EXPECT_EQ(bare.Get_t_Block(1), nullptr);
    // A missing text is reported as no value; turning that into an empty string is left to the
    // callers.
    EXPECT_EQ(bare.get_t_language("button_cancel01"), std::nullopt);
    EXPECT_TRUE(bare.m_schedules.empty());
    EXPECT_TRUE(bare.m_tasks.empty());
}

}  // namespace

namespace {

using PlayerItemsTest = test_tables::StoreTest;

TEST_F(PlayerItemsTest, ItemRowsReadThePlayersTextAndCount) {
    // Both rows are fetched before the player's values are set, so the checks below show that a
    // row reads them when asked and keeps no copy from its creation.
    const auto hair = game_data::_instance().get_t_item(30013);
    const auto swimsuit = game_data::_instance().get_t_item(1000012);
    game_player::_instance().set_item_v0(30013, "0,107,255");
    game_player::_instance().set_item_num(30013, 2);
    EXPECT_EQ(hair->get_player_v0(), "0,107,255");
    EXPECT_EQ(hair->get_player_num(), 2);
    // Nothing was set for this item, so its text is empty and its count is -1, which sets it apart
    // from a count of 0.
    EXPECT_EQ(swimsuit->get_player_v0(), "");
    EXPECT_EQ(swimsuit->get_player_num(), -1);
}

}  // namespace
