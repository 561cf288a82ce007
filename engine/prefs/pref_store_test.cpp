/*
 * Checks the preference store over both backends, then what only the SQLite file can show, and
 * last the installed global store. The parameterised cases run once in memory and once on a file
 * in a temporary folder. The file tests reopen the same path, often while the first store is still
 * open, to see what was really written. Damaged and unusable files are made on purpose, with
 * stderr logging turned off around them and the log captured to count the errors.
 */
#include "engine/prefs/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// The same behaviour from both backends.
class PrefKinds : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        set_log_to_stderr(false);
        store = GetParam() ? open_sqlite_prefs(temp / "prefs.db") : std::make_unique<PrefStore>();
    }
    void TearDown() override { set_log_to_stderr(true); }

    // Declared before the store so that it is destroyed after it: a closing SQLite store still
    // checkpoints into a file in this folder.
    TempFolder temp;
    std::unique_ptr<PrefStore> store;
};

TEST_P(PrefKinds, AKeyKeepsTheKindItWasLastWrittenWith) {
    store->set_int("count", 7);
    store->set_float("volume", 0.25f);
    store->set_string("Gmae_data", "{\"m_money\":10}");
    EXPECT_TRUE(store->has_key("count"));
    EXPECT_FALSE(store->has_key("absent"));

    EXPECT_EQ(store->get_int("count", -1), 7);
    // The key exists but holds an int, so each getter of another kind returns the caller's
    // fallback, with no conversion to "7" or 7.0.
    EXPECT_EQ(store->get_string("count", "none"), "none");
    EXPECT_EQ(store->get_float("count", 1.5f), 1.5f);
    EXPECT_EQ(store->get_float("volume"), 0.25f);
    EXPECT_EQ(store->get_int("volume", -1), -1);
    EXPECT_EQ(store->get_string("Gmae_data"), "{\"m_money\":10}");
    EXPECT_EQ(store->get_int("Gmae_data", -1), -1);
    EXPECT_EQ(store->get_int("absent", -1), -1);
    EXPECT_EQ(store->get_string("absent"), "");

    // Writing another kind replaces the old value; the key does not hold an int and a string side
    // by side.
    store->set_string("count", "seven");
    EXPECT_EQ(store->get_int("count", -1), -1);
    EXPECT_EQ(store->get_string("count"), "seven");
}

TEST_P(PrefKinds, DeleteKeyAndDeleteAll) {
    store->set_int("a", 1);
    store->set_int("b", 2);
    store->delete_key("a");
    store->delete_key("never there");
    EXPECT_FALSE(store->has_key("a"));
    EXPECT_EQ(store->keys(), std::vector<std::string>{"b"});
    store->delete_all();
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(store->get_int("b", -1), -1);
}

