// The shipped data set: it loads without a complaint, every id one table names exists in the table it
// refers to, every chapter has its picture, and every text the core looks up exists in all three
// languages, each text with an id and a key of its own.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/test_tables.h"
#include "engine/files/texture.h"

namespace {

using test_tables::StoreTest;

// Item ids the core's rules name: the starter pieces and hair, the film and its offer, and the reward
// pseudo-items for diamonds and affection.
constexpr int kFixedItems[] = {1000009, 10007, 1000010, 600005,  600006, 60010,
                               30013,   40002, 90002,   6000001, 6000002};

// Text keys the core and its neighbours look up.
const char* const kCoreTextKeys[] = {
    "button1_recharge",    "button1_shopping",
    "button1_shopping02",  "button_cancel01",
    "button_cancel03",     "button_cancel05",
    "button_confirm04",    "button_confirm05",
    "button_confirm08",    "button_confirm09",
    "button_know02",       "button_know03",
    "button_know04",       "change_clothe01",
    "change_clothe02",     "change_clothe03",
    "change_clothe05",     "chapter_name05",
    "chapter_name08",      "chapter_name10",
    "chapter_name12",      "chapter_name19",
    "facebook_01",         "fcm_notice01",
    "fcm_notice02",        "fcm_notice03",
    "fcm_notice04",        "fcm_notice05",
    "fcm_notice06",        "icon_gift_ui11",
    "label_confirmTobuy",  "label_error",
    "label_random_tips43", "label_random_tips58",
    "label_random_tips84", "label_random_tips89",
    "label_useCoins",      "neo_notice69",
    "remind_01",           "remind_06",
    "remind_12",           "remind_13",
    "remind_17",           "timer_day_1",
    "timer_hours_1",       "timer_min_1",
    "timer_sec_1",         "timer_qian_1",
    "timer_ganggang_1",    "transport_ship_gui_min_1",
    "gift_notice01",       "gift_notice02",
    "gift_notice03",       "gift_notice04",
    "gift_notice05",       "gift_notice06",
    "gift_notice07",       "gift_notice08",
    "gift_notice09",       "gift_notice10",
    "waltman_hint01",      "waltman_hint02",
    "waltman_hint03",      "waltman_hint04",
    "waltman_hint05",      "waltman_hint06",
    "waltman_hint07",      "waltman_hint08",
    "waltman_hint09",      "waltman_hint10",
    "waltman_hint11",      "waltman_hint12",
};

// Fixture for the checks that run on loaded tables. The base class is constructed before store is
// bound, and the helpers turn a lookup that finds nothing into a plain false, so a test can name
// the bad row in its failure text.
class SampleDataTest : public StoreTest {
  protected:
    SampleDataTest() : store(game_data::_instance()) {}

    // Id 0 stands for an unused slot and passes without a lookup. An id such as 30013 must be
    // found in the item table.
    bool has_item(int id) { return id == 0 || store.get_t_item(id) != nullptr; }
    bool has_text(const std::string& key) { return store.get_t_language(key).has_value(); }
    // The chapter browser's caption shows the row's picture from the bundle "memory_pic".
    bool has_chapter_picture(const std::string& icon) {
        // The bundle name appears twice, once as the folder in front of the icon and once as the
        // bundle to search. A null texture means the picture could not be had.
        return store.get_asset_res<engine::Texture>("memory_pic/" + icon, "memory_pic", ".jpg") != nullptr;
    }

    // Every id of the catalogue, from the type lists.
    std::set<int> all_items() {
        // A set, so an id listed under two types is checked once, and failures come out in
        // ascending id order.
        std::set<int> ids;
        // Types 0 to 100 are probed, and a type without a list gives null and is skipped. An item
        // whose type lies above 100 would not reach the checks, so raise this bound, and the same
        // one in the load test, before adding such a type.
        for (int type = 0; type <= 100; ++type) {
            if (const auto* list = store.get_itemList(type)) ids.insert(list->begin(), list->end());
        }
        return ids;
    }

