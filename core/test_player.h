#pragma once
// The fixture of the player record's tests: a fresh run per case (EngineTest: engine, singletons and
// an in-memory preference store), the sample tables with simplified Chinese texts, and the device
// clock at 2024-03-05 07:08:09.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/engine_test.h"

namespace test_player {

// timer::now() at the fixture's clock: milliseconds since 0001-01-01.
inline constexpr const char* kNowText = "63845219289000";

class PlayerTest : public engine::testing::EngineTest {
  protected:
    PlayerTest() {
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        clock().set_local(engine::DateTime::make(2024, 3, 5, 7, 8, 9));
    }
    [[nodiscard]] static engine::PrefStore& store() { return engine::prefs(); }
    [[nodiscard]] static game_player& player() { return game_player::_instance(); }
    [[nodiscard]] static std::string text(const std::string& key) { return language_text(key); }
    // The save document in the store, parsed (null when there is none).
    [[nodiscard]] static nlohmann::json stored_document() {
        if (!store().has_key(game_player::kSaveKey)) return nullptr;
        return nlohmann::json::parse(store().get_string(game_player::kSaveKey));
    }
    // The bad copies of save documents kept so far, oldest first.
    [[nodiscard]] std::vector<std::string> bad_copies() const {
        std::vector<std::pair<int, std::string>> found;
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(writable() / game_player::kBadSaveFolder, ec)) {
            const auto bytes = engine::read_file_bytes(entry.path());
            found.emplace_back(std::stoi(entry.path().stem().string()),
                               std::string(bytes->begin(), bytes->end()));
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> texts;
        for (auto& [n, text] : found) texts.push_back(std::move(text));
        return texts;
    }
    // A returning player's store: launched before, with this save document.
    static void returning_player(const std::string& document, int launches = 1) {
        store().set_int("app_count", launches);
        store().set_string(game_player::kSaveKey, document);
    }
};

}  // namespace test_player
