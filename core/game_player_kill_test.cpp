// A save point interrupted by the process being killed leaves the previous or the new save point in
// the player's store file, never a mix: the document and the own keys of one generation.

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game_player.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/testing/kill_child.h"

namespace {

// A record large enough that each document takes a while to write; every diamond change is a save
// point, and each finished one is reported to the parent.
void save_until_killed(const std::filesystem::path& file, const std::function<void(std::int32_t)>& report) {
    engine::set_log_to_stderr(false);
    engine::set_prefs(engine::open_sqlite_prefs(file));
    game_player& record = game_player::_instance();
    for (int i = 0; i < 2000; ++i) record.add_item_json(2000000 + i, 1 + i % 5);
    for (std::int32_t dia = 1;; ++dia) {
        record.m_gold = dia;  // own keys, written with the document at the save point
        record.m_exp = dia;
        record.set_dia(dia);
        report(dia);
    }
}

TEST(GamePlayerKill, AKilledSavePointLeavesAWholeDocument) {
    engine::TempFolder temp;
    const auto file = temp / "prefs.db";
    const std::int32_t confirmed =
        engine::testing::run_until_killed([&](const auto& report) { save_until_killed(file, report); }, 200);
    ASSERT_GE(confirmed, 200);

    engine::LogCapture capture;
    auto store = engine::open_sqlite_prefs(file);
    EXPECT_EQ(capture.count(engine::LogKind::Error), 0u);
    const std::string text = store->get_string(game_player::kSaveKey);
    ASSERT_TRUE(nlohmann::json::accept(text)) << text.substr(0, 200);
    const nlohmann::json document = nlohmann::json::parse(text);
    // The last finished save point, or the one that was being written when the kill came.
    const int dia = document["m_dia"];
    EXPECT_GE(dia, confirmed);
    EXPECT_LE(dia, confirmed + 1);
    EXPECT_EQ(document["ItemData"]["2001999"], 5);
    EXPECT_EQ(document.size(), 18u);
    EXPECT_EQ(store->get_int("m_gold"), dia) << "the own keys belong to the same save point";
    EXPECT_EQ(store->get_int("m_exp"), dia);
}

}  // namespace
