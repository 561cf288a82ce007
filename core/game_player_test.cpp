// The player record's life: first launch, later launches, the legacy migration, the new game, the
// tutorial's one-time values, and the save document written and read back.

#include "core/game_player.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/test_player.h"
#include "core/timer.h"
#include "engine/prefs/pref_store.h"
#include "engine/run.h"
#include "engine/testing/child_process.h"

namespace {

using nlohmann::json;
using test_player::kNowText;
using test_player::PlayerTest;

// Kept as text because both the record's lookup and the store keys built from them take the id
// that way.
constexpr const char* kStarterItems[] = {"1000009", "10007", "1000010", "600005", "600006", "60010"};

// The expected result of set_default_attributes: 24 entries, with 17 and 18 absent.
json attribute_defaults() {
    json defaults = json::object();
    for (int id = 1; id <= 16; ++id) defaults[std::to_string(id)] = 0;
    for (int id = 19; id <= 26; ++id) defaults[std::to_string(id)] = 100;
    return defaults;
}

// Copied into a JSON object so that the comparison ignores the order in which the record holds its
// attributes.
json attributes_of(const game_player& record) {
    json out = json::object();
    for (const auto& [key, value] : record.m_attribute_int) out[key] = value;
    return out;
}

TEST_F(PlayerTest, FirstLaunchSetsUpANewGame) {
    game_player& record = player();

    EXPECT_TRUE(log().contains("new User"));
    EXPECT_TRUE(log().contains("ClearGameData"));
    EXPECT_TRUE(log().contains("NewGame"));
    EXPECT_EQ(store().get_int("app_count"), 1);
    EXPECT_EQ(store().get_string("localFile"), ",example");
    EXPECT_EQ(record.get_dia(), 500);

    // The document was written at the diamonds, before the starter items and attributes.
    const json document = stored_document();
    EXPECT_EQ(document["m_dia"], 500);
    EXPECT_EQ(document["ItemData"], json::object());
    EXPECT_EQ(document["m_attribute_int"], json::object());

    EXPECT_EQ(store().get_int("sz_3"), 30013);
    EXPECT_EQ(store().get_int("sz_1"), 1000009);
    EXPECT_EQ(store().get_int("sz_6"), 600006);
    // has_key shows that the entry was really stored, which the empty value alone might not.
    EXPECT_TRUE(store().has_key("item_30013_v0"));
    EXPECT_EQ(store().get_string("item_30013_v0"), "");
    EXPECT_EQ(store().get_string("skin_color"), "1");
    EXPECT_EQ(store().get_int("lens"), 1);
    EXPECT_EQ(store().get_int("breast_level"), 3);
    // set_item_v0 saved the own keys.
    EXPECT_EQ(store().get_int("m_gold"), 1500);

    for (const char* id : kStarterItems) {
        EXPECT_EQ(record.get_item_num_json(id), 1) << id;
        // At this point the starter items live in the record alone; their own keys appear at the
        // end of the tutorial, as TutorialEndGivesTheOneTimeValuesOnce checks.
        EXPECT_FALSE(store().has_key(std::string("item_") + id + "_num")) << id;
    }
    EXPECT_EQ(attributes_of(record), attribute_defaults());
    // A second call gives the same object and does not launch the game again.
    EXPECT_EQ(&player(), &record);
}

TEST_F(PlayerTest, SecondLaunchReloadsTheRecord) {
    player().set_sound(0);
    player().set_music(0);
    // Ends the run but keeps the store, so the next player() has to rebuild the record from what
    // was saved.
    engine::reset_run();

    game_player& record = player();
    EXPECT_TRUE(log().contains("old User"));
    EXPECT_TRUE(log().contains("count:2"));
    EXPECT_EQ(record.m_count, 2);
    EXPECT_EQ(store().get_int("app_count"), 2);
    EXPECT_EQ(record.get_dia(), 500);
    EXPECT_EQ(record.m_music, 0);
    EXPECT_EQ(record.m_sound, 0);
    // The stored document had no attributes, so the 24 defaults come back.
    EXPECT_EQ(attributes_of(record), attribute_defaults());
    EXPECT_TRUE(record.m_config_item.empty());
}

// A returning player whose folder has become read-only (or whose disk is full) is still that player:
// the record, the real-name record and the coins come back, and no new game wipes anything.
TEST_F(PlayerTest, AStoreThatCannotBeWrittenKeepsAReturningPlayer) {
    // Uses the player's own store in the writable folder, since the test is about that folder's
    // permissions.
    engine::use_player_prefs();
    player().SetCertificationCode("110101199004051234");
    player().Certification();
    player().set_gold(4321);
    restart_run();
    ::chmod(writable().c_str(), 0555);
    // Runs in a child process because giving up root cannot be undone for the tests that follow.
    // The exit code names the step that failed, from 10 to 13.
    const int result = engine::testing::run_in_child([] {
        // Root may write in spite of the folder's mode, which would leave the failing store
        // untested.
        if (!engine::testing::give_up_root()) return 10;
        engine::use_player_prefs();
        // Must exist before the record is first asked for, as the launch lines are logged while it
        // is set up.
        engine::LogCapture capture;
        game_player& record = game_player::_instance();
        if (!capture.contains("old User") || capture.contains("NewGame")) return 11;
        // The code comes back masked: of 110101199004051234 the first six and last four digits are
        // starred, and the eight between them, 19900405, stay.
        if (!record.IsCertification() || record.GetCertificationCode() != "******19900405****") return 12;
        if (record.get_gold() != 4321) return 13;
        return 0;
    });
    ::chmod(writable().c_str(), 0755);
    // The folder is writable again before this check, so a failure here does not leave it locked.
    EXPECT_EQ(result, 0);
}

TEST_F(PlayerTest, NewGameWipesEverythingButTheDataVersion) {
    store().set_string("ver", "5.1");
    store().set_int("m_dia", 70);
    store().set_string("some_key", "x");
    (void)player();

    EXPECT_EQ(store().get_string("ver"), "5.1");
    EXPECT_FALSE(store().has_key("some_key"));
    EXPECT_FALSE(store().has_key("m_dia"));
}

TEST_F(PlayerTest, LegacyKeysAreMigratedAndWrittenBeforeTheyGo) {
    // A launch count without a save document makes this a returning player whose values are still
    // in separate keys.
    store().set_int("app_count", 4);
    store().set_int("m_dia", 120);
    store().set_int("collectionalbum_02", 1);
    store().set_int("collectionalbum_02_time", 7);
    store().set_int("item_1000011_num", 3);
    // A count of zero is not carried over: the item reads as missing, -1, and is absent from the
    // document below.
    store().set_int("item_1000012_num", 0);
    store().set_int("Behavior_2_num", 6);
    store().set_int("DaysOfGameOperation", 9);
    store().set_int("TrainValueGoodFeeling", 250);
    store().set_int("m_gold", 40);

    const game_player& record = player();
    EXPECT_EQ(record.get_dia(), 120);
    EXPECT_EQ(record.get_collection_int("album_02"), 1);
    EXPECT_EQ(record.get_collectionTime_int("album_02"), 1);
    EXPECT_EQ(record.get_item_num_json("1000011"), 3);
    EXPECT_EQ(record.get_item_num_json("1000012"), -1);
    EXPECT_EQ(record.get_Behavior_num("2"), 6);
    EXPECT_EQ(record.Get_G_Day(), 9);
    EXPECT_EQ(record.GetGoodFeelingValue(), 250);
    // Without a stored errand the migrated record reads 0, whereas a new game starts at -1.
    EXPECT_EQ(record.GetErrandIndex(), 0);
    EXPECT_EQ(record.get_gold(), 40);

    EXPECT_FALSE(store().has_key("m_dia"));
    EXPECT_FALSE(store().has_key("collectionalbum_02"));
    EXPECT_FALSE(store().has_key("collectionalbum_02_time"));
    // Item counts keep their own keys after the migration, unlike the diamonds and album keys
    // above.
    EXPECT_EQ(store().get_int("item_1000011_num"), 3);

    // The migrated record is on disk at once, not only at the next save point.
    const json document = stored_document();
    // Checks the document itself, because once the old keys are gone it is where the diamonds and
    // albums are kept.
    EXPECT_EQ(document["m_dia"], 120);
    EXPECT_EQ(document["AlbumaId"], json({{"album_02", 1}}));
    EXPECT_EQ(document["ItemData"], json({{"1000011", 3}}));
    EXPECT_EQ(document["JsG_feel"], 250);
}

TEST_F(PlayerTest, AStoredDocumentWinsOverLegacyKeys) {
    returning_player(R"({"m_dia":55,"ItemData":{"10007":2}})");
    store().set_int("m_dia", 120);
    // The document has no entry for this item, so its count still comes from the separate key,
    // while the diamonds of the document win over theirs.
    store().set_int("item_1000011_num", 3);

    const game_player& record = player();
    EXPECT_EQ(record.get_dia(), 55);
    EXPECT_EQ(record.get_item_num_json("10007"), 2);
    EXPECT_EQ(record.get_item_num_json("1000011"), 3);
    EXPECT_EQ(stored_document()["m_dia"], 55);
    // The old key goes even though its value was not used, so it cannot compete with the document
    // at a later launch.
    EXPECT_FALSE(store().has_key("m_dia"));
}

TEST_F(PlayerTest, NewGameOnALoadedRecordStartsFromScratch) {
    returning_player(
        R"({"m_dia":900,"JsG_feel":40,"E_Index":3,"role_name":"Varra","m_memory_index":4,)"
        R"("m_memory_append_index":[2],"ItemData":{"230001":5},"AlbumaId":{"album_01":1},)"
        R"("m_feedback":{"1":2},"m_collect_dia":[{"time":10,"num":1.5}],"m_attribute_int":{"3":9}})");
    game_player& record = player();
    // Confirms that the document was loaded; otherwise the checks for empty values below would
    // pass on a record that never held anything.
    ASSERT_EQ(record.get_item_num_json("230001"), 5);

    // Called on the live object, so the members have to be reset in memory as well as in the
    // store.
    record.create_new_game();
    EXPECT_EQ(record.get_dia(), 500);
    EXPECT_EQ(record.GetGoodFeelingValue(), 0);
    EXPECT_EQ(record.GetErrandIndex(), -1);
    EXPECT_EQ(record.role_name, "Mirel");
    EXPECT_EQ(record.m_memory_index, 1);
    EXPECT_TRUE(record.m_memory_append_index.empty());
    EXPECT_EQ(record.get_item_num_json("230001"), -1);
    EXPECT_EQ(record.get_collection_int("album_01"), -1);
    EXPECT_EQ(record.get_Behavior_num("1"), -1);
    EXPECT_TRUE(record.GetCollectDiaList().empty());
    EXPECT_EQ(attributes_of(record), attribute_defaults());
    const json document = stored_document();
    // Still empty although the starter items are given, because the document is written before
    // them.
    EXPECT_EQ(document["ItemData"], json::object());
    EXPECT_EQ(document["AlbumaId"], json::object());
    EXPECT_EQ(document["m_collect_dia"], json::array());
}

TEST_F(PlayerTest, TutorialEndGivesTheOneTimeValuesOnce) {
    game_player& record = player();
    record.NewGameInitValue("any");

    EXPECT_EQ(store().get_string("world_time"), kNowText);
    EXPECT_EQ(store().get_int("game_time"), 23400);
    EXPECT_EQ(store().get_string("LastGmaeTime"), "2024/3/5/7/8/9");
    // Marks the values as given; the second call finds it and changes nothing.
    EXPECT_EQ(store().get_int("NewTrainGameInitValue"), 1);
    for (const char* id : kStarterItems)
        EXPECT_EQ(store().get_int(std::string("item_") + id + "_num"), 1) << id;

    // Both values are moved away from what the tutorial sets, so a second pass would show.
    store().set_int("game_time", 500);
    record.set_item_num(10007, 4);
    record.NewGameInitValue("any");
    EXPECT_EQ(store().get_int("game_time"), 500);
    EXPECT_EQ(record.get_item_num_json("10007"), 4);
}

TEST_F(PlayerTest, LastGameTimeIsStoredOnFirstRead) {
    game_player& record = player();
    clock().set_local(engine::DateTime::make(2025, 11, 30, 23, 0, 5));
    // The parts are joined without leading zeros, so minute 0 and second 5 read "0/5".
    EXPECT_EQ(record.GetLastGmaeTime(), "2025/11/30/23/0/5");
    clock().set_local(engine::DateTime::make(2026, 1, 1));
    // The clock has moved on, but reading returns the stored time; only SetLastGameTime below
    // replaces it.
    EXPECT_EQ(record.GetLastGmaeTime(), "2025/11/30/23/0/5");
    EXPECT_EQ(record.SetLastGameTime(), "2026/1/1/0/0/0");
}

TEST_F(PlayerTest, CoolDownsLiveInThePlayerValues) {
    (void)player();
    timer::AddGameCoolDown("Gift_CoolDown", 480);
    // The end is stored as text in milliseconds: 480 minutes are 28,800,000 ms, so 63845219289000
    // becomes 63845248089000.
    EXPECT_EQ(store().get_string("Gift_CoolDown"), std::to_string(63845219289000ULL + 480ULL * 60'000));
    EXPECT_FALSE(timer::CheckTimer("Gift_CoolDown"));
    // Moves on by exactly the 480 minutes, so the test also fixes that the cool-down is over at
    // its end time, not just after it.
    clock().advance_seconds(480 * 60);
    EXPECT_TRUE(timer::CheckTimer("Gift_CoolDown"));
    // The check that finds the time over also clears the entry.
    EXPECT_EQ(store().get_string("Gift_CoolDown"), "");
}

TEST_F(PlayerTest, VersionAndSaveWriteTheOwnKeys) {
    game_player& record = player();
    // Stores its key by itself, while the level and experience set below are plain members that
    // reach the store through save().
    record.set_ver(3);
    EXPECT_EQ(store().get_int("m_ver"), 3);
    record.m_level = 7;
    record.m_exp = 90;
    record.save();
    EXPECT_EQ(store().get_int("m_level"), 7);
    EXPECT_EQ(store().get_int("m_exp"), 90);
    // Drops the record, so the version read next must come from the store.
    engine::reset_run();
    EXPECT_EQ(player().get_ver(), 3);
}

}  // namespace