TEST_P(PrefKinds, ExtremeValuesAndAwkwardKeysRoundTrip) {
    // The length is given because the text holds a zero byte after the "a"; without it the string
    // would end there. The 0xff byte is not valid UTF-8 either, so the value must travel as
    // counted bytes.
    const std::string binary("a\0b\xff'\";--", 9);
    store->set_int("min", INT32_MIN);
    store->set_int("max", INT32_MAX);
    store->set_float("tiny", 1.17549435e-38f);
    store->set_string("'); DROP TABLE prefs; --", binary);
    store->set_string("", "empty key");
    store->set_string("名字", "小美");
    store->save();
    // The new store reads the file before the assignment destroys the old one, so these values
    // come from committed writes and not from the checkpoint made on closing.
    if (GetParam()) store = open_sqlite_prefs(temp / "prefs.db");
    EXPECT_EQ(store->get_int("min"), INT32_MIN);
    EXPECT_EQ(store->get_int("max"), INT32_MAX);
    EXPECT_EQ(store->get_float("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store->get_string("'); DROP TABLE prefs; --"), binary);
    EXPECT_EQ(store->get_string(""), "empty key");
    EXPECT_EQ(store->get_string("名字"), "小美");
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePrefs, ValuesSurviveReopeningTheSameFolder) {
    TempFolder temp;
    {
        // The "sub" folder does not exist yet; opening the store has to create it.
        auto store = open_sqlite_prefs(temp / "sub" / "prefs.db");
        store->set_int("NewTrainGameInitValue", 4);
        store->set_string("sz_1", "1000009");
        store->set_float("game_speed", 2.0f);
        store->set_int("gone", 1);
        store->delete_key("gone");
        store->set_int("changed", 1);
        store->set_string("changed", "now text");
        // No save: every returned write is already in the file's log.
    }
    auto store = open_sqlite_prefs(temp / "sub" / "prefs.db");
    // Keys come in the map's byte order, where the capital N sorts before the lower-case names;
    // "gone" must not come back.
    EXPECT_EQ(store->keys(),
              (std::vector<std::string>{"NewTrainGameInitValue", "changed", "game_speed", "sz_1"}));
    EXPECT_EQ(store->get_int("NewTrainGameInitValue"), 4);
    EXPECT_EQ(store->get_string("sz_1"), "1000009");
    EXPECT_EQ(store->get_float("game_speed"), 2.0f);
    EXPECT_EQ(store->get_string("changed"), "now text");

    store->delete_all();
    store->save();
    // The first store is still open here, so the second one sees the deletion through the file
    // alone.
    EXPECT_TRUE(open_sqlite_prefs(temp / "sub" / "prefs.db")->keys().empty());
}

// Damaged stores: a file of garbage, and a database whose prefs table is not ours.
void write_garbage(const std::filesystem::path& file) {
    // No SQLite header at all, so the file already fails as "not a database" when its integrity is
    // checked.
    const std::string garbage(8192, 'x');
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(garbage.data(), 1, garbage.size(), f);
    std::fclose(f);
}

void write_foreign_database(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A sound database that passes the integrity check but whose prefs table lacks the key, kind
    // and value columns, so only the schema check turns it away.
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SqlitePrefs, ADamagedFileIsSetAsideUntouchedAndTheStoreStartsEmpty) {
    set_log_to_stderr(false);
    for (auto* make : {&write_garbage, &write_foreign_database}) {
        TempFolder temp;
        make(temp / "prefs.db");
        // Taken before the store is opened, to prove later that opening changed no byte of the
        // damaged file.
        const auto original = read_file_bytes(temp / "prefs.db");
        LogCapture capture;
        auto store = open_sqlite_prefs(temp / "prefs.db");
        EXPECT_EQ(capture.count(LogKind::Error, "damaged"), 1u);
        EXPECT_TRUE(store->keys().empty());
        store->set_int("fresh", 1);

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                aside.push_back(entry.path());
        // The aside name ends in a time stamp, so it is found by its prefix. A log moved along
        // would match too; neither damaged file has one.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read_file_bytes(aside[0]), original) << "the damaged file is kept as it was";
        // The path left free now holds a working store, which a second opening can read.
        EXPECT_EQ(open_sqlite_prefs(temp / "prefs.db")->get_int("fresh"), 1);
    }
    set_log_to_stderr(true);
}

TEST(SqlitePrefs, AnUnusableFolderFallsBackToMemoryWithAnError) {
    set_log_to_stderr(false);
    TempFolder temp;
    // SQLite's failure to open a folder does not count as damage, so nothing is moved aside;
    // reading it fails too, which leaves an empty store in memory.
    std::filesystem::create_directories(temp / "prefs.db");  // a folder where the file should be
    LogCapture capture;
    auto store = open_sqlite_prefs(temp / "prefs.db");
    EXPECT_EQ(capture.count(LogKind::Error, "kept in memory only"), 1u);
    store->set_int("still works", 3);
    EXPECT_EQ(store->get_int("still works"), 3);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "prefs.db"));
    set_log_to_stderr(true);
}

TEST(Prefs, TheInstalledStoreIsReplaceable) {
    // Drops whatever an earlier test left installed; the same call near the end keeps "x" from
    // reaching later tests.
    set_prefs(nullptr);
    prefs().set_int("x", 1);
    auto mine = std::make_unique<PrefStore>();
    mine->set_int("x", 2);
    set_prefs(std::move(mine));
    EXPECT_EQ(prefs().get_int("x"), 2);
    set_prefs(nullptr);
    EXPECT_FALSE(prefs().has_key("x"));
}

class PrefsInEngine : public testing::EngineTest {};

TEST_F(PrefsInEngine, ACaseStartsInMemoryAndThePlayerFileGoesToItsWritableFolder) {
    EXPECT_EQ(folders().writable, writable());
    EXPECT_TRUE(std::filesystem::is_empty(writable()));
    EXPECT_TRUE(prefs().keys().empty());
    prefs().set_int("in memory", 1);
    EXPECT_TRUE(std::filesystem::is_empty(writable()));

    use_player_prefs();
    // Installing the player's file replaces the store and carries nothing over from the one in
    // memory.
    EXPECT_FALSE(prefs().has_key("in memory"));
    prefs().set_string("Gmae_data", "{}");
    EXPECT_TRUE(std::filesystem::exists(writable() / "prefs.db"));
}

}  // namespace
}  // namespace engine
