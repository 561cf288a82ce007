// A process killed in the middle of writing loses none of the writes that returned.

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/testing/kill_child.h"

namespace engine {
namespace {

void write_until_killed(const std::filesystem::path& file, const std::function<void(std::int32_t)>& report) {
    set_log_to_stderr(false);
    auto store = open_sqlite_prefs(file);
    for (std::int32_t i = 0;; ++i) {
        store->set_int(fmt::format("k{}", i), i);
        store->set_string("last", std::to_string(i));
        // Reported only once both writes have returned, so a reported 41 means k0 to k41 are
        // committed and "last" is at least 41.
        report(i);
    }
}

TEST(SqlitePrefsKill, ReturnedWritesSurviveSigkillAndTheFileOpensCleanly) {
    TempFolder temp;
    const auto file = temp / "prefs.db";
    const std::int32_t confirmed =
        testing::run_until_killed([&](const auto& report) { write_until_killed(file, report); }, 3000);
    ASSERT_GE(confirmed, 3000);

    LogCapture capture;
    auto store = open_sqlite_prefs(file);
    EXPECT_EQ(capture.count(LogKind::Error), 0u);
    // The bound is inclusive because the confirmed index was itself written before its report. The
    // default of -1 keeps a missing k0 from passing as the stored 0.
    for (std::int32_t i = 0; i <= confirmed; ++i)
        ASSERT_EQ(store->get_int(fmt::format("k{}", i), -1), i) << i;
    // The child may have written further before the kill landed, so "last" can be ahead of the
    // confirmed index but not behind it.
    EXPECT_GE(std::stoi(store->get_string("last")), confirmed);
    store->set_int("after", 1);
    store->save();
}

// Batches of ten keys, each batch a generation and a commit point: a kill leaves whole generations.
void batch_until_killed(const std::filesystem::path& file, const std::function<void(std::int32_t)>& report) {
    set_log_to_stderr(false);
    auto store = open_sqlite_prefs(file);
    for (std::int32_t generation = 1;; ++generation) {
        {
            PrefBatch batch(*store);
            for (int k = 0; k < 10; ++k) store->set_int(fmt::format("key{}", k), generation);
            // The letter follows from the generation (1 gives 'b', 26 gives 'a'), so the reader
            // can tell whether the document and the keys come from the same batch.
            store->set_string("document", std::string(20'000, static_cast<char>('a' + generation % 26)));
            store->save();
        }
        // Must stay outside the block: the batch commits when it is destroyed at the closing
        // brace, and the save inside only waits for that.
        report(generation);
    }
}

TEST(SqlitePrefsKill, ABatchIsWholeOrAbsentAfterSigkill) {
    TempFolder temp;
    const auto file = temp / "prefs.db";
    const std::int32_t confirmed =
        testing::run_until_killed([&](const auto& report) { batch_until_killed(file, report); }, 500);
    ASSERT_GE(confirmed, 500);
    auto store = open_sqlite_prefs(file);
    const std::int32_t generation = store->get_int("key0");
    EXPECT_GE(generation, confirmed);
    // The kill can fall between a commit and its report, and the next batch starts only after that
    // report: with 500 confirmed, the file holds 500 or 501.
    EXPECT_LE(generation, confirmed + 1);
    for (int k = 1; k < 10; ++k) EXPECT_EQ(store->get_int(fmt::format("key{}", k)), generation) << k;
    EXPECT_EQ(store->get_string("document"), std::string(20'000, static_cast<char>('a' + generation % 26)));
}

}  // namespace
}  // namespace engine
