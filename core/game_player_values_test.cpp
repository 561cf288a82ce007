// Player values, items, diamonds and coins, affection and progress, attributes and needs.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "core/test_player.h"
#include "engine/device/device.h"

namespace {

using test_player::PlayerTest;

// Writes go through the record and are read back from the store itself, which shows that local
// mode uses the plain key names.
TEST_F(PlayerTest, PlayerValuesAreStoreKeysInLocalMode) {
    game_player& record = player();
    EXPECT_FALSE(record.has_value("CharacterName"));
    EXPECT_EQ(record.get_value_int("missing"), -1);
    EXPECT_EQ(record.get_value_string("missing"), "");

    record.SetCharacterName("小雪");
    EXPECT_EQ(store().get_string("CharacterName"), "小雪");
    EXPECT_EQ(record.GetCharacterName(), "小雪");
    // The save flag is false here, yet the value must be stored: local mode ignores the flag.
    record.set_value_int("n", 4, false);
    EXPECT_EQ(store().get_int("n"), 4);
    record.remove_value("n");
    EXPECT_FALSE(store().has_key("n"));
    // The key is already gone, so this call covers deleting a value that does not exist.
    record.delect_value("n");

    record.set_dtype_int(3, 0);
    // The 0 was stored, but get_dtype_int reports values that are not positive as -1.
    EXPECT_EQ(record.get_dtype_int(3), -1);
    record.set_dtype_int(3, 12);
    EXPECT_EQ(record.get_dtype_int(3), 12);
    record.set_dtype_string(3, "walk");
    EXPECT_EQ(store().get_string("dtypes3"), "walk");

    struct Vip {
        std::optional<int> stored;
        int level;
    };
    // The case without a stored level has to come first, because the loop does not delete vip_lv
    // between cases. There the missing key reads as -1 and clamps to 0; 15 and -4 then test the
    // two ends of the range.
    for (const Vip& c : {Vip{std::nullopt, 0}, Vip{15, 10}, Vip{-4, 0}, Vip{6, 6}}) {
        if (c.stored) store().set_int("vip_lv", *c.stored);
        EXPECT_EQ(record.get_viplv(), c.level);
        EXPECT_EQ(record.m_vipLv, c.level);
    }
}

// Lifts the conditions for a server-mode write one at a time: first no hub, then a hub but no save
// flag, then both present.
TEST_F(PlayerTest, ServerModeKeepsValuesInTheRecordWhileTheHubExists) {
    game_player& record = player();
    game_data::_instance().m_server_mode = 1;
    record.set_value_int("a", 1, true);
    // The flag was set but no hub exists yet, so the write was dropped.
    EXPECT_FALSE(record.has_value("a"));

    make_object("sys").add_component<sys>();  // server-mode writes of values need the hub
    record.set_value_int("a", 1, false);
    EXPECT_FALSE(record.has_value("a"));
    record.set_value_int("a", 2, true);
    record.set_value_string("b", "x", true);
    EXPECT_EQ(record.get_value_int("a"), 2);
    EXPECT_EQ(record.get_value_string("b"), "x");
    // The value must be in the record and its document but not in the store, or the two modes
    // would share data.
    EXPECT_FALSE(store().has_key("a"));
    EXPECT_NE(record.Collecting_Data().find(R"("IntData":{"a":2})"), std::string::npos);

    // The Google Play build writes ints to the store in either mode.
    game_data::_instance().m_distribution_channel = channel_android_google;
    // Neither the mode nor the false flag stops this write, as the channel is tested before either
    // of them matters.
    record.set_value_int("c", 3, false);
    EXPECT_EQ(store().get_int("c"), 3);

    // In server mode delect_value erases from the text map alone, so the int 2 remains until
    // remove_value clears both maps.
    record.delect_value("a");
    EXPECT_EQ(record.get_value_int("a"), 2);
    record.remove_value("a");
    EXPECT_FALSE(record.has_value("a"));
}

TEST_F(PlayerTest, ItemCountsKeepTheMapAndTheCountKeyTogether) {
    game_player& record = player();
    // The item is not owned yet, so the first add must give 2. The second takes it to 5 in both
    // the map and the count key.
    record.add_item(7, 2);
    EXPECT_EQ(record.get_item_num_json("7"), 2);
    record.add_item(7, 3);
    EXPECT_EQ(record.get_item_num("7"), 5);
    EXPECT_EQ(store().get_int("item_7_num"), 5);

    record.set_item_num(7, 0);
    // Setting 0 leaves two different traces: the map entry is erased and reads as -1, while the
    // count key stays and holds 0. The default of -1 passed to the store below proves that the 0
    // was really written.
    EXPECT_EQ(record.get_item_num_json("7"), -1);
    EXPECT_EQ(store().get_int("item_7_num", -1), 0);

    record.add_item_json(8, 2);
    EXPECT_EQ(record.get_item_num_json("8"), 2);
    EXPECT_FALSE(store().has_key("item_8_num"));
    // 2 - 2 gives 0, which erases the entry instead of keeping a zero.
    record.add_item_json(8, -2);
    EXPECT_EQ(record.get_item_num_json("8"), -1);

    record.delect_item("7");
    EXPECT_FALSE(store().has_key("item_7_num"));

    record.set_item_v0(91001, "1,2,3");
    EXPECT_EQ(record.get_item_v0(91001), "1,2,3");
}

TEST_F(PlayerTest, ItemCostTextMarksAShortage) {
    game_player& record = player();
    struct Case {
        int owned;
        const char* text;
    };
    // Having exactly enough, 3 of 3, is not a shortage. The last case shows -1 rather than 0
    // because set_item_num(7, 0) erases the entry and the text prints what the lookup returns.
    for (const Case& c : {Case{1, "[00ff00]3/[ff0000]1"}, Case{4, "[00ff00]3/4"}, Case{3, "[00ff00]3/3"},
                          Case{0, "[00ff00]3/[ff0000]-1"}}) {
        record.set_item_num(7, c.owned);
        EXPECT_EQ(record.get_item_cost_show(7, 3), c.text);
    }
}

TEST_F(PlayerTest, NotOwnedDressPartsAreDrawnFromTheList) {
    game_player& record = player();
    EXPECT_EQ(record.random_dress_part(), 0);
    record.m_not_possess_list = {4, 5, 4};
    // The list holds 4 twice and loses only the first one, so 4 can still be drawn below.
    record.remove_possess_list(4);
    EXPECT_EQ(record.m_not_possess_list, (std::vector<int>{5, 4}));
    // The check accepts either remaining part on every draw, so the result does not depend on the
    // random sequence.
    for (int i = 0; i < 20; ++i) {
        const int part = record.random_dress_part();
        EXPECT_TRUE(part == 4 || part == 5) << part;
    }
}

TEST_F(PlayerTest, DiamondsAndCoinsNeverGoNegative) {
    game_player& record = player();
    // With the save document gone, the m_dia read below can only come from a document written by
    // set_dia.
    store().delete_key(game_player::kSaveKey);
    record.set_dia(-5);
    EXPECT_EQ(record.get_dia(), 0);
    EXPECT_EQ(stored_document()["m_dia"], 0);
    record.add_dia(30);
    EXPECT_EQ(stored_document()["m_dia"], 30);

    record.set_gold(-1);
    EXPECT_EQ(record.get_gold(), 0);
    // The default is -1 so that a missing key would fail; a plain 0 could otherwise mean that
    // nothing was stored.
    EXPECT_EQ(store().get_int("m_gold", -1), 0);
    record.add_gold(70);
    EXPECT_EQ(store().get_int("m_gold"), 70);
}

// Which affection and progress changes write the save document at once.
TEST_F(PlayerTest, ProgressSavePoints) {
    game_player& record = player();
    struct Case {
        const char* what;
        void (*change)(game_player&);
        bool saves;
    };
    // The cases share one record and run in order, so each depends on those before it. "chapter
    // not up" repeats chapter 3 right after reaching it, and "same extra chapter" repeats 8; moved
    // ahead of their partners, they would save and fail.
    const Case cases[] = {
        {"gain", [](game_player& r) { r.AddGoodFeelingValue(20); }, true},
        {"no gain", [](game_player& r) { r.AddGoodFeelingValue(0); }, false},
        {"set", [](game_player& r) { r.SetGoodFeelingValue(90); }, false},
        {"gain without upload", [](game_player& r) { r.AddGoodFeelingValueNotUpServer(5); }, false},
        {"chapter up", [](game_player& r) { r.AddMemoryIndex(3); }, true},
        {"chapter not up", [](game_player& r) { r.AddMemoryIndex(3); }, false},
        {"extra chapter", [](game_player& r) { r.AddMemoryAppendIndex(8); }, true},
        {"same extra chapter", [](game_player& r) { r.AddMemoryAppendIndex(8); }, false},
        {"errand", [](game_player& r) { r.SetErrandIndex(2); }, true},
        {"errand 0", [](game_player& r) { r.SetErrandIndex(0); }, false},
        {"item", [](game_player& r) { r.add_item(7, 1); }, false},
        {"album", [](game_player& r) { r.set_collection_int("album_01", 1); }, false},
    };
    for (const Case& c : cases) {
        // Deleting the document before each change makes its presence afterwards proof that this
        // one change wrote it.
        store().delete_key(game_player::kSaveKey);
        c.change(record);
        EXPECT_EQ(store().has_key(game_player::kSaveKey), c.saves) << c.what;
    }
    // The set to 90 replaced the earlier gain of 20, and the gain without upload added 5: 95.
    EXPECT_EQ(record.GetGoodFeelingValue(), 95);
    EXPECT_EQ(record.m_memory_index, 3);
    EXPECT_TRUE(record.FindMemoryAppendIndex(8));
    EXPECT_EQ(record.GetErrandIndex(), 2);

    // A set to 0 is ignored, so the 95 has to survive it.
    record.SetGoodFeelingValue(0);
    EXPECT_EQ(record.GetGoodFeelingValue(), 95);
}

TEST_F(PlayerTest, CountersAlbumAndCollectionLists) {
    game_player& record = player();
    // A counter that was never touched reads as -1, and that must not leak into the sum: adding 2
    // and then 3 gives 5, not 4.
    EXPECT_EQ(record.get_Behavior_num("4"), -1);
    record.add_Behavior_num(4, 2);
    record.add_Behavior_num(4, 3);
    EXPECT_EQ(record.get_Behavior_num("4"), 5);
    record.set_Behavior_num(4, 1);
    EXPECT_EQ(record.get_Behavior_num("4"), 1);

    EXPECT_EQ(record.get_collectionTime_int("album_03"), -1);
    record.set_collectionTime_int("album_03", 2);
    EXPECT_EQ(record.get_collectionTime_int("album_03"), 2);

    record.SetCollectList({{1, 2}}, {{3, 4}, {5, 6}});
    EXPECT_EQ(record.GetCollectDiaList(), (std::vector<TimeAndNumder>{{1, 2}}));
    EXPECT_EQ(record.GetCollectFellList().size(), 2u);
    EXPECT_EQ(record.GetDay(), 0);
}

TEST_F(PlayerTest, SoundAndMusicSwitchesAreStoredAndRead) {
    game_player& record = player();
    record.set_sound(0);
    EXPECT_EQ(store().get_int("m_sound"), 0);
    EXPECT_EQ(record.get_sound(), 0);
    EXPECT_EQ(record.get_sound(), 0);  // reading leaves it off
    record.set_music(0);
    EXPECT_EQ(record.get_music(), 0);
    EXPECT_EQ(store().get_int("m_music"), 0);

    record.CopyBuffer("");
    EXPECT_EQ(engine::device().clipboard(), "");
    record.CopyBuffer("code");
    EXPECT_EQ(engine::device().clipboard(), "code");
}

// The pointer to member picks which need column gets the change; the other columns keep the
// defaults of a new row, so a case tests one need at a time.
s_t_attribute need_row(int s_t_attribute::*column, int change) {
    s_t_attribute row;
    row.m_id = 1;
    row.*column = change;
    return row;
}

TEST_F(PlayerTest, ChangeAttributeAppliesDeltasPenaltyAndClamps) {
    struct Case {
        const char* what;
        s_t_attribute row;
        std::vector<std::pair<const char*, int>> before;
        std::vector<std::pair<const char*, int>> after;
    };
    // Three typed deltas in one row: 0 + 250 stays 250 and 1 - 5 stays -4, as these are not held
    // to the range of the needs. Type 17 names no attribute, must not create one, and reads back
    // as 0.
    s_t_attribute typed;
    typed.m_type0 = 4;
    typed.m_value0 = 250;
    typed.m_type1 = 17;  // no such attribute
    typed.m_value1 = 1;
    typed.m_type2 = 2;
    typed.m_value2 = -5;
    // Order matters in the health cases. With the penalty of 3 seen in the thirst case, 95 - 3 +
    // 10 is 102 and clamps to 100; adding and clamping first would end at 97. The penalty itself
    // has no floor: 1 - 3 gives -2 when the row brings no health change.
    const Case cases[] = {
        {"hunger to 0", need_row(&s_t_attribute::m_hunger, -30), {{"20", 20}}, {{"20", 0}, {"23", 100}}},
        {"thirst low costs health first",
         need_row(&s_t_attribute::m_hunger, -30),
         {{"20", 20}, {"22", 8}},
         {{"20", 0}, {"23", 97}}},
        {"health change after the penalty",
         need_row(&s_t_attribute::m_health, 10),
         {{"19", 10}, {"23", 95}},
         {{"23", 100}}},
        {"penalty does not clamp", need_row(&s_t_attribute::m_mood, 1), {{"21", 0}, {"23", 1}}, {{"23", -2}}},
        {"mood up to 100", need_row(&s_t_attribute::m_mood, 30), {{"24", 90}}, {{"24", 100}}},
        {"typed deltas do not clamp", typed, {{"4", 0}, {"2", 1}}, {{"4", 250}, {"2", -4}, {"17", 0}}},
    };
    for (const Case& c : cases) {
        // Each case gets a new record with default attributes, so its "before" list overrides only
        // what it names and no change carries over.
        game_player record;
        record.set_default_attributes();
        for (const auto& [id, value] : c.before) record.m_attribute_int.set(id, value);
        record.ChangeAttribute(c.row);
        for (const auto& [id, value] : c.after)
            EXPECT_EQ(record.GetAttributeNum(id), value) << c.what << " " << id;
    }
    // This record skips the defaults and holds hunger alone, so the change must work on a partial
    // set without filling in the rest.
    game_player record;
    record.m_attribute_int.set("20", 50);
    record.ChangeAttribute(need_row(&s_t_attribute::m_hunger, -10));
    EXPECT_EQ(record.GetAttributeNum("20"), 40);
    EXPECT_FALSE(record.GetAttribute().contains("23"));  // needs that do not exist stay absent
}

TEST_F(PlayerTest, ChangeAttributeByRowIdUsesTheTable) {
    game_player& record = player();
    record.m_attribute_int.set("20", 50);
    record.m_attribute_int.set("4", 1);
    record.ChangeAttribute(1);  // eating: attribute 4 +1, hunger +40, mood +5
    EXPECT_EQ(record.GetAttributeNum("20"), 90);
    EXPECT_EQ(record.GetAttributeNum("4"), 2);
    // Id 0 and the unknown id 999 must change nothing, so hunger stays at 90, the 50 + 40 from the
    // row above.
    record.ChangeAttribute(0);
    record.ChangeAttribute(999);
    EXPECT_EQ(record.GetAttributeNum("20"), 90);
}

TEST_F(PlayerTest, HealthChecks) {
    game_player& record = player();
    struct Case {
        int row_id;
        std::vector<std::pair<const char*, int>> needs;
        bool payable;
    };
    // Row 4 (sleep) takes 10 hunger, 5 cleanliness and 10 thirst.
    const Case cases[] = {
        {0, {{"20", 0}}, true},  {4, {}, true},
        {4, {{"20", 9}}, false}, {4, {{"20", 10}, {"21", 5}, {"22", 10}}, true},
        {4, {{"22", 3}}, false}, {999, {{"20", 0}}, true},
    };
    for (const Case& c : cases) {
        record.set_default_attributes();
        for (const auto& [id, value] : c.needs) record.m_attribute_int.set(id, value);
        EXPECT_EQ(record.GetHealthValue(c.row_id), c.payable) << c.row_id;
    }
    // Without a row id the check answers for health itself, and true means low: 20 still counts as
    // low, 21 no longer does.
    record.m_attribute_int.set("23", 20);
    EXPECT_TRUE(record.GetHealthValue());
    record.m_attribute_int.set("23", 21);
    EXPECT_FALSE(record.GetHealthValue());
}

}  // namespace