    game_data& store;
};

using SampleDataLoad = StoreTest;

// Uses the plain store fixture, because SampleDataTest already calls _instance() in its
// constructor, before a log capture in the test body could exist.
TEST_F(SampleDataLoad, LoadsAndReadsWithoutAComplaint) {
    // Must be opened before the first _instance() call below, or complaints logged while the
    // tables load would be missed.
    engine::LogCapture log;
    game_data& fresh = game_data::_instance();
    for (int type = 0; type <= 100; ++type) {
        if (const auto* list = fresh.get_itemList(type)) {
            for (int id : *list) ASSERT_NE(fresh.get_t_item(id), nullptr);
        }
    }
    for (int id : fresh.get_memoryLenght()) ASSERT_EQ(fresh.get_t_memory(id)->m_id, id);
    for (int id : fresh.get_composeLenght()) ASSERT_NE(fresh.get_t_compose(id), nullptr);
    // Levels have to be present without a gap, 1 to 5 here and 1 to 10 for the blocks. The first
    // missing one ends the test and is printed.
    for (int level = 1; level <= 5; ++level) ASSERT_NE(fresh.get_t_breast(level), nullptr) << level;
    for (int level = 1; level <= 10; ++level) ASSERT_NE(fresh.Get_t_Block(level), nullptr) << level;
    EXPECT_FALSE(fresh.get_level_list().empty());
    EXPECT_FALSE(fresh.get_StartBehaviorLenght().empty());
    EXPECT_FALSE(fresh.get_t_Album().empty());
    EXPECT_NE(fresh.get_t_attribute(1), nullptr);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.kind, engine::LogKind::Info) << line.text;
        // Tested apart from the kind, so a line that starts with one of these complaints fails the
        // test even when it was logged as Info.
        EXPECT_FALSE(line.text.starts_with("err config__") || line.text.starts_with("not find key") ||
                     line.text.starts_with("key") || line.text.starts_with("not font id"))
            << line.text;
    }
}

TEST_F(SampleDataTest, FixedItemsExist) {
    for (int id : kFixedItems) EXPECT_NE(store.get_t_item(id), nullptr) << id;
    // The types are pinned as well, since an id that had moved to another type would still pass
    // the loop above.
    EXPECT_EQ(store.get_t_item(30013)->type, 3);
    EXPECT_EQ(store.get_t_item(1000009)->type, 1);
    EXPECT_EQ(store.get_t_item(10007)->type, 40);
    EXPECT_EQ(store.get_t_item(1000010)->type, 50);
    EXPECT_EQ(store.get_t_item(600006)->type, 6);
    EXPECT_EQ(store.get_t_item(90002)->source, 4);  // the film offer is paid in coins
}

