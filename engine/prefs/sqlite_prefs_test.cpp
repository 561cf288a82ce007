// The store file's own behaviour: batches, commit points that leave the checkpoint to the store's
// thread, stores that cannot be written, and damaged or foreign files set aside with their log.

#include "engine/prefs/sqlite_prefs.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/file_io.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/testing/child_process.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SqliteStore : public ::testing::Test {
  protected:
    void SetUp() override { set_log_to_stderr(false); }
    void TearDown() override { set_log_to_stderr(true); }
    [[nodiscard]] std::filesystem::path file() const { return temp / "prefs.db"; }
    // The names in the folder, sorted.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            out.push_back(entry.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    TempFolder temp;
};

// What the database file itself holds for a key, leaving its log aside (-1 when nothing).
int in_database_file(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2((file_url(file) + "?immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

TEST_F(SqliteStore, ABatchIsCommittedAtTheEndOfTheOutermostOne) {
    auto store = open_sqlite_prefs(file());
    {
        PrefBatch outer(*store);
        store->set_int("m_gold", 10);
        {
            PrefBatch inner(*store);
            store->set_string("Gmae_data", "{\"m_dia\":10}");
            store->save();  // waits for the batch
        }
        EXPECT_EQ(open_sqlite_prefs(file())->get_int("m_gold", -1), -1)
            << "nothing is committed before the end";
        store->delete_key("gone");
    }
    auto again = open_sqlite_prefs(file());
    EXPECT_EQ(again->get_int("m_gold"), 10);
    EXPECT_EQ(again->get_string("Gmae_data"), "{\"m_dia\":10}");
}

// A commit point returns at once; the store's own thread takes the writes into the database file
// soon after, and closing the store leaves no log behind.
TEST_F(SqliteStore, SaveLeavesTheCheckpointToTheStoresThread) {
    auto store = open_sqlite_prefs(file());
    store->set_int("app_count", 3);
    EXPECT_EQ(in_database_file(file(), "app_count"), -1) << "committed to the log only";
    store->save();
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (in_database_file(file(), "app_count") != 3 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(in_database_file(file(), "app_count"), 3);

    store->set_int("app_count", 4);
    store.reset();
    EXPECT_EQ(in_database_file(file(), "app_count"), 4);
    std::error_code ec;
    EXPECT_EQ(std::filesystem::exists(temp / "prefs.db-wal")
                  ? std::filesystem::file_size(temp / "prefs.db-wal", ec)
                  : 0u,
              0u);
}

// A store whose folder the player cannot write (and one whose disk is full) is read and played with in
// memory: the player is not new, the file is never set aside, and one warning says progress is lost.
TEST_F(SqliteStore, AStoreThatCannotBeWrittenIsReadAndKept) {
    for (const bool after_a_kill : {false, true}) {
        SCOPED_TRACE(after_a_kill ? "log files left by a kill" : "closed cleanly");
        TempFolder folder;
        const auto path = folder / "prefs.db";
        const int made = testing::run_in_child([&] {
            auto store = open_sqlite_prefs(path);
            store->set_int("app_count", 7);
            store->set_string("CertificationCode", "******19900405****");
            if (after_a_kill) ::_exit(0);  // no close: the log and its index stay
            return 0;
        });
        ASSERT_EQ(made, 0);
        ::chmod(folder.path().c_str(), 0555);
        const int result = testing::run_in_child([&] {
            if (!testing::give_up_root()) return 10;
            set_log_to_stderr(false);
            LogCapture capture;
            auto store = open_sqlite_prefs(path);
            if (store->get_int("app_count") != 7 || store->get_string("CertificationCode").empty()) return 11;
            store->set_int("app_count", 8);
            store->save();
            if (store->get_int("app_count") != 8) return 12;
            if (capture.count(LogKind::Warning, "progress will not be saved") != 1) return 13;
            if (capture.count("moved to") != 0) return 14;
            return 0;
        });
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(open_sqlite_prefs(path)->get_int("app_count"), 7);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt")) << entry.path();
    }
}

TEST_F(SqliteStore, AFullDiskStillReadsTheStore) {
    open_sqlite_prefs(file())->set_int("app_count", 5);
    const int result = testing::run_in_child([&] {
        set_log_to_stderr(false);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return 10;  // no file may grow: a full disk
        LogCapture capture;
        auto store = open_sqlite_prefs(file());
        if (store->get_int("app_count") != 5) return 11;
        if (capture.count(LogKind::Warning, "progress will not be saved") != 1) return 12;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(open_sqlite_prefs(file())->get_int("app_count"), 5);
    for (const auto& name : names()) EXPECT_FALSE(name.starts_with("prefs.db.corrupt")) << name;
}

// A FIFO at one of the store's names would hold SQLite's first read for ever. One in the store's place
// goes aside as a damaged store; one beside it (the log or its index) is removed. Either way the store
// opens at once and keeps what is written to it.
TEST_F(SqliteStore, AFifoAtTheStoresNamesIsPutOutOfTheWay) {
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto path = folder / "prefs.db";
        if (std::string_view(name) != "prefs.db") open_sqlite_prefs(path)->set_int("app_count", 3);
        std::filesystem::remove(folder / name);  // closed: the log holds nothing the store lacks
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
        LogCapture capture;
        {
            auto store = open_sqlite_prefs(path);
            EXPECT_EQ(store->get_int("app_count"), std::string_view(name) == "prefs.db" ? 0 : 3);
            store->set_int("app_count", 4);
        }
        EXPECT_EQ(capture.count(LogKind::Error, "not a regular file"), 1u);
        EXPECT_EQ(open_sqlite_prefs(path)->get_int("app_count"), 4);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_FALSE(std::filesystem::is_fifo(entry.status(ec)) && entry.path().filename() == name);
    }
}

// The damaged file and its log go aside under one name. An interruption after the log went (the
// database still in place) is finished by the next start: the database joins its log.
TEST_F(SqliteStore, ADamagedStoreJoinsItsLogAsideAfterAnInterruption) {
    const std::string garbage(8192, 'x');
    ASSERT_TRUE(
        write_file_atomic(file(), {reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()}));
    const std::string journal = "the journal of 300 rows";
    const auto waiting = temp / "prefs.db.corrupt-20260101T000000Z-wal";
    ASSERT_TRUE(
        write_file_atomic(waiting, {reinterpret_cast<const std::uint8_t*>(journal.data()), journal.size()}));

    LogCapture capture;
    auto store = open_sqlite_prefs(file());
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(capture.count("moved to " + (temp / "prefs.db.corrupt-20260101T000000Z").string()), 1u);
    const auto aside = read_file_bytes(temp / "prefs.db.corrupt-20260101T000000Z");
    ASSERT_TRUE(aside);
    EXPECT_EQ(std::string(aside->begin(), aside->end()), garbage);
    const auto kept = read_file_bytes(waiting);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), journal);
}

// A real store's log goes with it: a store damaged in pages its log does not hold.
TEST_F(SqliteStore, TheLogGoesAsideWithItsStore) {
    {
        auto store = open_sqlite_prefs(file());
        for (int i = 0; i < 3000; ++i) store->set_string("old_" + std::to_string(i), std::string(200, 'o'));
    }  // closed: every old row is in the database file
    ASSERT_EQ(testing::run_in_child([&] {
                  auto store = open_sqlite_prefs(file());
                  for (int i = 0; i < 300; ++i) store->set_int("zz_new_" + std::to_string(i), i);
                  ::_exit(0);  // killed: the new rows are in the log only
                  return 0;
              }),
              0);
    const auto journal = read_file_bytes(temp / "prefs.db-wal");
    ASSERT_TRUE(journal && !journal->empty());
    {
        // A page among the old rows, which the log does not hold.
        std::FILE* f = std::fopen(file().c_str(), "r+b");
        std::fseek(f, 4096 * 40, SEEK_SET);
        const std::string junk(4096, '\x5a');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    LogCapture capture;
    EXPECT_TRUE(open_sqlite_prefs(file())->keys().empty());
    ASSERT_EQ(capture.count("moved to"), 1u);
    std::filesystem::path aside;
    for (const auto& name : names())
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal")) aside = temp / name;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(read_file_bytes(aside.string() + "-wal"), journal);
}

// A database that holds our table and others is someone else's: set aside untouched, not switched to
// the write-ahead log.
TEST_F(SqliteStore, AForeignDatabaseWithOurTableAmongOthersIsSetAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_exec(
        db,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE TABLE accounts(name TEXT, secret TEXT); INSERT INTO accounts VALUES('a', 'b');",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const auto original = read_file_bytes(file());
    LogCapture capture;
    auto store = open_sqlite_prefs(file());
    EXPECT_EQ(capture.count(LogKind::Error, "other tables"), 1u);
    EXPECT_TRUE(store->keys().empty());
    std::filesystem::path aside;
    for (const auto& name : names())
        if (name.starts_with("prefs.db.corrupt-")) aside = temp / name;
    ASSERT_FALSE(aside.empty());
    const auto kept = read_file_bytes(aside);
    ASSERT_TRUE(kept && original);
    EXPECT_EQ(*kept, *original);
    EXPECT_EQ((*kept)[18], 1) << "still in its own journal mode";
}

}  // namespace
}  // namespace engine