// Walks the tables that point at other tables and looks up each id or key they name. Most checks
// are EXPECTs, so one run reports many broken rows instead of stopping at the first.
TEST_F(SampleDataTest, EveryReferencedIdExists) {
    std::set<int> attribute_ids;
    // Collected first because the appended chapters' attribute rewards are checked against this
    // set at the end. The set holds the attribute column, while the failure text prints the row's
    // own id.
    for (const auto& a : store.get_att_setint()) {
        attribute_ids.insert(a.attribute);
        EXPECT_FALSE(a.name.empty()) << "need attribute " << a.id;
    }
    for (int id : all_items()) {
        const auto item = store.get_t_item(id);
        EXPECT_FALSE(item->name.empty()) << id;
        // An item's text is looked up through get_explain_language and not through has_text, so a
        // key present only in the other language tables does not satisfy it.
        EXPECT_TRUE(store.get_explain_language(item->text).has_value()) << id;
        // Zero or a negative number means the item has no attribute row, so only positive ids are
        // looked up.
        if (item->m_attribute_id > 0) {
            EXPECT_NE(store.get_t_attribute(item->m_attribute_id), nullptr) << id;
        }
    }
    for (const auto& s : store.m_schedules) {
        for (int id :
             {s.m_need_id_0, s.m_need_id_1, s.m_need_id_2, s.m_need_id_3, s.m_cast_id_0, s.m_cast_id_1,
              s.m_cast_id_2, s.m_cast_id_3, s.m_cast_id_4, s.m_cast_id_5, s.m_produce_id}) {
            EXPECT_TRUE(has_item(id)) << "schedule " << s.m_id << " item " << id;
        }
        if (s.m_attribute_id > 0) {
            EXPECT_NE(store.get_t_attribute(s.m_attribute_id), nullptr) << s.m_id;
        }
        EXPECT_TRUE(has_text(s.m_showname)) << s.m_showname;
        EXPECT_LE(s.m_start_time, s.m_end_time) << s.m_id;  // equal hours: all day
    }
    // Stricter than for schedules: a task from 8 to 8 fails here, while a schedule from 8 to 8
    // passes. A span over midnight, such as 22 to 6, fails in both tables.
    for (const auto& t : store.m_tasks) EXPECT_LT(t.m_start_time, t.m_end_time) << "task " << t.m_id;
    for (const auto& l : store.get_level_list()) {
        for (int id : {l.item_ID1, l.item_ID2, l.item_ID3, l.item_ID4, l.item_ID5})
            EXPECT_TRUE(has_item(id)) << id;
    }
    for (int id : store.get_composeLenght()) {
        const auto c = store.get_t_compose(id);
        for (int item : {c->demand_0, c->demand_1, c->demand_2, c->demand_3, c->demand_4}) {
            EXPECT_TRUE(has_item(item)) << "recipe " << id << " item " << item;
        }
        EXPECT_TRUE(has_text(c->key)) << c->key;
        EXPECT_TRUE(has_text(c->luckType)) << c->luckType;
    }
    // The browser's pages show ids 8p + 1 to 8p + 8: each table numbers its chapters from 1.
    int next_id = 1;
    for (int id : store.get_memoryLenght()) {
        const auto m = store.get_t_memory(id);
        // The counter advances whether or not the ids match, so chapters 1, 2, 4, 5 fail at the
        // third row (4 against 3) and again at the fourth (5 against 4). One gap is therefore
        // reported for each chapter after it.
        EXPECT_EQ(m->m_id, next_id++);
        EXPECT_TRUE(has_text(m->m_slogan)) << m->m_slogan;
        EXPECT_TRUE(has_text(m->m_UnlockExplan)) << m->m_UnlockExplan;
        EXPECT_TRUE(has_chapter_picture(m->m_icon)) << m->m_icon;
        // The count must be above zero as well, so a listed item with a count of 0 fails even
        // though its id exists.
        for (const auto& [item, count] : *m->UnlockItem) EXPECT_TRUE(has_item(item) && count > 0) << item;
    }
    for (int row = 0; row < store.get_t_memory_append_length(); ++row) {
        // The first argument of get is the column, the second the row. std::stoi throws on a cell
        // that does not start with a number, which ends the test as a failure.
        const int id = std::stoi(store.m_dbc_memory_append.get(0, row));
        // Rows count from 0 and ids from 1, so row 0 must hold id 1 and row 7 id 8.
        EXPECT_EQ(id, row + 1);
        const auto m = store.get_t_memory_append(id);
        EXPECT_TRUE(has_text(m->m_slogan)) << m->m_slogan;
        EXPECT_TRUE(has_text(m->m_UnlockExplan)) << m->m_UnlockExplan;
        EXPECT_TRUE(has_chapter_picture(m->m_icon)) << m->m_icon;
        for (const auto& [item, count] : *m->RewardItem) EXPECT_TRUE(has_item(item) && count > 0) << item;
        for (const auto& [attribute, value] : *m->UnlockStatic)
            EXPECT_TRUE(attribute_ids.contains(attribute)) << attribute;
    }
    for (const auto& picture : store.get_t_Album()) EXPECT_TRUE(has_text(picture.value_1)) << picture.value_1;
    for (int level = 1; level <= 10; ++level) {
        const auto block = store.Get_t_Block(level);
        EXPECT_TRUE(has_item(block->m_item_id) && has_item(block->m_item_id1)) << level;
    }
}

TEST_F(SampleDataTest, EveryTextExistsInAllThreeLanguages) {
    std::map<std::string, int> rows_per_key;
    for (const dbc* table : {&store.m_dbc_language_ui, &store.m_dbc_language_item,
                             &store.m_dbc_language_memory, &store.m_dbc_language_explain}) {
        // Stops the test on an empty table, whose row loop would otherwise run zero times and
        // pass.
        ASSERT_GT(table->get_y(), 0) << table->name();
        // The columns are the id, the key and the three languages in columns 2 to 4.
        EXPECT_EQ(table->get_x(), 5) << table->name();
        std::set<std::string> ids;
        for (int row = 0; row < table->get_y(); ++row) {
            const std::string key = table->get(1, row);
            // insert reports false for an id already in the set. The set is made anew for each
            // table, so two tables may use the same id.
            EXPECT_TRUE(ids.insert(table->get(0, row)).second)
                << table->name() << " id " << table->get(0, row) << " is written more than once";
            // Keys of the explain table are left out of the count, so they may repeat a key of the
            // other three tables, which share one count.
            if (table != &store.m_dbc_language_explain) ++rows_per_key[key];
            for (int column = 2; column <= 4; ++column) {
                const std::string text = table->get(column, row);
                // A cell holding just "0" counts as a missing text, like an empty one.
                EXPECT_TRUE(!text.empty() && text != "0")
                    << table->name() << " " << key << " column " << column;
            }
        }
    }
    // A key written once in the interface table and once in the item table reaches 2 here and
    // fails, though each table is sound by itself.
    for (const auto& [key, rows] : rows_per_key) EXPECT_EQ(rows, 1) << key << " is written more than once";
    for (const char* key : kCoreTextKeys) EXPECT_EQ(rows_per_key.count(key), 1u) << key;
}

}  // namespace
